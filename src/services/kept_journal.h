// A journal of entries that the game must not forget when it quits or is killed: a local file of JSON, kept twice
// (Util::WriteKeptFile), so that a damaged file leaves its copy. The file goes when it is empty. An entry names the
// one that it replaces by `SameAs`, and is read and written by nlohmann's to_json and from_json.
#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "foundation/files/local_files.h"

namespace brimbo {

template <class Entry>
class KeptJournal {
public:
    explicit constexpr KeptJournal(const char* file) : _file(file) {}

    /// Oldest first; empty when the file and its copy are missing or damaged.
    std::vector<Entry> Read() const {
        const Util::KeptText kept = Kept();
        if (kept.state != Util::KEPT_STATE::READ) return {};
        return Parse(kept.text).value_or(std::vector<Entry>{});
    }

    /// True when something is there and neither the file nor its copy can be read.
    bool IsDamaged() const { return Kept().state == Util::KEPT_STATE::DAMAGED; }

    /// Moves the damaged file aside, where it is kept for the player to show, and starts an empty one.
    void SetAside() const { Util::SetAsideKeptFile(_file); }

    /// Replaces the entry that is the same as `entry`, or adds it at the end.
    void Write(const Entry& entry) const {
        Change([&](std::vector<Entry>& all) {
            const auto same = std::ranges::find_if(all, [&](const Entry& kept) { return kept.SameAs(entry); });
            same == all.end() ? all.push_back(entry) : void(*same = entry);
        });
    }

    void Remove(const Entry& entry) const {
        Change([&](std::vector<Entry>& all) {
            std::erase_if(all, [&](const Entry& kept) { return kept.SameAs(entry); });
        });
    }

private:
    std::optional<std::vector<Entry>> Parse(std::string_view text) const {
        try {
            return nlohmann::json::parse(text).get<std::vector<Entry>>();
        } catch (const nlohmann::json::exception& error) {
            Log::Warning("Cannot read {}: {}", _file, error.what());
            return std::nullopt;
        }
    }

    Util::KeptText Kept() const {
        return Util::ReadKeptFile(_file, [this](std::string_view text) { return Parse(text).has_value(); });
    }

    /// With the damaged file set aside first, so that nothing is written over it.
    template <class Changing>
    void Change(const Changing& change) const {
        if (IsDamaged()) SetAside();
        std::vector<Entry> all = Read();
        change(all);
        if (all.empty()) return Util::RemoveKeptFile(_file);
        Util::WriteKeptFile(nlohmann::json(all).dump(), _file);
    }

    const char* _file;
};

}  // namespace brimbo

/*
 * Keeps the postings that still have to reach the backend as one JSON array in a local file. Every
 * write or removal goes through Change, which reads the whole list, edits it in memory and stores
 * it again. A posting is recognised by its player and operation together.
 */
#include "services/outbox/outbox_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "foundation/files/local_files.h"

namespace brimbo {

// A field that is absent from the file takes its value from a default Posting, so adding a field
// keeps older files readable. Renaming one loses its stored value.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Posting, player, operation, kind, win, points, league, entries, base,
                                                basedOn, currencies, type, amount)

namespace OutboxFile {
namespace {

// A single entry with a value of the wrong type throws as well, and so makes the whole list
// unreadable.
std::optional<std::vector<Posting>> Parse(std::string_view text) {
    try {
        return nlohmann::json::parse(text).get<std::vector<Posting>>();
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("Cannot read {}: {}", FILE_NAME, error.what());
        return std::nullopt;
    }
}

Util::KeptText Kept() {
    return Util::ReadKeptFile(FILE_NAME, [](std::string_view text) { return Parse(text).has_value(); });
}

/// With the damaged file set aside first, so that nothing is written over it.
void Change(const std::function<void(std::vector<Posting>&)>& change) {
    // Read answers a damaged file with an empty list; without this step the code below would
    // replace or remove that file.
    if (IsDamaged()) SetAside();
    std::vector<Posting> all = Read();
    change(all);
    // An empty list is stored as no file at all.
    if (all.empty()) return Util::RemoveKeptFile(FILE_NAME);
    Util::WriteKeptFile(nlohmann::json(all).dump(), FILE_NAME);
}

}  // namespace

std::vector<Posting> Read() {
    const Util::KeptText kept = Kept();
    // A missing file and a damaged one both end here as an empty list; IsDamaged tells them apart.
    if (kept.state != Util::KEPT_STATE::READ) return {};
    return Parse(kept.text).value_or(std::vector<Posting>{});
}

bool IsDamaged() {
    return Kept().state == Util::KEPT_STATE::DAMAGED;
}

void SetAside() {
    Util::SetAsideKeptFile(FILE_NAME);
}

void Write(const Posting& posting) {
    Change([&](std::vector<Posting>& all) {
        const auto same = std::ranges::find_if(all, [&](const Posting& kept) { return kept.SameAs(posting); });
        // Writing a known posting again replaces it in place, so the order of sending stays and no
        // duplicate arises.
        same == all.end() ? all.push_back(posting) : void(*same = posting);
    });
}

void Remove(const Posting& posting) {
    Change([&](std::vector<Posting>& all) {
        std::erase_if(all, [&](const Posting& kept) { return kept.SameAs(posting); });
    });
}

}  // namespace OutboxFile
}  // namespace brimbo

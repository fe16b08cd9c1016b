#include "services/handover/handover_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "foundation/files/local_files.h"

namespace brimbo {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RewardData, _skinID, _count)
// A file of an older version has no "rewards".
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Booking, operation, coins, gems, cards, box, rewards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Handover, player, kind, key, asking, handed, box, bookings)

namespace HandoverFile {
namespace {

std::optional<std::vector<Handover>> Parse(std::string_view text) {
    try {
        return nlohmann::json::parse(text).get<std::vector<Handover>>();
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("Cannot read {}: {}", FILE_NAME, error.what());
        return std::nullopt;
    }
}

Util::KeptText ReadKept() {
    return Util::ReadKeptFile(FILE_NAME, [](std::string_view text) { return Parse(text).has_value(); });
}

// A damaged file is set aside before anything is written over it.
std::vector<Handover> ReadToChange() {
    if (IsDamaged()) SetAside();
    return Read();
}

void Store(const std::vector<Handover>& all) {
    if (all.empty()) return Util::RemoveKeptFile(FILE_NAME);
    Util::WriteKeptFile(nlohmann::json(all).dump(), FILE_NAME);
}

}  // namespace

std::vector<Handover> Read() {
    const Util::KeptText kept = ReadKept();
    if (kept.state != Util::KEPT_STATE::READ) return {};
    return Parse(kept.text).value_or(std::vector<Handover>{});
}

bool IsDamaged() {
    return ReadKept().state == Util::KEPT_STATE::DAMAGED;
}

void SetAside() {
    Util::SetAsideKeptFile(FILE_NAME);
}

void Write(const Handover& handover) {
    std::vector<Handover> all = ReadToChange();
    const auto same = std::ranges::find_if(all, [&](const Handover& kept) { return kept.SameAs(handover); });
    same == all.end() ? all.push_back(handover) : void(*same = handover);
    Store(all);
}

void Remove(const Handover& handover) {
    std::vector<Handover> all = ReadToChange();
    std::erase_if(all, [&](const Handover& kept) { return kept.SameAs(handover); });
    Store(all);
}

}  // namespace HandoverFile
}  // namespace brimbo

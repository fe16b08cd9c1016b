/*
 * Keeps the list of handovers as JSON in one local file. Write and Remove each read the whole
 * list, change it and store it again, so no copy stays in memory between calls.
 */
#include "screens/handover/handover_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "foundation/files/local_files.h"

namespace brimbo {

// The member names are the JSON keys, and reading throws if one is missing. A file written before
// a member was added or renamed thus reads as an empty list.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Booking, operation, coins, gems, cards, box)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Handover, player, kind, key, asking, handed, box, bookings)

namespace HandoverFile {
namespace {

void Store(const std::vector<Handover>& all) {
    // No file and an empty list mean the same to Read.
    if (all.empty()) return Util::RemoveLocalFile(FILE_NAME);
    Util::WriteStringToFile(nlohmann::json(all).dump(), FILE_NAME);
}

}  // namespace

std::vector<Handover> Read() {
    const std::optional<std::string> text = Util::ReadStringFromFile(FILE_NAME);
    if (!text) return {};
    try {
        return nlohmann::json::parse(*text).get<std::vector<Handover>>();
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Ignoring {}: {}", FILE_NAME, error.what());
        return {};
    }
}

void Write(const Handover& handover) {
    std::vector<Handover> all = Read();
    const auto same = std::ranges::find_if(all, [&](const Handover& kept) { return kept.SameAs(handover); });
    // Replaces a matching entry in place, or else appends.
    same == all.end() ? all.push_back(handover) : void(*same = handover);
    Store(all);
}

void Remove(const Handover& handover) {
    std::vector<Handover> all = Read();
    std::erase_if(all, [&](const Handover& kept) { return kept.SameAs(handover); });
    Store(all);
}

}  // namespace HandoverFile
}  // namespace brimbo

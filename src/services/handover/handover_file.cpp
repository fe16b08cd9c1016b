/*
 * Keeps the handovers as JSON by passing each call on to one journal, for which the macros supply
 * the conversions.
 */
#include "services/handover/handover_file.h"

#include "services/kept_journal.h"

namespace brimbo {

// Field names are the keys in the file. A key missing here or in Handover throws, which makes the
// journal treat the whole text as unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RewardData, _skinID, _count)
// A file of an older version has no "rewards".
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Booking, operation, coins, gems, cards, box, rewards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Handover, player, kind, key, asking, handed, box, bookings)

namespace HandoverFile {
namespace {

constexpr KeptJournal<Handover> JOURNAL(FILE_NAME);

}  // namespace

std::vector<Handover> Read() {
    return JOURNAL.Read();
}

bool IsDamaged() {
    return JOURNAL.IsDamaged();
}

void SetAside() {
    JOURNAL.SetAside();
}

void Write(const Handover& handover) {
    JOURNAL.Write(handover);
}

void Remove(const Handover& handover) {
    JOURNAL.Remove(handover);
}

}  // namespace HandoverFile
}  // namespace brimbo

// What the maker's backend hands over for the game backend to book: a mail, or the gift of a coupon. Each is written
// to a local file, "handover.dat", before the maker is asked for it, with the operation ids of both calls, and leaves
// the file once it is booked. The file goes when it is empty. It is kept twice (Util::WriteKeptFile), so that a
// damaged file leaves its copy, and a handover there is asked for again under its own id.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/tables/records.h"

namespace brimbo {

/// One call to the game backend.
struct Booking {
    std::string operation;
    int coins = 0;
    int gems = 0;
    std::map<std::string, int> cards;  ///< By skin id.
    bool box = false;                  ///< The rolled rewards of a box, booked as the shop books a box.
    std::vector<RewardData> rewards;   ///< A box's, as rolled: in order, one entry each.

    bool operator==(const Booking&) const = default;
};

enum class HANDOVER_KIND { MAIL = 0, COUPON = 1 };

struct Handover {
    std::string player;
    HANDOVER_KIND kind = HANDOVER_KIND::MAIL;
    std::string key;      ///< The mail's id, or the coupon's code.
    std::string asking;   ///< The operation id of the maker's call.
    bool handed = false;  ///< The maker said yes, and the bookings are what is left to do.
    std::string box;      ///< A mail's box, rolled once it is handed over.
    std::vector<Booking> bookings;

    bool SameAs(const Handover& other) const {
        return player == other.player && kind == other.kind && key == other.key;
    }
};

namespace HandoverFile {

inline constexpr const char* FILE_NAME = "handover.dat";

/// Oldest first; empty when the file and its copy are missing or damaged.
std::vector<Handover> Read();
/// True when something is there and neither the file nor its copy can be read.
bool IsDamaged();
/// Moves the damaged file aside, where it is kept for the player to show, and starts an empty one.
void SetAside();
/// Replaces the entry for the same player, kind and key, or adds it at the end.
void Write(const Handover& handover);
void Remove(const Handover& handover);

}  // namespace HandoverFile
}  // namespace brimbo

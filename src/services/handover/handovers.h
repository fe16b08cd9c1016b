// How a handover goes (see handover_file.h). The maker's call and the bookings each carry an operation id that is
// kept in the file, so asking again after a lost answer gets the same answer, and nothing is booked twice. What a game
// left in the file when it quit or was killed is asked for again and booked at its next start, before the lobby.
#pragma once

#include "foundation/popups/backend_step.h"
#include "foundation/shared_types.h"
#include "foundation/tables/records.h"
#include "services/handover/handover_file.h"

namespace brimbo::Handovers {

/// Books a box's rewards as the shop books them, which marks what they bring. The screens connect it.
using BoxBooking = std::function<void(const std::vector<RewardData>& rewards, BackendStep::Answer answer)>;
BoxBooking& BoxBooker();

/// This player's handover of that mail or coupon, as kept in the file; or a new one, written there first. A mail
/// brings `contents` and its `box`.
Handover Begin(HANDOVER_KIND kind, const std::string& key, const Booking& contents = {}, const std::string& box = {});

/// The maker's call for it, under its operation id. `answer` gets the text, empty when the call failed.
void Ask(const Handover& handover, std::function<void(const std::string& answer)> answer);

/// The maker said no, so there is nothing to book.
void Refused(const Handover& handover);
/// The maker said yes: a mail's box is rolled now, and a coupon's `gift` added. Returns it as kept.
Handover Handed(Handover handover, const Booking& gift = {});

/// The rolled contents of a mail's box, to show: in the order rolled.
std::vector<RewardData> BoxRewards(const Handover& handover);

/// Books what is left, one call after the other, each retried until it succeeds; then `onBooked`.
void Book(const Handover& handover, UICallback onBooked);

/// Asks again for and books all that this player left in the file. False when a call to the maker failed: then try
/// again later, which goes on where this stopped.
void Resume(PopupCallback onDone);

}  // namespace brimbo::Handovers

/*
 * Carries a handover from the maker's answer to its bookings, with the file updated at each stage.
 * Begin finds or writes the entry, Ask calls the maker, and then either Refused drops the entry or
 * Handed records the yes and what is to be booked. Book works through the bookings and removes the
 * entry after the last. Resume takes the same path for the player's entries in the file, one at a
 * time, each step continuing in the callback of the one before.
 */
#include "services/handover/handovers.h"

#include <nlohmann/json.hpp>

#include "foundation/tables/data_manager.h"
#include "foundation/util/json_fields.h"
#include "online/backend/operation.h"
#include "services/handover/coupon_answer.h"
#include "services/platform/platform_manager.h"
#include "services/server_manager.h"

namespace brimbo::Handovers {
namespace {

// The roll is stored in the booking with its id, so a repeated call sends the same rewards instead
// of rolling again.
Booking RolledBox(const Box_Data& box) {
    return {.operation = Operation::Make(), .box = true, .rewards = box.MakeRandomData()};
}

std::vector<RewardData> RewardsOf(const Booking& booking) {
    // An older version kept only the sums.
    if (!booking.rewards.empty()) return booking.rewards;
    std::vector<RewardData> rewards;
    if (booking.coins != 0) rewards.push_back({"", booking.coins});
    for (const auto& [skinID, count] : booking.cards) rewards.push_back({skinID, count});
    return rewards;
}

// Holds its own copy of the booking, since it can be called again for a retry, and each try then
// goes out under the same operation id.
BackendStep::Request Request(const Booking& booking) {
    return [booking](auto answer) {
        const Operation::Scope scope(booking.operation);
        if (booking.box) return BoxBooker()(RewardsOf(booking), answer);
        ServerManager::AddItems(booking.coins, booking.gems, ServerManager::Cards(booking.cards), answer);
    };
}

// What a start finds in the file, one after the other.
void ResumeFrom(std::vector<Handover> left, PopupCallback onDone);

void Settle(const Handover& handover, const std::string& answer, std::vector<Handover> left, PopupCallback onDone) {
    // No answer is not a refusal: the entry stays in the file, and the remaining ones are not
    // tried now.
    if (answer.empty()) return onDone(false);
    const Json json = JsonFields::Parse(answer);
    const bool yes = handover.kind == HANDOVER_KIND::MAIL ? JsonFields::Flag(JsonFields::Member(json, "success"))
                                                          : CouponAnswer::Refusal(json).empty();
    if (!yes) {
        Refused(handover);
        return ResumeFrom(std::move(left), std::move(onDone));
    }
    // A mail has no gift here, because Begin already stored its contents as a booking.
    const Booking gift =
        handover.kind == HANDOVER_KIND::COUPON ? CouponAnswer::GiftOf(JsonFields::Member(json, "item")) : Booking{};
    Book(Handed(handover, gift), [left = std::move(left), onDone]() { ResumeFrom(left, onDone); });
}

void ResumeFrom(std::vector<Handover> left, PopupCallback onDone) {
    if (left.empty()) return onDone(true);
    const Handover next = left.front();
    left.erase(left.begin());
    // The maker's yes is on file, so this goes straight to the bookings that remain.
    if (next.handed) return Book(next, [left = std::move(left), onDone]() { ResumeFrom(left, onDone); });
    Ask(next,
        [next, left = std::move(left), onDone](const std::string& answer) { Settle(next, answer, left, onDone); });
}

}  // namespace

// The slot is empty until something is assigned, and calling an empty std::function throws, so it
// must be filled before a box is booked, also by Resume.
BoxBooking& BoxBooker() {
    static BoxBooking book;
    return book;
}

Handover Begin(HANDOVER_KIND kind, const std::string& key, const Booking& contents, const std::string& box) {
    Handover fresh{ServerManager::UserID(), kind, key, Operation::Make()};
    for (const Handover& kept : HandoverFile::Read()) {
        // The kept entry wins, with its old ids and bookings; `contents` and `box` are then
        // ignored.
        if (kept.SameAs(fresh)) return kept;
    }
    fresh.box = box;
    if (contents.coins != 0 || contents.gems != 0 || !contents.cards.empty()) {
        fresh.bookings.push_back({Operation::Make(), contents.coins, contents.gems, contents.cards});
    }
    // On disk before the caller can ask, so that a game killed during the call finds the same
    // `asking` id again.
    HandoverFile::Write(fresh);
    return fresh;
}

void Ask(const Handover& handover, std::function<void(const std::string& answer)> answer) {
    const Operation::Scope scope(handover.asking);
    const auto heard = [answer = std::move(answer)](bool, const std::string& text) { answer(text); };
    if (handover.kind == HANDOVER_KIND::MAIL) return PlatformManager::Nuvel().RemovePost({handover.key}, heard);
    PlatformManager::Nuvel().CheckCoupon(handover.player, handover.key, heard);
}

void Refused(const Handover& handover) {
    HandoverFile::Remove(handover);
}

Handover Handed(Handover handover, const Booking& gift) {
    // A second yes changes nothing, so the box is not rolled twice nor the gift added twice.
    if (handover.handed) return handover;
    handover.handed = true;
    // A box that this version does not know is taken without a grant.
    if (const Box_Data* box = DataManager::GetBoxData(std::exchange(handover.box, {}))) {
        handover.bookings.push_back(RolledBox(*box));
    }
    if (gift != Booking{}) handover.bookings.push_back({Operation::Make(), gift.coins, gift.gems, gift.cards});
    HandoverFile::Write(handover);
    return handover;
}

// Each success writes the entry back without its first booking. With two bookings the file holds
// two, then one, then none, and the last round removes the entry and calls `onBooked`. A game
// killed after a success but before the write sends that booking again, under its old id.
void Book(const Handover& handover, UICallback onBooked) {
    if (handover.bookings.empty()) {
        HandoverFile::Remove(handover);
        return onBooked();
    }
    BackendStep::Run(Request(handover.bookings.front()), [handover, onBooked = std::move(onBooked)]() mutable {
        Handover rest = handover;
        rest.bookings.erase(rest.bookings.begin());
        HandoverFile::Write(rest);
        Book(rest, std::move(onBooked));
    });
}

// Looks at the bookings of the handover passed in, so it needs the one that Handed returned: once
// the box is booked, the file's entry no longer has it.
std::vector<RewardData> BoxRewards(const Handover& handover) {
    const auto box = std::ranges::find_if(handover.bookings, &Booking::box);
    return box == handover.bookings.end() ? std::vector<RewardData>{} : RewardsOf(*box);
}

void Resume(PopupCallback onDone) {
    std::vector<Handover> mine = HandoverFile::Read();
    // Entries of other players on this device are skipped here but stay in the file.
    std::erase_if(mine, [](const Handover& kept) { return kept.player != ServerManager::UserID(); });
    ResumeFrom(std::move(mine), std::move(onDone));
}

}  // namespace brimbo::Handovers

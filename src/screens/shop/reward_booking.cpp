/*
 * Turns rewards and their price into one backend call, and records what the player gained from it.
 * BookingOf nets the amounts and notes how each skin stands before the call. Once the call
 * succeeds, NoteAllProgress compares those notes with the user data as it is then, and fills the
 * lobby's queues. The notes therefore have to be taken before AddItems is called.
 */
#include "screens/shop/reward_booking.h"

#include <algorithm>

#include "foundation/profile/user_manager.h"
#include "screens/lobby_link.h"
#include "screens/windows.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

/// How far along a skin is.
struct Standing {
    std::string id;
    bool owned = false;
    bool barFull = false;
};

// A skin without user data counts as not owned with its bar not full, so one that is unlocked with
// enough cards for an upgrade enters both queues.
Standing StandingOf(const std::string& id) {
    const UserSkinData* skin = UserManager::GetUserSkinData(id);
    return {id, skin != nullptr, skin && skin->GetLevelRate() >= 1};
}

// Keeps each id in the queue once, in the order of arrival, even when a skin is rewarded twice
// before the lobby has presented it.
void Enqueue(std::vector<std::string>& queue, const std::string& id) {
    if (std::ranges::find(queue, id) == queue.end()) queue.push_back(id);
}

void NoteProgress(const Standing& before) {
    const Standing now = StandingOf(before.id);
    // Only the step from not owned to owned counts, so more cards for an owned skin do not mark it
    // as new again.
    if (now.owned && !before.owned) {
        UserManager::_skinNew[now.id] = true;
        UserManager::_skinNewChanged = true;
        Enqueue(LobbyLink::NewSkins(), now.id);
    }
    if (now.barFull && !before.barFull) Enqueue(LobbyLink::UpgradedSkins(), now.id);
}

/// What a booking moves, and how far along its skins were before it.
struct Booking {
    int coins = 0;
    int gems = 0;
    ServerManager::Cards cards;
    std::vector<Standing> before;
};

// The price is taken off the same sums that the rewards add to. For a price of 300 coins and
// rewards of 50 coins and 10 cards of a skin, coins is -250 and that skin's cards are 10. Rewards
// of the same skin add up to one entry in cards.
Booking BookingOf(const std::vector<RewardData>& rewards, CostData price) {
    Booking booking;
    (price._type == COIN_TYPE::DEFAULT ? booking.coins : booking.gems) -= price._value;
    for (const auto& [skinID, count] : rewards) {
        (skinID.empty() ? booking.coins : booking.cards[skinID]) += count;
        if (!skinID.empty()) booking.before.push_back(StandingOf(skinID));
    }
    return booking;
}

// The windows are refreshed once, after all the skins are noted.
void NoteAllProgress(const std::vector<Standing>& before) {
    std::ranges::for_each(before, NoteProgress);
    Windows::RefreshSkins();
}

}  // namespace

void BookRewards(const std::vector<RewardData>& rewards, CostData price, BackendStep::Answer answer) {
    Booking booking = BookingOf(rewards, price);
    const auto booked = [before = booking.before, answer = std::move(answer)](bool success) {
        // Progress is noted before the answer goes out, because the answer may open cells that
        // look into the queue of new skins.
        if (success) NoteAllProgress(before);
        answer(success);
    };
    ServerManager::AddItems(booking.coins, booking.gems, booking.cards, booked);
}

void BookRewards(const std::vector<RewardData>& rewards, CostData price,
                 const std::map<std::string, std::string>& marks, int64_t basedOn, ServerSaveCallback saved) {
    const Booking booking = BookingOf(rewards, price);
    const auto booked = [before = booking.before, saved = std::move(saved)](SAVE_RESULT result) {
        // Any other result leaves marks and queues as they were, and the caller hears which one it
        // was.
        if (result == SAVE_RESULT::SAVED) NoteAllProgress(before);
        saved(result);
    };
    ServerManager::AddItems(booking.coins, booking.gems, booking.cards, marks, basedOn, booked);
}

}  // namespace brimbo

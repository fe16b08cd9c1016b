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

Standing StandingOf(const std::string& id) {
    const UserSkinData* skin = UserManager::GetUserSkinData(id);
    return {id, skin != nullptr, skin && skin->GetLevelRate() >= 1};
}

void Enqueue(std::vector<std::string>& queue, const std::string& id) {
    if (std::ranges::find(queue, id) == queue.end()) queue.push_back(id);
}

void NoteProgress(const Standing& before) {
    const Standing now = StandingOf(before.id);
    if (now.owned && !before.owned) {
        UserManager::_skinNew[now.id] = true;
        UserManager::_skinNewChanged = true;
        Enqueue(LobbyLink::NewSkins(), now.id);
    }
    if (now.barFull && !before.barFull) Enqueue(LobbyLink::UpgradedSkins(), now.id);
}

}  // namespace

void BookRewards(const std::vector<RewardData>& rewards, CostData price, BackendStep::Answer answer) {
    BookRewards(rewards, price, {}, 0, std::move(answer));
}

void BookRewards(const std::vector<RewardData>& rewards, CostData price,
                 const std::map<std::string, std::string>& marks, int64_t basedOn, BackendStep::Answer answer) {
    int coins = 0;
    int gems = 0;
    ServerManager::Cards cards;
    std::vector<Standing> before;
    (price._type == COIN_TYPE::DEFAULT ? coins : gems) -= price._value;
    for (const auto& [skinID, count] : rewards) {
        (skinID.empty() ? coins : cards[skinID]) += count;
        if (!skinID.empty()) before.push_back(StandingOf(skinID));
    }
    const auto booked = [before, answer = std::move(answer)](bool success) {
        if (success) {
            std::ranges::for_each(before, NoteProgress);
            Windows::RefreshSkins();
        }
        answer(success);
    };
    if (marks.empty()) return ServerManager::AddItems(coins, gems, cards, booked);
    ServerManager::AddItems(coins, gems, cards, marks, basedOn, booked);
}

}  // namespace brimbo

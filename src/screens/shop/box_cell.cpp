/*
 * Shows a reward in one of two faces, a coin amount or a skin's cards, and sets both roots on each
 * call so that a pooled cell drops the face of its former use.
 */
#include "screens/shop/box_cell.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/profile/user_manager.h"
#include "screens/lobby_link.h"
#include "screens/widgets/card_bar.h"
#include "screens/widgets/skin_icon.h"

namespace brimbo {

void BoxCell::Describe(Schema& schema) {
    schema.Field("coinRoot", &BoxCell::_coinRoot)
        .Field("coin", &BoxCell::_coin)
        .Field("cardRoot", &BoxCell::_cardRoot)
        .Field("icon", &BoxCell::_icon)
        .Field("name", &BoxCell::_name)
        .Field("count", &BoxCell::_count)
        .Field("cardBar", &BoxCell::_cardBar)
        .Field("newTag", &BoxCell::_newTag);
}

void BoxCell::Initialize(std::string_view skinID, int count) {
    _coinRoot->SetActive(skinID.empty());
    _cardRoot->SetActive(!skinID.empty());
    if (skinID.empty()) return _coin->Text(std::to_string(count));
    _icon->Show(skinID);
    _name->Key(skinID);
    _count->Text(fmt::format("X{}", count));
    _cardBar->Show(UserManager::GetUserSkinData(skinID));
    // Read once, so a cell on screen keeps its tag when the queue changes. BookRewards fills the
    // queue before it answers, so a skin that it has just unlocked gets the tag.
    _newTag->SetActive(std::ranges::count(LobbyLink::NewSkins(), skinID) > 0);
}

}  // namespace brimbo

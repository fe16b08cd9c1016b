/*
 * Looks up the box named by the scene's "type" field once, on creation, and writes its number of
 * rewards and its ranges of cards and coins.
 */
#include "screens/shop/shop_box_cell.h"

#include <fmt/core.h>

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/tables/data_manager.h"
#include "foundation/text/string_manager.h"

namespace brimbo {

void ShopBoxCell::Describe(Schema& schema) {
    schema.Field("type", &ShopBoxCell::_type)
        .Field("rewards", &ShopBoxCell::_rewards)
        .Field("cards", &ShopBoxCell::_cards)
        .Field("coins", &ShopBoxCell::_coins);
}

void ShopBoxCell::OnCreate() {
    const Box_Data* box = DataManager::GetBoxData(_type);
    // An id that the box table lacks leaves the labels as the scene made them.
    if (!box) return;
    _rewards->Text(StringManager::GetString("shop_box_rewards", box->_count));
    // Lowest and highest, so a box that starts at 5 and ends at 20 reads "5-20".
    _cards->Text(fmt::format("{}-{}", box->_start, box->_end));
    _coins->Text(fmt::format("{}-{}", box->_coinStart, box->_coinEnd));
}

}  // namespace brimbo

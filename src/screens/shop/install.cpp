/*
 * Ties the shop's component classes to the names they are created by, and the box icons to the
 * code that draws them.
 */
#include "screens/shop/install.h"

#include "engine/render/bitmap.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/sprite.h"
#include "screens/shop/box_cell.h"
#include "screens/shop/box_open_preview.h"
#include "screens/shop/random_box_ui.h"
#include "screens/shop/shop_box_cell.h"
#include "screens/shop/shop_cell.h"
#include "screens/shop/shop_free_cell.h"
#include "screens/shop/shop_preview.h"
#include "screens/shop/shop_skin_cell.h"
#include "screens/shop/shop_ui.h"

namespace brimbo {

void InstallShop() {
    RegisterComponent<BoxCell>("BoxCell");
    RegisterComponent<BoxOpenPreview>("BoxOpenPreview");
    RegisterComponent<RandomBoxUI>("RandomBoxUI");
    RegisterComponent<ShopBoxCell>("ShopBoxCell");
    RegisterComponent<ShopCell>("ShopCell");
    RegisterComponent<ShopFreeCell>("ShopFreeCell");
    RegisterComponent<ShopPreview>("ShopPreview");
    RegisterComponent<ShopSkinCell>("ShopSkinCell");
    RegisterComponent<ShopUI>("ShopUI");
    // These icons are drawn on demand from the box models. The id after the prefix is the type
    // given to Picture, so "Raw/UI/Icon/Box/world_box" shows the silver box and any other id the
    // gold one.
    Sprite::Provide("Raw/UI/Icon/Box/", BoxOpenPreview::Picture);
}

}  // namespace brimbo

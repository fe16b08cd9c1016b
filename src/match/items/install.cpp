/*
 * Registers the four item components by name: the box, the item, the weapon and the weapon's
 * striking edge.
 */
#include "match/items/install.h"

#include "engine/scene/schema.h"
#include "match/items/item.h"
#include "match/items/item_box.h"
#include "match/items/weapon.h"

namespace brimbo {

void InstallItems() {
    RegisterComponent<ItemBox>("ItemBox");
    RegisterComponent<Item>("Item");
    RegisterComponent<Weapon>("Weapon");
    RegisterComponent<WeaponEdge>("WeaponEdge");
}

}  // namespace brimbo

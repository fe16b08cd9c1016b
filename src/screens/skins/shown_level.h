#pragma once

namespace brimbo {

struct UserSkinData;

/// The skin's level with the staff's bonus. Stats go by this one, the price of an upgrade by the skin's own.
int ShownLevel(const UserSkinData& skin);

}  // namespace brimbo

// Pictures of the cast, taken from the figures themselves so that an icon can never differ from what it stands for.
// They have a transparent background, and need something to draw with.
#pragma once

#include <string_view>

#include "engine/render/bitmap.h"

namespace brimbo {

/// Head and shoulders.
Bitmap SkinPortrait(std::string_view skinID);
/// A whole figure at the moment that tells that celebration from the others. `name` is its row's.
Bitmap CelebrationPicture(std::string_view name);

}  // namespace brimbo

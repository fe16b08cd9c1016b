#pragma once

#include "engine/render/bitmap.h"

namespace brimbo {

/// Pictures of one size, side by side in rows.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns);

}  // namespace brimbo

#pragma once

namespace brimbo {

struct Gallery;

/// The shop's tabs, a box being opened, the skins and staff windows, and a skin's two presentations.
void TakeShopPictures(const Gallery& gallery);

}  // namespace brimbo

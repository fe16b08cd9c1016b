#pragma once

namespace brimbo {

struct Gallery;

/// The logo's animation, the title menu and its windows.
void TakeTitlePictures(const Gallery& gallery);

}  // namespace brimbo

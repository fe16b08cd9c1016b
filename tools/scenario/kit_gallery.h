#pragma once

namespace brimbo {

struct Gallery;

/// The parts that every window is made of, with text in all five scripts, and the standard popups.
void TakeKitPictures(const Gallery& gallery);

}  // namespace brimbo

#pragma once

namespace brimbo {

struct Gallery;

/// The panels of the stand-ins, and the support library's two demo scenes.
void TakeServicePictures(const Gallery& gallery);

}  // namespace brimbo

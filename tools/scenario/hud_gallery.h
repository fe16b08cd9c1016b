#pragma once

namespace brimbo {

struct Gallery;

/// The play screen over a real match, from the versus panel to the three kinds of result.
void TakeHudPictures(const Gallery& gallery);
/// The wait for an opponent, and the friend match's three panels.
void TakeMatchmakingPictures(const Gallery& gallery);

}  // namespace brimbo

#pragma once

namespace brimbo {

struct Gallery;

/// The logo's animation, the title menu and its windows.
void TakeTitlePictures(const Gallery& gallery);
/// The first nickname, the mailbox, the options and the windows behind them.
void TakeAccountPictures(const Gallery& gallery);
void TakeMatchOptionsPicture(const Gallery& gallery);

}  // namespace brimbo

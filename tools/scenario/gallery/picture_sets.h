#pragma once

#include "scenario/gallery/gallery.h"

namespace brimbo {

/// Every skin: together in their own colours and in each side's, as portraits, and each from all round.
void TakeSkins(const Gallery& gallery);
/// Strips of frames from every move, skill and celebration.
void TakeMoves(const Gallery& gallery);

/// The parts that every window is made of, with text in all five scripts, and the standard popups.
void TakeKitPictures(const Gallery& gallery);

/// The panels of the stand-ins, and the support library's two demo scenes.
void TakeServicePictures(const Gallery& gallery);

/// The logo's animation, the title menu and its windows.
void TakeTitlePictures(const Gallery& gallery);
/// The first nickname, the mailbox, the options and the windows behind them.
void TakeAccountPictures(const Gallery& gallery);
void TakeMatchOptionsPicture(const Gallery& gallery);

/// The practice, and the windows that belong to the lobby: help, offers, questions, leagues and celebrations.
void TakeLobbyPictures(const Gallery& gallery);

/// The shop's tabs, a box being opened, the skins and staff windows, and a skin's two presentations.
void TakeShopPictures(const Gallery& gallery);

/// The play screen over a real match, from the versus panel to the three kinds of result.
void TakeHudPictures(const Gallery& gallery);
/// The wait for an opponent, and the friend match's three panels.
void TakeMatchmakingPictures(const Gallery& gallery);

/// Each is taken in a process of its own.
struct PictureSet {
    std::string_view name;
    void (*take)(const Gallery&);
};

inline constexpr PictureSet PICTURE_SETS[] = {
    {"skins", TakeSkins},
    {"moves", TakeMoves},
    {"kit", TakeKitPictures},
    {"services", TakeServicePictures},
    {"title", TakeTitlePictures},
    {"lobby", TakeLobbyPictures},
    {"account", TakeAccountPictures},
    {"match-options", TakeMatchOptionsPicture},
    {"shop", TakeShopPictures},
    {"hud", TakeHudPictures},
    {"matchmaking", TakeMatchmakingPictures},
};

}  // namespace brimbo

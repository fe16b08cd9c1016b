// What the other windows ask of the lobby. It opens them through screens/windows.h, and they reach it only through
// these, which the lobby defines, so that neither includes the other.
#pragma once

#include <string>
#include <vector>

#include "foundation/shared_types.h"

namespace brimbo {
class LobbyFigure;
}  // namespace brimbo

namespace brimbo::LobbyLink {

/// Brings the badges of the lobby's buttons up to date. Outside the lobby it does nothing.
void RecheckBadges();
/// Shows the player's name in the top bar again. Outside the lobby it does nothing.
void RefreshNickname();
/// The help window, without its "do not show again" row.
void OpenHelp();
/// Closes every window and starts matchmaking in that league.
void StartMatch(MATCH_LEAGUE league);

/// The player's own figure in the lobby, which models the celebrations.
LobbyFigure& Performer();
/// Plays the celebration of that id on it from its start; 0 ends it.
void Perform(int celebration);

/// Skin ids that wait to be presented when the lobby is back: those newly owned, and those whose cards have reached
/// the next level.
std::vector<std::string>& NewSkins();
std::vector<std::string>& UpgradedSkins();

}  // namespace brimbo::LobbyLink

/*
 * Passes requests from outside the lobby on to its classes. Performer and Perform go through
 * MainScene::_instance and need a lobby whose figures are placed, while the two skin lists are
 * static.
 */
#include "screens/lobby_link.h"

#include "screens/lobby/help_ui.h"
#include "screens/lobby/info_ui.h"
#include "screens/lobby/lobby_player.h"
#include "screens/lobby/main_scene.h"
#include "screens/lobby/main_ui.h"

namespace brimbo::LobbyLink {

void RecheckBadges() {
    MainUI::RecheckNewIcon();
}

void RefreshNickname() {
    InfoUI::RefreshNickname();
}

void OpenHelp() {
    HelpUI::Open(false);
}

void StartMatch(MATCH_LEAGUE league) {
    MainUI::GameStart(false, league);
}

// Do not keep the reference: ResetObject dismisses this figure and builds another.
LobbyFigure& Performer() {
    return *MainScene::_instance->_playerObj;
}

void Perform(int celebration) {
    MainScene::_instance->_playerObj->ChangeAnimation(celebration);
}

std::vector<std::string>& NewSkins() {
    return MainScene::_newSkin;
}

std::vector<std::string>& UpgradedSkins() {
    return MainScene::_upgradeSkin;
}

}  // namespace brimbo::LobbyLink

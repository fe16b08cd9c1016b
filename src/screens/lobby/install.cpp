/*
 * Registers the lobby's component classes, each under a string equal to its class name.
 */
#include "screens/lobby/install.h"

#include "engine/scene/schema.h"
#include "screens/lobby/ad_info_ui.h"
#include "screens/lobby/exit_ui.h"
#include "screens/lobby/help_ui.h"
#include "screens/lobby/info_ui.h"
#include "screens/lobby/lobby_ball.h"
#include "screens/lobby/main_scene.h"
#include "screens/lobby/main_ui.h"
#include "screens/lobby/player_talk_ui.h"

namespace brimbo {

// LobbyPlayer is not registered here, because MainScene::ResetObject adds it to the two mounted
// figures in code.
void InstallLobby() {
    RegisterComponent<AdInfoCell>("AdInfoCell");
    RegisterComponent<AdInfoUI>("AdInfoUI");
    RegisterComponent<ExitUI>("ExitUI");
    RegisterComponent<HelpUI>("HelpUI");
    RegisterComponent<InfoUI>("InfoUI");
    RegisterComponent<LobbyBall>("LobbyBall");
    RegisterComponent<MainScene>("MainScene");
    RegisterComponent<MainUI>("MainUI");
    RegisterComponent<PlayerTalkUI>("PlayerTalkUI");
}

}  // namespace brimbo

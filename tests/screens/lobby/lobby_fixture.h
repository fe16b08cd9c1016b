#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/project_global.h"
#include "foundation/text/string_manager.h"
#include "scenario/frames.h"
#include "scenario/front_end.h"
#include "scenario/user.h"
#include "screens/lobby/main_scene.h"
#include "services/platform/stand_in_panels.h"

namespace brimbo {

/// A player who comes into the lobby by way of the logo, and the server that keeps their account.
class LobbyFixture : public testing::Test {
public:
    /// As from a match.
    static void ComeBack() {
        Scenes::Load(std::string(ProjectGlobal::MAINSCENE_NAME));
        AwaitLobby();
    }
    static void WatchVideo() {
        RunSeconds(AdPanel::REWARDED_SECONDS + 1);
        Settle();
    }

protected:
    explicit LobbyFixture(const SandboxOptions& options = {}) : game(options) {}

    void Enter(const Account& account = {}) { me = game.EnterAs(account); }
    static MainScene& Lobby() { return *MainScene::_instance; }

    int BankedCoins() { return game.server.Wallet(me).coins; }
    std::string Saved(const std::string& key) { return game.server.UserData(me)[key]; }
    int CallsOf(std::string_view name) { return static_cast<int>(std::ranges::count(game.server.Calls(), name)); }

    FrontEnd game;
    std::string me;
};

}  // namespace brimbo

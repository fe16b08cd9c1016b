#include <fmt/core.h>

#include "base/log.h"
#include "engine/scene/scenes.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/project_global.h"
#include "foundation/tables/data_manager.h"
#include "scenario/frames.h"
#include "scenario/front_end.h"
#include "scenario/gallery/layout_flaws.h"
#include "scenario/gallery/picture_sets.h"
#include "scenario/user.h"
#include "screens/lobby/help_ui.h"
#include "screens/lobby/lobby_player.h"
#include "screens/lobby/main_scene.h"

namespace brimbo {
namespace {

void ShootAndClose(const Gallery& gallery, std::string_view name) {
    Settle();
    gallery.Shoot(name);
    User::PressBack();
    Settle();
}

void TakePractice(const Gallery& gallery) {
    constexpr float PATIENCE = 300;
    gallery.Shoot("lobby");
    RunUntil([] { return World::Find("PlayerTalkUI"); }, PATIENCE);
    gallery.Shoot("lobby_talk", 0.45f);
    RunUntil([] { return World::Find("LobbyCoinEffect"); }, PATIENCE);
    gallery.Shoot("lobby_goal", 0.6f);
    RunUntil([] { return World::Find("FX_ui_coin"); });
    gallery.Shoot("lobby_coin", 0.15f);
    gallery.Film("lobby_practice", 6.4f);
}

void TakeWindows(const Gallery& gallery) {
    constexpr std::pair<const char*, const char*> WINDOWS[] = {{"HUD/Ladder", "lobby_ads"},
                                                               {"HUD/Share", "lobby_share"},
                                                               {"TopBar/Rank", "league_info"},
                                                               {"HUD/Play", "leagues"}};
    for (const auto& [button, name] : WINDOWS) {
        User::Click(button);
        ShootAndClose(gallery, name);
    }
    HelpUI::Open(true);
    ShootAndClose(gallery, "help");
    User::PressBack();
    ShootAndClose(gallery, "lobby_exit");
}

/// Plays each celebration through, and logs a fault whenever a header hides the top of the figure.
void WatchEveryCelebration() {
    constexpr float LOOK_EVERY = 0.1f;
    constexpr int LOOKS = 40;
    for (size_t shown = 0; shown < DataManager::GetCelebration().size(); ++shown) {
        for (int look = 0; look < LOOKS; ++look) {
            RunSeconds(LOOK_EVERY);
            for (const std::string& flaw : FigureFlaws(MainScene::_instance->_playerObj->Object()))
                Log::Write(Log::Level::FAULT, fmt::format("celebration {}: {}", shown, flaw));
        }
        User::Click("CelebrationUI/Right");
    }
}

void TakeCelebrations(const Gallery& gallery) {
    // The chef's hat is the tallest thing that the lobby's figure may wear.
    UserManager::MySkinID("gorvina");
    MainScene::_instance->ResetObject();
    Press("HUD/Celebrations");
    gallery.Shoot("celebrations", 2);
    WatchEveryCelebration();
    User::Click("CelebrationUI/Left");
    User::Click("CelebrationUI/Left");
    Settle();
    gallery.Shoot("celebrations_offer");
    PopupManager::OkPopUp("celebration_bought_elsewhere");
    ShootAndClose(gallery, "celebration_bought_elsewhere");
    User::PressBack();
    Settle();
}

/// All that can meet a player who comes back from a match.
void TakeHomecoming(const Gallery& gallery) {
    MainScene::_reviewPopup = UserManager::_leagueUp = true;
    UserManager::_matchPoint = UserManager::BEST_LEAGUE_POINT;
    UserManager::Close(false);
    Scenes::Load(std::string(ProjectGlobal::MAINSCENE_NAME));
    for (const char* name : {"lobby_review", "lobby_disconnected", "league_up"}) ShootAndClose(gallery, name);

    UserManager::_leagueDown = true;
    UserManager::_matchPoint = UserManager::HIGH_LEAGUE_POINT - 1;
    MainScene::_instance->SetFlow(MAIN_FLOW::END);
    ShootAndClose(gallery, "league_down");
}

}  // namespace

void TakeLobbyPictures(const Gallery& gallery) {
    SandboxOptions withStore = gallery.sandbox;
    withStore.settings.device.links["review"] = "https://store.example/?id=";
    FrontEnd game(withStore);
    game.EnterAs(Account::Veteran());
    TakePractice(gallery);
    TakeWindows(gallery);
    TakeCelebrations(gallery);
    TakeHomecoming(gallery);
}

}  // namespace brimbo

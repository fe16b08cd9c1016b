// Every window, measured in each language on the narrowest screen, and the lobby on the widest.
#include <gtest/gtest.h>

#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/text/string_manager.h"
#include "scenario/front_end.h"
#include "scenario/gallery/picture_sets.h"
#include "scenario/user.h"
#include "screens/lobby/main_scene.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

/// A gallery logs each flaw as a fault, and that fails the test.
class Windows : public testing::TestWithParam<const char*> {
protected:
    Windows() { gallery.sandbox.settings.device.locale = Locale::Parse(GetParam()); }

    Gallery gallery{.sandbox = {.width = 960, .height = 720}};
};

TEST_P(Windows, FitTheTitle) {
    TakeTitlePictures(gallery);
}

TEST_P(Windows, FitTheLobby) {
    TakeLobbyPictures(gallery);
}

// The widest screen has the largest world behind the windows: the lobby's figure is at its tallest there.
TEST_P(Windows, FitTheLobbyOnTheWidestScreen) {
    gallery.sandbox.width = 1600;
    TakeLobbyPictures(gallery);
}

TEST_P(Windows, FitTheAccountWindows) {
    TakeAccountPictures(gallery);
}

TEST_P(Windows, FitTheShop) {
    TakeShopPictures(gallery);
}

TEST_P(Windows, FitTheMatch) {
    TakeHudPictures(gallery);
}

TEST_P(Windows, FitMatchmaking) {
    TakeMatchmakingPictures(gallery);
}

TEST_P(Windows, FitEverySkinsTexts) {
    FrontEnd game(gallery.sandbox);
    const std::string player = game.EnterAs({});
    for (const std::string& skin : DataManager::GetSkinIDs()) game.server.GiveSkin(player, {skin});
    ServerManager::GetInventory(nullptr);
    Settle();
    for (const std::string& skin : DataManager::GetSkinIDs()) {
        UserManager::MySkinID(skin);
        Press("HUD/Help");
        gallery.Shoot("help");
        EXPECT_EQ(User::Read("HelpUI/Command"), StringManager::GetString(skin + "_skill_command"));
        User::PressBack();

        Press("HUD/Skins");
        Press("Sheet/More");
        gallery.Shoot("skill");
        Press("SkinCell#17");
        if (User::CanClick("MountButton")) Press("MountButton");
        gallery.Shoot("slots");

        MainScene::_newSkin = {skin};
        Press("TopBar/Home");
        gallery.Shoot("presentation");
        Press("GetSkinUI/Ok");
    }
}

INSTANTIATE_TEST_SUITE_P(In, Windows, testing::Values("en", "ko", "ja", "zh_CN", "zh_TW"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace brimbo

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "foundation/tables/data_manager.h"
#include "screens/lobby/lobby_fixture.h"
#include "screens/lobby/lobby_player.h"
#include "screens/shop/shop_preview.h"
#include "screens/skins/preview.h"
#include "screens/widgets/preview_model.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

constexpr int TOP_LEVEL = 20;

/// The list is the two starters, a maid with exactly the cards for level 4, a knight at the top, and a new courier.
class Skins : public LobbyFixture {
protected:
    void Enter(server::Wallet wallet, std::function<void()> profile = {}) {
        me = game.EnterAs({.wallet = wallet,
                           .skins = {{"maid", 3, DataManager::GetUpgradeCount(3)}, {"ironarmor", TOP_LEVEL, 7}, {"vq"}},
                           .profile = std::move(profile)});
    }

    int Saves() { return CallsOf("UpdateUserData"); }
};

TEST_F(Skins, EverySkinHasANameAndASkillInWords) {
    Enter({});
    for (const std::string& id : DataManager::GetSkinIDs()) {
        for (const char* ending : {"", "_skill_name", "_skill_command", "_skill_info"}) {
            EXPECT_NE(StringManager::GetString(id + ending), id + ending);
        }
    }
}

TEST_F(Skins, TheStaffsBonusShowsInLevelAndStatsButNotInThePrice) {
    const int cost = DataManager::GetUpgradeCost(3);
    Enter({cost, 0}, [] { UserManager::UpStaffLevel(STAFF_ATTRIBUTE::SKIN_LEVEL); });
    Press("HUD/Skins");
    EXPECT_TRUE(User::Find("SkinCell#2/Badge"));
    Press("SkinCell#2");
    EXPECT_EQ(User::Read("SkinCell#2/Level"), "LV4");
    EXPECT_EQ(User::Read("Sheet/Stat4/Value"), "100");
    EXPECT_EQ(User::Read("UpgradeButton/Amount"), std::to_string(cost));

    game.server.FailCall("RunFunction/upgradeSkin");
    Press("UpgradeButton");
    Confirm();
    EXPECT_TRUE(Says("upgrade_success"));
    Confirm();
    EXPECT_EQ(game.server.Skin(me, "maid")->level, 4);
    EXPECT_EQ(BankedCoins(), 0);
    EXPECT_EQ(User::Read("SkinCell#2/Level"), "LV5");
    EXPECT_FALSE(User::Find("SkinCell#2/Badge"));
}

// Another game on the account buys the maid's next level just before this one's press reaches the server. This game
// pays nothing and says so, where it used to offer the same stale request again for ever; it then shows the level as
// the other game left it, and the level after that is bought at its own price.
TEST_F(Skins, ALevelBoughtOnAnotherGameIsNotBoughtAgain) {
    const int fourth = DataManager::GetUpgradeCost(3);
    const int fifth = DataManager::GetUpgradeCost(4);
    Enter({fourth + fifth, 0});
    const auto otherUpgrades = [&] {
        game.server.GiveSkin(me, {"maid", 4, DataManager::GetUpgradeCount(4)});
        game.server.Wallet(me, {fifth, 0});
    };
    game.server.Meanwhile("RunFunction/upgradeSkin", 1, otherUpgrades);
    Press("HUD/Skins");
    Press("SkinCell#2");
    Press("UpgradeButton");
    EXPECT_TRUE(Says("staff_bought_elsewhere"));
    EXPECT_FALSE(User::Find("OkCancelUI"));
    Confirm();
    EXPECT_EQ(BankedCoins(), fifth);
    EXPECT_EQ(game.server.Skin(me, "maid")->level, 4);
    EXPECT_EQ(User::Read("SkinCell#2/Level"), "LV4");
    EXPECT_EQ(User::Read("UpgradeButton/Amount"), std::to_string(fifth));

    Press("UpgradeButton");
    EXPECT_TRUE(Says("upgrade_success"));
    Confirm();
    EXPECT_EQ(BankedCoins(), 0);
    EXPECT_EQ(game.server.Skin(me, "maid")->level, 5);
}

// Another game on the account spends the coins just before this one's press reaches the server. The player is told
// that the coins are short, as with a balance that this game knew, sees the balance as it now is, and pays nothing;
// where the refusal used to read as the network's, whose OK sent the same refused request again.
TEST_F(Skins, AnUpgradeWhoseCoinsAnotherGameSpentSaysTheyAreShort) {
    const int cost = DataManager::GetUpgradeCost(3);
    Enter({cost, 0});
    game.server.Meanwhile("RunFunction/upgradeSkin", 1, [&] { game.server.Wallet(me, {cost - 1, 0}); });
    Press("HUD/Skins");
    Press("SkinCell#2");
    Press("UpgradeButton");
    EXPECT_TRUE(Says("no_coin"));
    EXPECT_FALSE(User::Find("OkCancelUI"));
    Confirm();
    EXPECT_FALSE(User::Find("OkUI"));
    EXPECT_EQ(CallsOf("RunFunction/upgradeSkin"), 1);
    EXPECT_EQ(BankedCoins(), cost - 1);
    EXPECT_EQ(User::Read("TopBar/Coins"), std::to_string(cost - 1));
    EXPECT_EQ(game.server.Skin(me, "maid")->level, 3);
    EXPECT_EQ(User::Read("SkinCell#2/Level"), "LV3");
    EXPECT_EQ(User::Read("UpgradeButton/Amount"), std::to_string(cost));

    Press("UpgradeButton");
    EXPECT_TRUE(Says("no_coin"));
    EXPECT_EQ(CallsOf("RunFunction/upgradeSkin"), 1);
}

TEST_F(Skins, AnUpgradeThatCannotBeSaysWhy) {
    Enter({DataManager::GetUpgradeCost(3) - 1, 0});
    Press("HUD/Skins");
    EXPECT_EQ(User::Read("SkinCell#3/CardBar"), "7/-");
    EXPECT_FALSE(User::Find("SkinCell#3/Badge"));
    for (const auto& [cell, button, reason] : {std::tuple{"SkinCell#0", "UpgradeLock", "no_card"},
                                               {"SkinCell#2", "UpgradeButton", "no_coin"},
                                               {"SkinCell#3", "UpgradeMax", "skin_upgrade_max"}}) {
        Press(cell);
        Press(button);
        EXPECT_TRUE(Says(reason)) << reason;
        Confirm();
    }
}

TEST_F(Skins, MountingSelectsTheBenchedSkinAndIsSavedBeforeTheWindowCloses) {
    Enter({});
    Press("HUD/Skins");
    Press("SkinCell#2");
    Press("MountButton");
    EXPECT_EQ(User::Read("Slots/Question"), StringManager::GetString("skin_slot_question"));
    Press("PartnerSlot/Swap");
    EXPECT_EQ(User::Read("PartnerSlot/Level"), "LV 3");
    EXPECT_EQ(User::Read("Stand/Name"), StringManager::GetString("brownie"));
    // The question is answered, and asked again only for the skin that came off.
    EXPECT_EQ(User::Read("Slots/Question"),
              StringManager::GetString("skin_slot_done", StringManager::GetString("maid")));
    EXPECT_FALSE(User::CanClick("UserSlot/Swap"));
    Press("MountButton");
    EXPECT_EQ(User::Read("Slots/Question"), StringManager::GetString("skin_slot_question"));
    EXPECT_TRUE(User::CanClick("UserSlot/Swap"));
    User::PressBack();
    EXPECT_TRUE(User::Find("SkinCell#2/Partner"));

    game.server.FailCall("UpdateUserData");
    Press("TopBar/Home");
    EXPECT_TRUE(User::Find("SkinUI"));
    Confirm();
    EXPECT_FALSE(User::Find("SkinUI"));
    EXPECT_EQ(Saved("skin2"), "maid");

    Press("HUD/Skins");
    EXPECT_TRUE(User::Find("SkinCell#1/Partner"));
    EXPECT_TRUE(User::Find("SkinCell#0/Selected"));
}

// As when an answer turns out older than the books: the inventory read again redraws the open window, whose slots
// pointed into the records that it replaced.
TEST_F(Skins, TheOpenWindowShowsTheInventoryReadAgain) {
    Enter({});
    Press("HUD/Skins");
    Press("SkinCell#2");
    Press("MountButton");
    game.server.GiveSkin(me, {"shootdoll", 6, 2});
    game.server.GiveSkin(me, {"maid", 5, 0});
    ServerManager::GetInventory({});
    Settle();
    EXPECT_EQ(User::Read("UserSlot/Level"), "LV 6");
    EXPECT_EQ(User::Read("Sheet/Level"), "LV5");
    User::PressBack();
    EXPECT_EQ(User::Read("SkinCell#2/Level"), "LV5");
}

TEST_F(Skins, ASkinMountedForThePlayerTakesTheirPlaceOnThePitch) {
    Enter({});
    Press("HUD/Skins");
    Press("SkinCell#2");
    for (const bool described : {true, false}) {
        Press("Sheet/More");
        EXPECT_EQ(User::Find("Sheet/Description") != nullptr, described);
    }
    Press("MountButton");
    Press("UserSlot/Swap");
    Press("Slots/Done");
    Press("TopBar/Back");
    EXPECT_EQ(Saved("skin1"), "maid");
    EXPECT_EQ(Lobby()._playerObj->Object().Name(), "maid");
}

TEST_F(Skins, TheRetryAfterTheHomeButtonIsNotBuriedBeneathTheWindow) {
    Enter({}, [] { UserManager::_skinNew["vq"] = true; });
    // Each window lies higher than the one before it, until Home starts the count afresh.
    for (const char* button : {"HUD/Help", "HelpUI/Ok", "HUD/Help", "HelpUI/Ok", "HUD/Skins"}) Press(button);
    Press("SkinCell#4");
    game.server.FailCall("UpdateUserData");
    Press("TopBar/Home");
    EXPECT_EQ(&Canvas::InOrder().back()->Object(), User::Find("OkCancelUI"));
}

TEST_F(Skins, ClosingSavesOnlyWhenANewMarkWasCleared) {
    Enter({}, [] { UserManager::_skinNew["vq"] = true; });
    const auto saves = Saves();
    Press("HUD/Skins");
    Press("SkinCell#2");
    Press("TopBar/Back");
    EXPECT_EQ(Saves(), saves);

    Press("HUD/Skins");
    EXPECT_TRUE(User::Find("SkinCell#4/Badge"));
    Press("SkinCell#4");
    EXPECT_FALSE(User::Find("SkinCell#4/Badge"));
    Press("TopBar/Back");
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_FALSE(UserManager::HasSkinNew());
}

TEST_F(Skins, AnEntranceWalksInAndOneCutShortLeavesTheNextFigureOnItsMark) {
    Enter({DataManager::GetUpgradeCost(3), 0});
    Press("HUD/Staff");
    MainScene::_newSkin = {"vq", "ironarmor"};
    MainScene::_upgradeSkin = {"maid"};
    Press("TopBar/Back");
    const PreviewModel& model = *Preview::_instance->Object().GetInChildren<PreviewModel>();
    EXPECT_EQ(User::Read("GetSkinUI/More"), "2");
    EXPECT_LT(model.Object().LocalPosition().z, -2);
    RunSeconds(2.2f);
    EXPECT_TRUE(model.Ani()->IsInState("kiss"));

    Press("GetSkinUI/Ok");
    Press("GetSkinUI/Ok");
    RunFrames(1);
    EXPECT_EQ(model.Object().LocalPosition(), Vec3(0));
    EXPECT_FALSE(User::Find("GetSkinUI/More"));
    Press("GetSkinUI/UpgradeButton");
    Confirm();
    EXPECT_EQ(game.server.Skin(me, "maid")->level, 4);
    Press("GetSkinUI/Ok");
    EXPECT_THAT(Camera::All(), testing::ElementsAre(Camera::Main()));
}

TEST_F(Skins, TheShopsPreviewShowsASilhouetteThatCanCelebrate) {
    Enter({});
    ShopPreview& preview = *MainScene::GetShopPreview(1).Get<ShopPreview>();
    preview.ChangeModel("nova", true);
    PreviewModel& model = *preview.Object().GetInChildren<PreviewModel>();
    EXPECT_EQ(model.Object().GetInChildren<ModelRenderer>()->Look().shader, Shader::SILHOUETTE);
    model.ChangeAnimation(3);
    RunFrames(2);
    EXPECT_TRUE(model.Ani()->IsInState("CelebrationBlend Tree"));
    model.ChangeAnimation(0);
    RunFrames(2);
    EXPECT_TRUE(model.Ani()->IsInState("MoveBlend Tree"));
}

}  // namespace
}  // namespace brimbo

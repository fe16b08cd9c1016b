#include <gmock/gmock.h>

#include "base/random.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/text/string_manager.h"
#include "online/backend/operation.h"
#include "scenario/front_end.h"
#include "scenario/user.h"
#include "screens/lobby/main_scene.h"
#include "screens/mail/post_box_ui.h"
#include "server/store/gifts.h"
#include "services/handover/handovers.h"

namespace brimbo {
namespace {

class Mailbox : public testing::Test {
protected:
    /// The operator's desk sends only what is sound, so this goes straight into the database.
    std::string Send(const std::string& item, const std::string& message = "") {
        return game.server.Desk().Database().Transact(
            [&](auto& db) { return server::AddMail(db, player, message, item); });
    }

    FrontEnd game;
    std::string player = game.EnterAs({});
};

TEST_F(Mailbox, EveryPartOfEveryMailIsShownAndPaidOnce) {
    Send(R"({"gem": 10, "coin": 500})", "<b>Well played!</b>");
    Send(R"({"count": 3, "card": "maid"})");
    Press("Mail");
    EXPECT_EQ(User::Read("PostBoxCell/Title"), "<b>Well played!</b>");
    EXPECT_EQ(User::Read("PostBoxCell/Info"), "500 Coins + 10 Gems");
    EXPECT_EQ(User::Read("PostBoxCell#1/Title"), StringManager::GetString("post_empty_title"));
    EXPECT_EQ(User::Read("PostBoxCell#1/Info"), StringManager::GetString("maid") + " X 3");

    game.server.FailRequest(2);
    Press("Receive");
    ASSERT_TRUE(Says("network_error"));
    Confirm();
    Press("Receive");
    EXPECT_EQ(game.server.Wallet(player), (server::Wallet{500, 10}));
    EXPECT_EQ(game.server.Skin(player, "maid")->cards, 3);
    EXPECT_TRUE(User::Find("PostBoxUI/Empty"));
    EXPECT_FALSE(User::Find("Mail/Badge"));

    User::PressBack();
    Press("Mail");
    EXPECT_FALSE(User::Find("PostBoxCell"));
}

TEST_F(Mailbox, ABoxIsBookedBesideTheRestAndItsRowStaysUntilItWasSeen) {
    Send(R"({"box": "world_box", "gem": 7})");
    Press("Mail");
    Press("Receive");
    EXPECT_EQ(game.server.Wallet(player).gems, 7);
    EXPECT_THAT(game.server.Calls(), testing::Contains("RunFunction/addSkin2"));
    EXPECT_TRUE(User::Find("RandomBoxUI"));
    EXPECT_TRUE(User::Find("PostBoxCell"));
    User::PressBack();
    Settle();
    EXPECT_FALSE(User::Find("PostBoxCell"));
}

TEST_F(Mailbox, WhatThisVersionCannotGrantStaysOnTheServer) {
    Send(R"({"coin": 5, "box": "next_years_box"})");
    Send(R"({"card": "next_years_skin", "count": 1})");
    Press("Mail");
    const size_t sent = game.server.Calls().size();
    for (const char* button : {"PostBoxCell/Receive", "PostBoxCell#1/Receive"}) {
        Press(button);
        EXPECT_TRUE(Says("post_unknown_item"));
        Confirm();
    }
    EXPECT_EQ(game.server.Calls().size(), sent);
}

TEST_F(Mailbox, AFailedOrRefusedRequestPaysNothingAndKeepsTheList) {
    const std::string mail = Send(R"({"coin": 500})");
    const auto expectFailure = [&](std::string_view button) {
        Press(button);
        EXPECT_TRUE(Says("playfab_error"));
        Confirm();
        EXPECT_TRUE(PostBoxUI::HasNew());
        EXPECT_EQ(game.server.Wallet(player).coins, 0);
    };
    Press("Mail");
    game.server.FailRequest(1);
    expectFailure("Receive");
    // Collected on another device meanwhile.
    game.server.Desk().Database().Transact([&](auto& db) { return server::DeleteMail(db, {mail}); });
    expectFailure("Receive");

    User::PressBack();
    game.server.FailRequest(1);
    expectFailure("Mail");
    EXPECT_FALSE(User::Find("PostBoxUI"));
}

TEST(MailList, OnlyAnAnswerWithAListIsOne) {
    for (const char* answer : {"", "<html>", R"({"success": false})", R"({"result": {}})"}) {
        EXPECT_FALSE(PostData::ReadList(answer)) << answer;
    }
    EXPECT_EQ(PostData::ReadList(R"({"result": [null, {"item": {"coin": -5}}]})").value().at(0)._coin, 0);
}

// Two card entries of one skin are two rewards, and coins come where they were rolled.
TEST(BoxMail, KeepsItsRewardsInTheOrderRolledOneEach) {
    FrontEnd game;
    game.Create({});
    const Box_Data& box = *DataManager::GetBoxData("world_box");
    for (int roll = 0; roll < 50; ++roll) {
        Random::Seed(roll);
        const std::vector<RewardData> rolled = box.MakeRandomData();
        Random::Seed(roll);
        const Handover handed =
            Handovers::Handed(Handovers::Begin(HANDOVER_KIND::MAIL, std::to_string(roll), {}, box._id));
        EXPECT_EQ(Handovers::BoxRewards(handed), rolled) << roll;
        EXPECT_EQ(std::ssize(rolled), box._count);
    }
}

// A box left in the journal is booked at the next start, once the inventory is known: only the skin that the player
// did not own joins the club.
TEST(BoxMail, BookedAtStartPresentsOnlyWhatThePlayerDidNotOwn) {
    FrontEnd game;
    const std::string player = game.Create({.skins = {{"maid", 1, 0}, {"vq", 1, 0}}});
    const Booking box{
        .operation = Operation::Make(), .box = true, .rewards = {{"maid", 1}, {"", 50}, {"father", 1}, {"vq", 2}}};
    HandoverFile::Write({player, HANDOVER_KIND::MAIL, "mail", Operation::Make(), true, "", {box}});
    LaunchToFirstQuestion();
    AwaitLobby();
    EXPECT_EQ(game.server.Skin(player, "father")->cards, 1);
    EXPECT_EQ(game.server.Skin(player, "vq")->cards, 2);
    EXPECT_TRUE(UserManager::_skinNew["father"]);
    EXPECT_FALSE(UserManager::_skinNew["maid"] || UserManager::_skinNew["vq"]);
    std::vector<std::string> joined;
    for (int shown = 0; shown < 4 && User::CanClick("GetSkinUI/Ok"); ++shown) {
        for (const char* skin : {"maid", "vq", "father"}) {
            const std::string joins = StringManager::GetString("get_skin", StringManager::GetString(skin));
            if (std::ranges::count(User::ReadAll(), joins) > 0) joined.emplace_back(skin);
        }
        Press("GetSkinUI/Ok");
    }
    EXPECT_THAT(joined, testing::ElementsAre("father"));
}

// Under this seed the world box brings four cards of malek and two of maid, which are new, and five of shootdoll, which
// every new player has: only the first two join, in the order rolled.
TEST_F(Mailbox, ABoxPresentsTheSkinsThatItBrings) {
    constexpr uint64_t SEED = 6;
    const auto cards = [&](const char* skin) {
        return game.server.Skin(player, skin).value_or(server::OwnedSkin{}).cards;
    };
    ASSERT_TRUE(UserManager::GetUserSkinData("shootdoll"));
    const int shootdolls = cards("shootdoll");
    Send(R"({"box": "world_box"})");
    Press("Mail");
    // The box is rolled when the maker's answer comes, however many frames that takes: so the lobby's practice, which
    // draws on the same generator, is stopped, and the overlay keeps it so until then.
    MainScene::StopAndResetLobbyProcess(true, true);
    Random::Seed(SEED);
    Press("Receive");
    ASSERT_EQ(cards("malek"), 4);
    ASSERT_EQ(cards("maid"), 2);
    ASSERT_EQ(cards("shootdoll"), shootdolls + 5);
    Press("RandomBoxUI/Ok");
    User::PressBack();
    Settle();
    std::vector<std::string> joined;
    for (int shown = 0; shown < 4 && User::CanClick("GetSkinUI/Ok"); ++shown) {
        for (const char* skin : {"malek", "maid", "shootdoll"}) {
            const std::string joins = StringManager::GetString("get_skin", StringManager::GetString(skin));
            if (std::ranges::count(User::ReadAll(), joins) > 0) joined.emplace_back(skin);
        }
        Press("GetSkinUI/Ok");
    }
    EXPECT_THAT(joined, testing::ElementsAre("malek", "maid"));
}

}  // namespace
}  // namespace brimbo

/*
 * Loads profile entries as text, changes the player through play, shop and upgrades, and compares
 * what would be saved. UserManager keeps its state in static members, so the fixture initializes
 * it before each test, after the tables. Everything and Load are the two ends of a round trip:
 * what the one returns can be fed to the other. Within a test the calls build on one another, even
 * from row to row of a table of cases.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "support/log_capture.h"

namespace brimbo {
namespace {

using Entries = std::map<std::string, std::string>;

class Profile : public testing::Test {
protected:
    Profile() {
        DataManager::Initialize();
        UserManager::Initialize();
        UserManager::ServerClock([] { return 63'900'000'000; });
    }

    static Entries Everything() { return UserManager::GetKeyDic(WHOLE_PROFILE); }
    static void Load(const Entries& entries) {
        for (const auto& [key, value] : entries) UserManager::SetKeyValue(key, value);
    }
    /// "W" for a win and "L" for a loss, oldest first.
    static void Play(std::string_view results) {
        for (const char result : results) UserManager::AddGameResult(result == 'W', 0, 0);
    }

    // Written exactly as saving writes it, with the same field order and no spaces, since the
    // texts are compared whole. The lists in new and celeb_list are unsorted, and their order must
    // survive. So must the last digit of time, which has to be read as an integer: a double near
    // 6.4e17 holds only multiples of 128.
    const Entries veteran = {
        {"league", "1240"},
        {"skin1", "maid"},
        {"skin2", "vq"},
        {"celeb1", "3"},
        {"celeb2", "0"},
        {"celeb3", "1"},
        {"celeb4", "7"},
        {"staff", R"({"MOVE_SPEED":3,"STUN_DOWN":1})"},
        {"new", R"(["sonic","maid"])"},
        {"shop",
         R"({"time":638500000000000001,"free_gem":true,"item1":{"id":"maid","cnt":3,"se":true,"fin":false},)"
         R"("item2":{"id":"vq","cnt":4,"se":true,"fin":true},"item3":{"id":"nova","cnt":5,"se":false,"fin":false},)"
         R"("item4":{"id":"osvar","cnt":6,"se":false,"fin":false}})"},
        {"etc",
         R"({"no_ads":false,"review":true,"share":false,"init_coin":true,"hot_time_1":false,"hot_time_2":true,)"
         R"("hot_time_3":false,"celeb_list":[7,1,3],"t_play":31,"t_win":12,"m_point":9,"p_result":[true,false,)"
         R"(false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,true,)"
         R"(false],"session_code":63900000000,"reserve_reward":true})"}};
};

TEST_F(Profile, ANewPlayerSavesTheDefaults) {
    EXPECT_EQ(UserManager::GetKeyDic(true, true, true, true, false, true, false), (Entries{{"league", "0"},
                                                                                           {"skin1", "shootdoll"},
                                                                                           {"skin2", "brownie"},
                                                                                           {"celeb1", "1"},
                                                                                           {"celeb2", "0"},
                                                                                           {"celeb3", "0"},
                                                                                           {"celeb4", "0"},
                                                                                           {"new", "[]"}}));
    // The shop is not saved alone: asking for it brings etc along.
    EXPECT_THAT(UserManager::GetKeyDic({.shop = true}),
                testing::ElementsAre(testing::Key("etc"), testing::Key("shop")));
}

TEST_F(Profile, SavesExactlyWhatItLoaded) {
    Load(veteran);
    EXPECT_EQ(Everything(), veteran);
    EXPECT_EQ(UserManager::GetStaffLevel(STAFF_ATTRIBUTE::MOVE_SPEED), 3);
    EXPECT_EQ(UserManager::_shopSkin[2]->_skinID, "nova");
    EXPECT_TRUE(UserManager::HasCelebration(7) && UserManager::IsMountedCelebration(7) && UserManager::HasSkinNew());
}

TEST_F(Profile, AMalformedEntryIsLoggedAndChangesNothing) {
    Load(veteran);
    const LogCapture log;
    for (const char* key : {"staff", "shop", "new", "etc"}) {
        for (const char* value : {"{broken", "7", "null"}) UserManager::SetKeyValue(key, value);
    }
    // The first item lacks most of its fields, so the whole entry is refused, time included. After
    // four keys with three bad values each, this makes 13 log lines.
    UserManager::SetKeyValue("shop", R"({"time":1,"item1":{"id":"half"}})");
    Load({{"staff", ""}, {"new", ""}, {"unknown", "1"}});
    EXPECT_EQ(log.Count("malformed"), 13);
    EXPECT_EQ(Everything(), veteran);

    // Levels are merged into the present ones: FLYING is skipped and logged, DRIBBLE is added, and
    // levels that are not named stay.
    UserManager::SetKeyValue("staff", R"({"FLYING":2,"DRIBBLE":4})");
    EXPECT_TRUE(log.Has("FLYING"));
    EXPECT_EQ(Everything()["staff"], R"({"MOVE_SPEED":3,"STUN_DOWN":1,"DRIBBLE":4})");
}

TEST_F(Profile, ClearKeepsThePlayHistoryAndTheNewMarks) {
    Load(veteran);
    UserManager::SetCoin(COIN_TYPE::SPECIAL, 35);
    UserManager::Clear();
    EXPECT_EQ(UserManager::GetCoin(COIN_TYPE::SPECIAL) + UserManager::_matchPoint, 0);
    // A staff entry without levels is left out of the save and not written as an empty object.
    EXPECT_FALSE(UserManager::HasCelebration(7) || UserManager::_shopSkin[0] || Everything().contains("staff"));
    EXPECT_EQ(UserManager::_totalPlayCount, 31);
    EXPECT_TRUE(UserManager::HasSkinNew());
}

TEST_F(Profile, MatchPointsMoveBetweenLeagues) {
    struct Case {
        int before, change, after;
        bool up, down;
    };
    // The leagues part at 3 and 18 points, and points stay within 0 and 30. Going from 17 to 18
    // moves up and from 18 to 17 moves down, but 4 to 3 stays in the same league.
    const Case cases[] = {{2, 1, 3, true, false},   {17, 1, 18, true, false},  {30, 1, 30, false, false},
                          {3, -1, 2, false, true},  {18, -1, 17, false, true}, {4, -1, 3, false, false},
                          {0, -1, 0, false, false}, {3, 0, 3, false, false}};
    for (const Case& each : cases) {
        UserManager::_matchPoint = each.before;
        UserManager::_leagueUp = UserManager::_leagueDown = false;
        UserManager::AddGameResult(each.change > 0, 20, each.change);
        EXPECT_EQ(std::tie(UserManager::_matchPoint, UserManager::_leagueUp, UserManager::_leagueDown),
                  std::tie(each.after, each.up, each.down))
            << each.before << " by " << each.change;
    }
    // Eight rows of 20 league points each, whatever their change; the three rows with a positive
    // change were passed as wins.
    EXPECT_EQ(UserManager::_leaguePoint, 160);
    EXPECT_EQ(UserManager::_totalWinCount, 3);
}

TEST_F(Profile, TheHistoryDecidesTheOpponent) {
    struct Step {
        const char* results;
        MATCH_LEVEL level;
        bool ai;
    };
    using enum MATCH_LEVEL;
    // Each row plays on from the last. The level rises at ten wins in ten games, holds at ten wins
    // in twenty, and falls with the next loss, which also brings the AI back.
    const Step career[] = {{"", LOW, true},         {"W", LOW, true},     {"W", LOW, false},
                           {"WWWWWWW", LOW, false}, {"W", MIDDLE, false}, {"LLLLLLLLLL", MIDDLE, false},
                           {"L", LOW, true}};
    for (const Step& step : career) {
        Play(step.results);
        EXPECT_EQ(UserManager::GetMatchingLevel(), step.level) << UserManager::_totalPlayCount;
        EXPECT_EQ(UserManager::GetMatchingAI(), step.ai) << UserManager::_totalPlayCount;
    }
    // The best league overrides the history, which by itself gave a low level and an AI.
    UserManager::_currentMatchLeague = MATCH_LEAGUE::BEST;
    EXPECT_EQ(UserManager::GetMatchingLevel(), BEST);
    EXPECT_FALSE(UserManager::GetMatchingAI() || UserManager::GetEnableAI());
}

TEST_F(Profile, ASkinIsReadyWithEnoughCardsBelowItsTopLevel) {
    // Level 20 is the top: 999 cards fill its rate, yet no upgrade is reported.
    UserManager::AddUserSkinData({"vq", 20, 999});
    UserManager::SetUserSkinCount("maid", DataManager::GetUpgradeCount(1) - 1);
    EXPECT_EQ(UserManager::GetUserSkinData("vq")->GetLevelRate(), 1);
    EXPECT_LT(UserManager::GetUserSkinData("maid")->GetLevelRate(), 1);
    EXPECT_FALSE(UserManager::HasSkinUpgrade());
    UserManager::GetUserSkinData("maid")->AddCount(1);
    EXPECT_TRUE(UserManager::HasSkinUpgrade());
}

TEST_F(Profile, DailyOffersNameDifferentSkinsAsFarAsTheCatalogueGoes) {
    Load(veteran);
    for (const char* id : {"a", "b", "c"}) DataManager::AddSkinData({id});
    UserManager::ResetShopSkin();

    std::set<std::string> offered;
    for (int slot = 0; slot < 3; ++slot) offered.insert(UserManager::_shopSkin[slot]->_skinID);
    EXPECT_EQ(offered.size(), 3u);
    // Three skins for four slots: the last stays empty and counts as finished.
    EXPECT_EQ(UserManager::_shopSkin[3], nullptr);
    EXPECT_EQ(UserManager::_shopSkinFinished, (std::array{false, false, false, true}));
    EXPECT_FALSE(UserManager::_shopFreeGem || UserManager::_shopSkinSecond[0]);

    // The slot left unfinished here is the empty one, and it is no news. Then _noAds alone turns
    // the answer, with nothing else changed.
    UserManager::_shopSkinFinished = {true, true, true, false};
    EXPECT_FALSE(UserManager::HasShopNew());
    UserManager::_noAds = true;
    EXPECT_TRUE(UserManager::HasShopNew());
}

}  // namespace
}  // namespace brimbo

/*
 * Checks how the data tables are read, what they do with damaged rows and files, and whether the
 * shipped rows suit the rules that use them. Tests on the Tables fixture first put encoded texts
 * in the place of shipped files, then call DataManager::Initialize, then ask through DataManager's
 * static getters. Tests on ShippedTables put nothing and read the real rows. Both fixtures capture
 * the log, because a bad row or file is reported there and does not stop the load.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/files/game_security.h"
#include "foundation/tables/data_manager.h"
#include "foundation/util/util.h"
#include "protocol/rooms/match_length.h"
#include "support/log_capture.h"
#include "test_assets.h"

namespace brimbo {
namespace {

using testing::ElementsAre;

class Tables : public testing::Test {
protected:
    // Wraps the rows in one root element and encodes them, so that a test can write plain XML and
    // still go through the decoding that the loader does.
    static std::string Encoded(std::string_view rows) {
        std::string line;
        GameSecurity::Encoder().Converter(fmt::format("<table>{}</table>", rows), line);
        return line;
    }
    void Put(std::string_view table, std::string_view rows) {
        assets.Put(fmt::format("EncryData/{}.txt", table), Encoded(rows));
    }

    TestAssets assets;
    LogCapture log;
};

TEST_F(Tables, TurnTheirTextsIntoKinds) {
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up would
    // give 3 for the first.
    Put("etc", R"(<r name="fee" value="2.5" max="3.5" />)");
    Put("item", R"(<r id="2003" type="buff" name="aim" /><r id="1004" type="Buff" name="pan" />)");
    // Id 2 comes twice and the later row wins, so its cost is 9, not 7. It still comes first in
    // the list, ahead of id 1, so the order is that of the file and not of the ids. A row without
    // a type costs SPECIAL coins.
    Put("celebration", R"(<r id="2" cost="7" /><r id="1" type="coin" /><r id="2" cost="9" />)");
    DataManager::Initialize();

    EXPECT_EQ(DataManager::GetEtcData("fee").GetIntValue(), 2);
    EXPECT_EQ(DataManager::GetEtcData("fee").GetIntMax(), 4);
    EXPECT_EQ(DataManager::GetItemDataByID(2003)->_buffType, BUFF_TYPE::PRECISION_SHOOT);
    EXPECT_EQ(DataManager::GetItemDataByName("pan")->_buffType, BUFF_TYPE::NONE);
    EXPECT_EQ(DataManager::GetItemDataByName("pan")->_type, ITEM_TYPE::WEAPON);
    EXPECT_EQ(DataManager::GetCelebrationCost(1)->_type, COIN_TYPE::DEFAULT);
    EXPECT_EQ(DataManager::GetCelebrationCost(2)->_type, COIN_TYPE::SPECIAL);
    EXPECT_EQ(DataManager::GetCelebrationCost(2)->_value, 9);
    EXPECT_EQ(DataManager::GetCelebration().begin()->first, 2);
}

TEST_F(Tables, ABadRowIsNamedAndTheRestLoad) {
    // Here the first of two equal names wins, so Run keeps speed 1, unlike the celebration rows
    // above. The unreadable time in Dash is logged and does not keep Jump, which follows it, from
    // loading.
    Put("control",
        R"(<r name="Run" speed="1" /><r name="Run" speed="2" /><r name="Dash" time="x" /><r name="Jump" />)");
    // Neither the unknown id nor the empty one makes an attribute, which leaves dribble as the
    // only entry in the list.
    Put("staff", R"(<g name="coach"><k id="flying" /><k id="" /><k id="dribble"><p lv="0" value="5" /></k></g>)");
    DataManager::Initialize();

    EXPECT_TRUE(log.Has(R"(Table "control": row "Run" is there twice)"));
    EXPECT_TRUE(log.Has(R"(Table "control": time="x")"));
    EXPECT_TRUE(log.Has(R"(Table "staff": there is no kind "flying")"));
    EXPECT_EQ(DataManager::GetControlData("Run")->_speed, 1);
    EXPECT_NE(DataManager::GetControlData("Jump"), nullptr);
    EXPECT_EQ(DataManager::GetStaffList().at(0)._attributeList.size(), 1u);
    EXPECT_EQ(DataManager::GetStaffAttributeData(STAFF_ATTRIBUTE::DRIBBLE)->_cost.at(0)._value, 5);
}

TEST_F(Tables, ADamagedTableStaysEmptyAndTheNextOneLoads) {
    std::string line = Encoded(R"(<r name="win_goal_count" value="5" />)");
    char& inChecksum = line[12];
    // The new letter differs from the old one whatever that was, so the line is surely changed
    // while its length and its alphabet stay the same. The load then fails on the content and not
    // on the form.
    inChecksum = inChecksum == 'A' ? 'B' : 'A';
    assets.Put("EncryData/etc.txt", line);
    // A space and an exclamation mark are outside the Base64 alphabet, so this table fails in
    // another way than the one above.
    assets.Put("EncryData/upgrade.txt", "not Base64!");
    DataManager::Initialize();

    EXPECT_TRUE(log.Has("encryption data failure"));
    // The getters differ on a missing row: GetEtcData throws with the name in its message, while
    // GetUpgradeCost answers -1.
    EXPECT_THAT([] { DataManager::GetEtcData("win_goal_count"); },
                testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("win_goal_count")));
    EXPECT_EQ(DataManager::GetUpgradeCost(1), -1);
    // The test puts no box table, so this row shows that two failed tables do not stop the others.
    EXPECT_NE(DataManager::GetBoxData("world_box"), nullptr);
}

TEST_F(Tables, DrawsFollowTheWeights) {
    std::set<int> drawn;
    // Indexes 0 and 2 weigh nothing and must not be drawn. Index 3 has a chance of 1 in 6, so 200
    // draws miss it with a probability of about (5/6)^200, which is next to nothing.
    for (int i = 0; i < 200; ++i) drawn.insert(DataManager::RandomCalculator(std::array{0, 5, 0, 1}));
    EXPECT_THAT(drawn, ElementsAre(1, 3));
    // With no weight at all there is nothing to choose by, and the answer is index 0.
    EXPECT_EQ(DataManager::RandomCalculator(std::array{0, 0}), 0);
    EXPECT_EQ(DataManager::GetRandomItemData(), nullptr);
}

TEST_F(Tables, BoxesRollWithinTheirRangesAndPayCoinsWithoutACatalogue) {
    DataManager::Initialize();
    // A count of 300 makes it all but certain that one roll shows every possible outcome, so the
    // sets below can be compared exactly.
    const Box_Data box{._count = 300, ._start = 2, ._end = 3, ._coinStart = 95, ._coinEnd = 120, ._coinRate = 0};
    const auto roll = [&] {
        std::set<std::string> entries;
        // Id and amount are joined into one text: a skin gives "maid2", while coins have no id and
        // give the bare number.
        for (const RewardData& each : box.MakeRandomData()) entries.insert(each._skinID + std::to_string(each._count));
        return entries;
    };
    // Coins come in tens with both ends included. The lower end is cut down to a ten, so 95 allows
    // 90. The set sorts texts, which puts "90" after "120".
    EXPECT_THAT(roll(), ElementsAre("100", "110", "120", "90"));
    DataManager::AddSkinData({"maid"});
    DataManager::AddSkinData({"vq"});
    // Once there are skins to give, a coin rate of 0 yields no coins, and the amounts run from
    // _start to _end, both included.
    EXPECT_THAT(roll(), ElementsAre("maid2", "maid3", "vq2", "vq3"));
}

TEST_F(Tables, ForbiddenWordsMatchInsideNames) {
    // The double space and the CRLF matter. An empty word would match inside every name, and a
    // word that kept its carriage return would not match "ohheck1". The last check also shows that
    // case counts.
    assets.Put("Data/badwords.txt", "darn  heck\r\nblast\n");
    DataManager::Initialize();
    EXPECT_TRUE(DataManager::CheckBadWords("ohheck1"));
    EXPECT_TRUE(DataManager::CheckBadWords("blast"));
    EXPECT_FALSE(DataManager::CheckBadWords("Darn it"));
}

TEST(SkinData, StatsGrowWithTheLevelUnlessTheyAreZero) {
    Skin_Data skin;
    // The text gives no tackle, so the TACKLE check below covers a stat that was not set.
    skin.SetData(R"({"shoot": 12, "dash": 30, "female": 1, "skill": 40})");
    EXPECT_EQ(skin._gender, GENDER::FEMALE);
    EXPECT_EQ(skin._skillCost, 40);
    EXPECT_FLOAT_EQ(skin.GetStatsRate(SKIN_STATS::SHOOT, 5), 0.3f);
    EXPECT_FLOAT_EQ(skin.GetStatsRate(SKIN_STATS::DASH, 11), 1.5f);
    EXPECT_EQ(skin.GetStatsValue(SKIN_STATS::TACKLE, 9), 10);
    EXPECT_EQ(skin.GetSPValue(0), 0);
    EXPECT_EQ(skin.GetSPValue(4), 100);
}

// What the rules and the screens take for granted about the shipped rows.
class ShippedTables : public testing::Test {
protected:
    // Members are built before this body runs, so the log is already being captured when the
    // tables load.
    ShippedTables() { DataManager::Initialize(); }

    LogCapture log;
};

TEST_F(ShippedTables, HoldEveryRowThatTheGameReads) {
    // Row faults begin with "Table " and a file that does not decode logs "failure", so these two
    // words cover both kinds of report.
    EXPECT_FALSE(log.Has("Table ") || log.Has("failure"));
    for (const char* name : {"default_game_time", "invincibility", "celebration_time", "win_goal_count", "bronze_fee",
                             "silver_fee", "gold_fee", "default_coin", "share_reward", "shop_free_gem", "card_cost",
                             "card_discount", "shop_card_count", "nickname_cost"}) {
        // GetEtcData throws for a name it does not have, which makes this a check that the row is
        // there.
        EXPECT_NO_THROW(DataManager::GetEtcData(name));
    }
    for (const char* name :
         {"Run",       "Dash",     "Tackle",   "Punch",     "Sliding",        "JumpKick", "BallPower", "JumpDash",
          "IronFly",   "ShootLow", "ShootMid", "ShootHigh", "AcrobaticShoot", "ShootMax", "Jump",      "Levitation",
          "ForcePush", "StepOver", "Tornado",  "ThrowItem", "ThrowSkill",     "Dribble"}) {
        EXPECT_NE(DataManager::GetControlData(name), nullptr) << name;
    }
    for (const int id : {1004, 2001, 2002, 2003, 2004}) EXPECT_NE(DataManager::GetItemDataByID(id), nullptr) << id;
    for (int id = 1; id <= 7; ++id) EXPECT_NE(DataManager::GetCelebration(id), nullptr) << id;
    EXPECT_TRUE(DataManager::GetItemDataByName("frypan") && DataManager::GetBoxData("super_box"));
}

// The room server gives a match no longer than it can last, so a longer one would lose its players before its end.
TEST_F(ShippedTables, HoldTheMatchToTheLengthThatTheRoomServerAllowsIt) {
    EXPECT_EQ(DataManager::GetEtcData("default_game_time").GetIntValue(), MatchLength::GAME_SECONDS);
}

TEST_F(ShippedTables, EveryStepUpHasAPrice) {
    for (int level = 1; level < 20; ++level) {
        // The smaller of the two is at least 1 only if both are, so a missing row, which answers
        // -1, fails as well. Level 20 is the top and has no price.
        EXPECT_GE(std::min(DataManager::GetUpgradeCount(level), DataManager::GetUpgradeCost(level)), 1) << level;
    }
    EXPECT_EQ(DataManager::GetUpgradeCount(20), -1);
    for (const STAFF_ATTRIBUTE type : Util::EnumValues<STAFF_ATTRIBUTE>()) {
        const StaffAttributeData* staff = DataManager::GetStaffAttributeData(type);
        ASSERT_NE(staff, nullptr) << EnumName(type);
        // Prices are held by the level one starts from: with a _maxLevel of 3, the levels 0, 1 and
        // 2 need one.
        for (int level = 0; level < staff->_maxLevel; ++level)
            EXPECT_TRUE(staff->_cost.contains(level)) << EnumName(type);
    }
}

TEST_F(ShippedTables, KeepWithinWhatTheRulesCanHandle) {
    const Control_Data& jump = *DataManager::GetControlData("Jump");
    // The larger of the two is below zero only if both are.
    EXPECT_LT(std::max(jump._deceleration, jump._value1), 0) << "a jump has to come down";
    EXPECT_LE(DataManager::GetEtcData("celebration_time")._value, 9) << "the ball resets play after 10 seconds";
    EXPECT_GE(RoundToInt(DataManager::GetStaffAttributeData(STAFF_ATTRIBUTE::LOBBY_BONUS)->_upValue), 1);
    for (const char* name : {"hot_time_1", "hot_time_2", "hot_time_3"}) {
        const Etc_Data& window = DataManager::GetEtcData(name);
        // A window may touch 9 but not cross it: 6 to 9 and 9 to 12 pass, 8 to 10 fails.
        EXPECT_FALSE(window._min < 9 && window._max > 9) << name << " would pay on both sides of the day's reset";
    }
    for (int id = 1; id <= 10; ++id) {
        const Shop_Data* pack = DataManager::GetShopDataByID(id);
        // Gaps in the ids are allowed, so a missing pack passes.
        EXPECT_TRUE(!pack || pack->_coinType == COIN_TYPE::DEFAULT) << "buying any pack pays coins";
    }
}

TEST_F(ShippedTables, RandomNicknamesAreAcceptable) {
    for (int i = 0; i < 300; ++i) {
        const std::string name = DataManager::GetRandomNickname();
        // The names are random, so a rule is checked on many of them. ASSERT stops at the first
        // bad one.
        ASSERT_THAT(name, testing::MatchesRegex("[A-Z][a-zA-Z ]+ [0-9a-f]+"));
        ASSERT_LE(name.size(), 17u);
        ASSERT_FALSE(DataManager::CheckBadWords(name)) << name;
    }
}

}  // namespace
}  // namespace brimbo

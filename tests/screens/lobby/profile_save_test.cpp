// A save of the profile after another game on the account saved: each keeps what it changed.
#include "screens/lobby/lobby_fixture.h"
#include "services/requests.h"

namespace brimbo {
namespace {

using ProfileSave = LobbyFixture;
using testing::HasSubstr;

TEST_F(ProfileSave, KeepsWhatThisGameChangedAndWhatTheOtherSaved) {
    Enter();
    std::string etc = Saved("etc");
    etc.replace(etc.find(R"("celeb_list":[1])"), 16, R"("celeb_list":[1,3])");
    game.server.UserData(me, {{"etc", etc}, {"league", "900"}});

    UserManager::_shareSNS = true;
    UserManager::MySkinID("maid");
    BackendStep::Run(Requests::Save({.skin = true, .etc = true}));
    Settle();
    EXPECT_THAT(Saved("etc"), HasSubstr(R"("share":true)"));
    EXPECT_THAT(Saved("etc"), HasSubstr(R"("celeb_list":[1,3])"));
    EXPECT_EQ(Saved("skin1"), "maid");
    EXPECT_EQ(Saved("league"), "900");
    EXPECT_TRUE(UserManager::HasCelebration(3));
    EXPECT_EQ(UserManager::_leaguePoint, 900);
    EXPECT_EQ(UserManager::MySkinID(), "maid");
}

}  // namespace
}  // namespace brimbo

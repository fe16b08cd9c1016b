#include <gmock/gmock.h>

#include "base/file.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "online/outside/stand_ins.h"
#include "scenario/frames.h"
#include "scenario/user.h"
#include "services/platform/platform_adbrix.h"
#include "services/platform/platform_manager.h"
#include "services/platform/plugin.h"
#include "services/platform/stand_in_panels.h"
#include "support/answers.h"
#include "support/log_capture.h"

namespace brimbo {
namespace {

using enum OUTSIDE_FAULT;
using testing::ElementsAre;
using testing::Pair;

struct Platforms : testing::Test {
    Platforms() { RunFrames(3); }

    // Declared before the sandbox, so the capture exists when the game starts and is destroyed
    // after it.
    LogCapture log;
    StartedSandbox game;
    Answers<bool> answers;
    Answers<std::pair<bool, std::string>> signIns;
};

TEST_F(Platforms, ARewardedAdAnswersOnceAndTrueOnlyWhenWatchedToItsEnd) {
    struct Case {
        std::vector<OUTSIDE_FAULT> faults;
        bool skip;
        bool rewarded;
    };
    // The rows run in one game, so their order matters: what one row does to the loaded ads is
    // what the next one finds.
    const Case cases[] = {
        {{}, false, true},
        {{}, true, false},
        {{PLACEMENT_AD_SHOW}, false, false},
        {{PLACEMENT_AD_UNKNOWN_RESULT}, false, false},
        {{PLACEMENT_AD_NOT_READY}, true, false},
        {{PLACEMENT_AD_NOT_READY, VIDEO_AD_SHOW}, false, false},
        {{PLACEMENT_AD_NOT_READY}, false, true},  // so the second network reloaded after both mishaps
        {{PLACEMENT_AD_NOT_READY, VIDEO_AD_NOT_READY}, false, false},
    };
    for (const Case& each : cases) {
        for (const OUTSIDE_FAULT fault : each.faults) StandIns::Fail(fault);
        PlatformManager::ShowRewardAds(answers.Callback());
        if (each.skip) User::Click("AdPanel/Skip");
        // One second longer than the ad, so an ad that was not skipped reaches its end. After a
        // skip the same wait would bring out a second answer, which the single expected element
        // forbids.
        RunSeconds(AdPanel::REWARDED_SECONDS + 1);
        EXPECT_THAT(answers.Take(), ElementsAre(each.rewarded)) << "case " << &each - cases;
        EXPECT_FALSE(User::Find("AdPanel"));
        for (const OUTSIDE_FAULT fault : each.faults) StandIns::Fail(fault, false);
    }
}

TEST_F(Platforms, AnInterstitialShowsOncePerRequestAboveWhateverTheGameDoesNext) {
    PlatformGoogleAds& ads = PlatformManager::GoogleAds();
    ads.Show();
    EXPECT_FALSE(User::Find("AdPanel"));

    ads.Request();
    ads.Show();
    PopupManager::EnableLoadingUI();
    Template::Define("Scene/Next", "{}");
    Scenes::Load("Next");
    RunFrames(2);
    PopupManager::ResetAll();
    PopupManager::OkPopUp("Beneath the ad", answers.Callback());
    RunFrames(1);
    EXPECT_TRUE(User::CanClick("AdPanel/Skip"));
    // The ad on top takes the back key: Back reports that it did something, the popup beneath gets
    // no answer, and the panel is gone afterwards. Another Show without a new Request then brings
    // up nothing.
    EXPECT_TRUE(PopupManager::Back());
    EXPECT_THAT(answers.Take(), ElementsAre());
    ads.Show();
    EXPECT_FALSE(User::Find("AdPanel"));
}

TEST_F(Platforms, TheGameServiceKeepsItsIdAndTheBestScore) {
    StandIns::Fail(GAME_SERVICE);
    PlatformManager::SocialLogin(signIns.Callback());
    PlatformManager::ShowLeaderboard();
    RunFrames(1);
    EXPECT_THAT(signIns.Take(), ElementsAre(Pair(false, "")));
    EXPECT_FALSE(User::Find("LeaderboardPanel"));

    StandIns::Fail(GAME_SERVICE, false);
    // Dropped, not kept for later: the board reads 1,200 at the end, where a kept 9000 would have
    // won as the best score.
    PlatformManager::SendLeaderboard(9000);  // not signed in
    PlatformManager::ShowLeaderboard();
    RunFrames(1);
    User::Click("LeaderboardPanel/Close");
    // The leaderboard has already signed the player in, so this call needs no callback; the test
    // just reads the stored id after it.
    PlatformManager::SocialLogin(nullptr);
    const std::string id = PlatformManager::_devicePlatformID;
    EXPECT_GE(id.size(), 32) << "the id is stored also when the leaderboard did the signing in";

    PlatformManager::SendLeaderboard(1200);
    // A lower score after a higher one, to tell the best score from the latest. Signing out and in
    // again must change neither the score nor the id.
    PlatformManager::SendLeaderboard(300);
    PlatformManager::SocialLogout();
    PlatformManager::SocialLogin(signIns.Callback());
    RunFrames(1);
    EXPECT_THAT(signIns.Take(), ElementsAre(Pair(true, id)));
    PlatformManager::ShowLeaderboard();
    EXPECT_EQ(User::Read("LeaderboardPanel/Score"), "1,200");
    EXPECT_FALSE(log.Has(id));
}

TEST_F(Platforms, ASecretThatCannotBeReadIsNotReplaced) {
    const std::filesystem::path secret = Device::Info().folder / "game-service.secret";
    // Unreadable even for root, and yet a write could replace it.
    std::filesystem::create_symlink(".", secret);
    PlatformManager::SocialLogin(signIns.Callback());
    RunFrames(1);
    EXPECT_THAT(signIns.Take(), ElementsAre(Pair(false, "")));
    // is_symlink looks at the link itself and does not follow it, so it turns false as soon as an
    // ordinary file has taken the link's place.
    EXPECT_TRUE(std::filesystem::is_symlink(secret));
}

// One changed digit would be another player's id, and a guest account made with it would hide the real one.
TEST_F(Platforms, ADamagedSecretLeavesItsCopyAndWhenBothAreDamagedIsNotReplaced) {
    const std::filesystem::path folder = Device::Info().folder;
    const std::string id = StandIns::KeptSecret("game-service.secret").value();
    // Changes one character to a different one, '0' to '1' and anything else to '0', and returns
    // the text as it now stands in the file. The length stays the same, so a check of the size
    // alone would not notice.
    const auto damage = [&](const char* name) {
        std::string kept = File::Read(folder / name).value();
        kept[3] = kept[3] == '0' ? '1' : '0';
        File::Write(folder / name, kept);
        return kept;
    };
    damage("game-service.secret");
    EXPECT_EQ(StandIns::KeptSecret("game-service.secret"), id);
    // The main file was damaged before and now its copy is too, yet the id still comes back. The
    // reading in between must therefore have mended the main file from the copy.
    damage("game-service.secret.copy");
    EXPECT_EQ(StandIns::KeptSecret("game-service.secret"), id);
    const std::string damaged = damage("game-service.secret");
    damage("game-service.secret.copy");
    PlatformManager::SocialLogin(signIns.Callback());
    RunFrames(1);
    EXPECT_THAT(signIns.Take(), ElementsAre(Pair(false, "")));
    // The damaged text is still there, so the failed sign-in wrote no new secret over it.
    EXPECT_EQ(File::Read(folder / "game-service.secret"), damaged);
}

TEST_F(Platforms, TheSocialNetworkGivesALastingTokenAndNeverLogsIt) {
    PlatformFacebook& social = PlatformManager::Facebook();
    const auto login = [&] {
        social.Login(answers.Callback());
        RunFrames(1);
        return answers.Take();
    };
    for (const OUTSIDE_FAULT fault : {SOCIAL_ERROR, SOCIAL_CANCEL}) {
        StandIns::Fail(fault);
        EXPECT_EQ(login(), FALSE_ONCE);
        StandIns::Fail(fault, false);
    }
    EXPECT_EQ(login(), TRUE_ONCE);
    const std::string token = social.GetAccountID();
    social.Logout();
    EXPECT_EQ(social.GetAccountID(), "");
    EXPECT_EQ(login(), TRUE_ONCE);
    // Logging out empties the account id, but the next login has to bring back the same token,
    // since it is what identifies the player's link.
    EXPECT_EQ(social.GetAccountID(), token);
    EXPECT_FALSE(log.Has(token));
}

TEST_F(Platforms, MarketingEventsBecomeLinesOfABoundedLog) {
    // The first round runs with push failing and the second without. As each line below must
    // appear exactly once, the failed round may not log a success, and it may not stop the second
    // from working either.
    StandIns::Fail(PUSH);
    PlatformManager::Firebase().Initialize();
    PlatformManager::Firebase().Enable(true);
    StandIns::Fail(PUSH, false);
    PlatformManager::Firebase().Initialize();
    PlatformManager::Firebase().Enable(true);
    PlatformAdbrix::SetUserInfo("A1");
    PlatformAdbrix::ShowNoticePopup();
    Device::Paused().Raise(true);
    PlatformManager::Analytics().PushEvent(ANALYTICS_EVENT::SKIN_BUY, "maid");
    PlatformManager::Analytics().PushEvent(static_cast<ANALYTICS_EVENT>(3));
    RunFrames(1);
    for (const char* line : {"push: subscribed to eng", "live-ops: push token registered",
                             "live-ops: user QTE=", "live-ops: popups of notice", "live-ops: session ended",
                             "analytics: ", "item_acquired currency=soft context=shop_skin amount=1 item=maid"}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }

    // 2000 names of 200 characters are at least 400,000 bytes, well over the 250,000 allowed for
    // both files together, so older lines have to be thrown away.
    for (int i = 0; i < 2000; ++i) PlatformManager::Analytics().GameEnd(std::string(200, 'x'));
    uintmax_t bytes = 0;
    // file_size throws for a missing file, so this also demands that the log has been rotated at
    // least once.
    for (const char* name : {"outside.log", "outside.log.old"}) bytes += file_size(Device::Info().folder / name);
    EXPECT_LT(bytes, 250'000);
}

TEST(PlatformsOffMobile, HaveNoGameServiceAndNoCountry) {
    SandboxOptions options;
    // The platform has to be set before the sandbox starts, which is why this test builds its own
    // game and does not use the fixture.
    options.settings.device = {.platform = Platform::EDITOR, .locale = {.country = "DE"}};
    const StartedSandbox game(options);
    Answers<std::pair<bool, std::string>> answers;
    PlatformManager::SocialLogin(answers.Callback());
    PlatformManager::Nuvel().CheckBan("A1", answers.Callback());
    // No frame has run since the calls, so both answers came at once: the sign-in fails, while the
    // ban check lets the player pass. The country is US although the locale says DE.
    EXPECT_THAT(answers.Take(), ElementsAre(Pair(false, ""), Pair(true, "")));
    EXPECT_EQ(Plugin::GetCountryCode(), "US");
}

}  // namespace
}  // namespace brimbo

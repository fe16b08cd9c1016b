#include "engine/scene/scenes.h"
#include "foundation/profile/user_manager.h"
#include "online/outside/stand_ins.h"
#include "scenario/frames.h"
#include "scenario/gallery/picture_sets.h"
#include "scenario/online_sandbox.h"
#include "scenario/user.h"
#include "services/platform/platform_manager.h"

namespace brimbo {
namespace {

void Open(const char* scene) {
    Scenes::Load(scene);
    RunFrames(2);
}

void TakeStandIns(const Gallery& gallery) {
    PlatformManager::ShowRewardAds(nullptr);
    gallery.Shoot("ad_rewarded");
    User::Click("AdPanel/Skip");

    UserManager::SetNickName("Rocket Panda");
    PlatformManager::SocialLogin([](bool, const std::string&) {
        PlatformManager::SendLeaderboard(12400);
        PlatformManager::ShowLeaderboard();
    });
    gallery.Shoot("leaderboard");
    User::Click("LeaderboardPanel/Close");
}

void TakeDemos(const Gallery& gallery) {
    Open("KuvUtilSample");
    User::Click("NotiPopup/BtnYes");
    gallery.Shoot("demo_cipher");
    User::Click("TwoButtonPopup/BtnYes");
    AwaitAnswers();
    gallery.Shoot("demo_cipher_answer");

    Open("kuvsample");
    gallery.Shoot("demo_permission");
    StandIns::Fail(OUTSIDE_FAULT::PERMISSIONS);
    User::Click("btnRequest");
    gallery.Shoot("demo_permission_denied");
}

}  // namespace

void TakeServicePictures(const Gallery& gallery) {
    const OnlineSandbox online(gallery.sandbox);
    TakeStandIns(gallery);
    TakeDemos(gallery);
}

}  // namespace brimbo

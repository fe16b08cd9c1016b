/*
 * Starts the wrappers of the outside services and offers the calls that involve several of them or
 * the platform's game service. Rewarded videos are tried on one network and then the other.
 * Signing in, scores and the leaderboard go to the game service, whose user id, when present,
 * means that the player is signed in.
 */
#include "services/platform/platform_manager.h"

#include "engine/os/device.h"
#include "online/outside/outside.h"
#include "services/answer.h"
#include "services/platform/platform_adbrix.h"

namespace brimbo {
namespace {

GameServiceSdk& GameService() {
    return *Outside().gameService;
}

}  // namespace

void PlatformManager::Initialize() {
    AdoptOrCreate("PlatformManager");
}

void PlatformManager::OnStart() {
    Log::Debug("Platform Start");
    _facebook.Initialize();
    _orvoAds.Initialize();
    _googleAds.Initialize();
    _mintegral.Initialize();
    _nuvel.Initialize();
    PlatformAdbrix::Initialize();
    GameService().Activate(true);
}

void PlatformManager::ShowRewardAds(PlatformCallback callback) {
    // The second network is asked only if the first returns false, and the answer here is given
    // only if both do. The callback is copied into each call, because moving it into the first
    // would leave nothing for the second.
    if (!_orvoAds.ShowRewardedAd(callback) && !_mintegral.ShowAds(callback)) Answer(callback, false);
}

void PlatformManager::ReloadRewardAds() {
    _mintegral.LoadAds();
}

void PlatformManager::SocialLogin(PlatformResultCallback callback) {
    if (!Device::IsMobile()) return Answer(callback, false, "");
    if (GameService().UserId()) return AnswerSignedIn(callback);
    Log::Debug("social login start");
    // The callback is captured by value, since the sign-in may finish after this function has
    // returned.
    GameService().Authenticate([callback](bool success) {
        Log::Debug("social login {}", success ? "success" : "failure");
        if (success) return AnswerSignedIn(callback);
        Answer(callback, false, "");
    });
}

// The id is kept here too when the sign-in came from ShowLeaderboard.
void PlatformManager::AnswerSignedIn(const PlatformResultCallback& callback) {
    // The id is stored before the answer, so the callback can already read _devicePlatformID.
    _devicePlatformID = GameService().UserId().value_or("");
    Answer(callback, true, _devicePlatformID);
}

void PlatformManager::SocialLogout() {
    if (Device::IsMobile() && GameService().UserId()) GameService().SignOut();
}

void PlatformManager::SendLeaderboard(int score) {
    if (GameService().UserId()) GameService().ReportScore(Device::ServiceId("leaderboard"), score);
}

void PlatformManager::ShowLeaderboard() {
    if (!Device::IsMobile()) return;
    if (GameService().UserId()) return GameService().ShowLeaderboard();
    // When this sign-in fails, nothing opens and no one is told. When it succeeds,
    // _devicePlatformID stays as it was until SocialLogin runs.
    GameService().Authenticate([](bool success) {
        if (success) GameService().ShowLeaderboard();
    });
}

}  // namespace brimbo

/*
 * Wraps two networks for rewarded videos and one for full-screen ads. The rewarded wrappers store
 * the caller's callback, show a video if one is ready, and answer later from the SDK's events.
 * After either answer they have PlatformManager load the next video. The full-screen ad is
 * requested first and shown by a separate call, with no answer.
 */
#include "services/platform/platform_ads.h"

#include "engine/os/device.h"
#include "online/outside/outside.h"
#include "services/answer.h"
#include "services/platform/platform_manager.h"

namespace brimbo {
namespace {

constexpr const char* REWARDED_PLACEMENT = "rewardedVideo";

// The returned function keeps the bare pointer, so `name` must outlive it; string literals do.
std::function<void(const std::string&)> LogEvent(const char* name) {
    return [name](const std::string& detail) { Log::Debug("{}: {}", name, detail); };
}

}  // namespace

void PlatformOrvoAds::Initialize() {
    Outside().placementAds->DebugMode(_isTest);
    Outside().placementAds->Initialize(Device::ServiceId("placement_ads_game"), _isTest);
}

bool PlatformOrvoAds::ShowRewardedAd(PlatformCallback callback) {
    _callback = std::move(callback);
    if (!Outside().placementAds->IsReady(REWARDED_PLACEMENT)) {
        Log::Debug("not ready");
        return false;
    }
    // The SDK holds `this` until the ad ends, so the wrapper must live that long; PlatformManager
    // keeps it as a static member.
    Outside().placementAds->Show(REWARDED_PLACEMENT, [this](AD_RESULT result) { HandleResult(result); });
    return true;
}

// Even a result that is unknown here is answered, or the screen that asked would wait for ever.
void PlatformOrvoAds::HandleResult(AD_RESULT result) {
    // The switch serves the log alone. The answer comes after it, and is true for FINISHED and
    // false for anything else.
    switch (result) {
        case AD_RESULT::FAILED: Log::Error("The ad failed to be shown."); break;
        case AD_RESULT::SKIPPED: Log::Debug("The ad was skipped before reaching the end."); break;
        case AD_RESULT::FINISHED: Log::Debug("The ad was successfully shown."); break;
    }
    AnswerOnce(_callback, result == AD_RESULT::FINISHED);
    // This loads a video of the other network, the one that is asked when this one has none ready.
    PlatformManager::ReloadRewardAds();
}

void PlatformMintegral::Initialize() {
    _appID = Device::ServiceId("video_ads_app");
    _adUnitID = Device::ServiceId("video_ads_unit");
    _apiKey = Device::ServiceId("video_ads_key");
    Outside().videoAds->Initialize(_appID, _apiKey);
    // The handlers are in place before LoadAds makes the first request, so its events are not
    // missed. LoadAds also needs _adUnitID, set above.
    Outside().videoAds->Prepare(_adUnitID, Handlers());
    LoadAds();
}

// Two of these events end a showing and answer the caller: showFailed with false, and closed with
// whether the reward was converted. The rest are just logged, since loading and clicking settle
// nothing for the screen that waits.
VideoAdSdk::Events PlatformMintegral::Handlers() {
    const auto showFailed = [this](const std::string& error) {
        Log::Debug("onRewardedVideoShownFailedEvent: {}", error);
        Finish(false);
    };
    const auto closed = [this](const VideoAdSdk::Reward& reward) {
        Log::Debug("onRewardedVideoClosedEvent: {}", reward.converted ? reward.description : "No Reward");
        Finish(reward.converted);
    };
    return {.loadSucceeded = LogEvent("onRewardedVideoLoadSuccessEvent"),
            .loaded = LogEvent("onRewardedVideoLoadedEvent"),
            .loadFailed = LogEvent("onRewardedVideoFailedEvent"),
            .showFailed = showFailed,
            .clicked = LogEvent("onRewardedVideoClickedEvent"),
            .shown = [] { Log::Debug("onRewardedVideoShownEvent"); },
            .closed = closed};
}

void PlatformMintegral::LoadAds() {
    Log::Debug("load ads :{}", _adUnitID);
    Outside().videoAds->Request(_adUnitID);
}

bool PlatformMintegral::ShowAds(PlatformCallback callback) {
    _callback = std::move(callback);
    // On false the caller has to answer, as PlatformManager::ShowRewardAds does; Finish will not
    // run for this attempt.
    if (!Outside().videoAds->IsReady(_adUnitID)) return false;
    Outside().videoAds->Show(_adUnitID, "rewardid", "userId");
    return true;
}

void PlatformMintegral::Finish(bool rewarded) {
    AnswerOnce(_callback, rewarded);
    PlatformManager::ReloadRewardAds();
}

void PlatformGoogleAds::Initialize() {
    Outside().interstitials->Initialize(Device::ServiceId("interstitial_app"));
}

void PlatformGoogleAds::Request() {
    // The new ad replaces the previous one, which is destroyed here, shown or not.
    _interstitial = Outside().interstitials->Load(Device::ServiceId("interstitial_unit"));
}

void PlatformGoogleAds::Show() {
    // The pointer is null until the first Request, and loading may still be under way after it.
    if (_interstitial && _interstitial->IsLoaded()) _interstitial->Show();
}

}  // namespace brimbo

// The advertising networks. A rewarded one keeps only its latest callback, and answers it once.
#pragma once

#include <memory>

#include "online/outside/ad_sdks.h"
#include "services/platform/platform_callbacks.h"

namespace brimbo {

/// The first network that is asked for a rewarded video.
class PlatformOrvoAds {
public:
    void Initialize();
    /// False, and no answer, when it has no video ready.
    bool ShowRewardedAd(PlatformCallback callback);

private:
    void HandleResult(AD_RESULT result);

    bool _isTest = false;
    PlatformCallback _callback;
};

/// The second.
class PlatformMintegral {
public:
    void Initialize();
    void LoadAds();
    /// False, and no answer, when it has no video ready.
    bool ShowAds(PlatformCallback callback);

private:
    VideoAdSdk::Events Handlers();
    void Finish(bool rewarded);

    std::string _appID;
    std::string _adUnitID;
    std::string _apiKey;
    PlatformCallback _callback;
};

/// The full-screen ad after a match.
class PlatformGoogleAds {
public:
    void Initialize();
    /// Starts loading the next one.
    void Request();
    /// Does nothing unless one was requested and has loaded.
    void Show();

private:
    std::unique_ptr<Interstitial> _interstitial;
};

}  // namespace brimbo

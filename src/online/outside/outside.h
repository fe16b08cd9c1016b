#pragma once

#include "online/outside/ad_sdks.h"
#include "online/outside/android_plugin.h"
#include "online/outside/marketing_sdks.h"
#include "online/outside/sign_in_sdks.h"

namespace brimbo {

/// One of each outside service. A port to a phone fills this with the vendors' SDKs.
struct OutsideServices {
    std::unique_ptr<PlacementAdSdk> placementAds;
    std::unique_ptr<VideoAdSdk> videoAds;
    std::unique_ptr<InterstitialSdk> interstitials;
    std::unique_ptr<AnalyticsSdk> analytics;
    std::unique_ptr<LiveOpsSdk> liveOps;
    std::unique_ptr<PushSdk> push;
    std::unique_ptr<SocialSdk> social;
    std::unique_ptr<GameServiceSdk> gameService;
    std::unique_ptr<AndroidPlugin> androidPlugin;
    std::unique_ptr<AndroidPlayer> androidPlayer;
    std::unique_ptr<AndroidUtils> androidUtils;
};

/// The process's services, made on first use: the desktop stand-ins of stand_ins.h.
OutsideServices& Outside();

}  // namespace brimbo

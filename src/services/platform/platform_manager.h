#pragma once

#include "foundation/manager.h"
#include "services/platform/platform_ads.h"
#include "services/platform/platform_analytics.h"
#include "services/platform/platform_facebook.h"
#include "services/platform/platform_firebase.h"
#include "services/platform/platform_nuvel.h"

namespace brimbo {

/// Holds one wrapper for each outside service, and starts them before its first frame. Push starts after sign-in.
class PlatformManager : public Manager<PlatformManager> {
public:
    static void Initialize();

    static PlatformFacebook& Facebook() { return _facebook; }
    static PlatformGoogleAds& GoogleAds() { return _googleAds; }
    static PlatformNuvel& Nuvel() { return _nuvel; }
    static PlatformFirebase& Firebase() { return _firebase; }
    static PlatformOrvoAnalytics& Analytics() { return _orvoAnalytics; }

    /// Shows a video of the first network that has one, and answers true only when it was watched to its end.
    /// When neither has one it answers false inside the call.
    static void ShowRewardAds(PlatformCallback callback);
    static void ReloadRewardAds();

    /// Signs in to the platform's game service and answers the id, which is also kept in _devicePlatformID.
    /// It answers inside the call when the player is signed in already, and with false where there is no such service.
    static void SocialLogin(PlatformResultCallback callback);
    static void SocialLogout();
    /// Does nothing unless the player is signed in.
    static void SendLeaderboard(int score);
    /// Signs in first if need be.
    static void ShowLeaderboard();

    /// Empty until a SocialLogin has succeeded.
    static inline std::string _devicePlatformID;

protected:
    void OnStart() override;

private:
    static void AnswerSignedIn(const PlatformResultCallback& callback);

    static inline PlatformOrvoAds _orvoAds;
    static inline PlatformFacebook _facebook;
    static inline PlatformGoogleAds _googleAds;
    static inline PlatformMintegral _mintegral;
    static inline PlatformFirebase _firebase;
    static inline PlatformNuvel _nuvel;
    static inline PlatformOrvoAnalytics _orvoAnalytics;
};

}  // namespace brimbo

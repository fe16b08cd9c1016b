#pragma once

#include "online/outside/sign_in_sdks.h"
#include "services/platform/platform_callbacks.h"

namespace brimbo {

/// Sign-in with the social network.
class PlatformFacebook {
public:
    void Initialize();

    /// Answers inside the call when the player is logged in already.
    void Login(FacebookLoginCallback callback);
    void Logout();
    /// The access token, which the backend takes as the account's id. Empty unless the player is logged in.
    std::string GetAccountID() const;

    /// Shares the game's promotional video, whatever `uri` is.
    void Share(const std::string& uri, SocialSdk::ResultHandler onResult);

private:
    void OnInitComplete();
    static void OnHideOrvo(bool shown);
    void OnLoginResult(const std::optional<SocialSdk::Result>& result);

    bool _initialized = false;
    FacebookLoginCallback _loginCallback;
};

/// A place kept for a second social network.
class PlatformTwitter {};

}  // namespace brimbo

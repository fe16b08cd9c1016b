/*
 * Signs the player in and out of the social network and shares a link there. The SDK holds the
 * access token, and its presence is what counts as being logged in; this class keeps no copy. A
 * login stores its callback, which is answered either at once or when the SDK's result arrives in
 * OnLoginResult.
 */
#include "services/platform/platform_facebook.h"

#include "base/log.h"
#include "engine/os/device.h"
#include "online/outside/outside.h"
#include "services/answer.h"

namespace brimbo {
namespace {

constexpr const char* PRODUCT_NAME = "Brimbo";

SocialSdk& Social() {
    return *Outside().social;
}

bool IsLoggedIn() {
    return Social().AccessToken().has_value();
}

// Names the case only: the result's texts may hold the token.
std::optional<std::string_view> FailureOf(const std::optional<SocialSdk::Result>& result) {
    // The order decides the name: a missing result has to be caught before it is dereferenced, and
    // one with both an error and the cancelled flag counts as "error". With no failure found, the
    // login has succeeded.
    if (!result) return "no result";
    if (!result->error.empty()) return "error";
    if (result->cancelled) return "cancelled";
    if (result->raw.empty()) return "empty result";
    return std::nullopt;
}

}  // namespace

void PlatformFacebook::Initialize() {
    Log::Debug("social network: starting");
    _initialized = false;
    Social().Initialize([this] { OnInitComplete(); }, OnHideOrvo);
}

void PlatformFacebook::OnInitComplete() {
    // The SDK is asked, because the end of its start-up does not by itself mean success.
    _initialized = Social().IsInitialized();
    // One value fills both {0} places, as having a token and being logged in are the same test
    // here.
    Log::Debug("social network: has token {0}, logged in {0}, initialised {1}", IsLoggedIn(), _initialized);
}

void PlatformFacebook::OnHideOrvo(bool shown) {
    Log::Debug("social network: game shown {}", shown);
}

void PlatformFacebook::Login(FacebookLoginCallback callback) {
    // Stored before the check, so that both the immediate answer and the later one use the same
    // member.
    _loginCallback = std::move(callback);
    if (IsLoggedIn()) return Answer(_loginCallback, true);
    Social().LogIn([this](const auto& result) { OnLoginResult(result); });
}

void PlatformFacebook::OnLoginResult(const std::optional<SocialSdk::Result>& result) {
    const auto failure = FailureOf(result);
    Log::Debug("social network login: {}", failure.value_or("success"));
    Answer(_loginCallback, !failure);
    if (!failure) Log::Debug("social network: has token {}", IsLoggedIn());
}

void PlatformFacebook::Logout() {
    if (IsLoggedIn()) Social().LogOut();
}

std::string PlatformFacebook::GetAccountID() const {
    // Read afresh at each call, so the id follows a login or logout without any update here.
    return Social().AccessToken().value_or("");
}

void PlatformFacebook::Share(const std::string&, SocialSdk::ResultHandler onResult) {
    Social().Share({.link = Device::Link("promotion"), .linkName = PRODUCT_NAME}, std::move(onResult));
}

}  // namespace brimbo

/*
 * Registers for push messages, passes the device's token on to the live-ops service, and joins or
 * leaves a topic by language. Enable has no effect until Initialize has succeeded.
 */
#include "services/platform/platform_firebase.h"

#include "base/log.h"
#include "foundation/text/string_manager.h"
#include "online/outside/outside.h"

namespace brimbo {

void PlatformFirebase::Initialize() {
    try {
        Outside().push->Register([this](const std::string& token) { OnTokenReceived(token); },
                                 [](const std::string& sender) { Log::Debug("push message from {}", sender); });
        // Reached only if Register did not throw; otherwise the flag stays false and Enable
        // returns early.
        _inited = true;
    } catch (const std::exception& error) {
        Log::Error("push registration failed: {}", error.what());
    }
}

void PlatformFirebase::OnTokenReceived(const std::string& token) {
    Log::Debug("a push registration token arrived");
    _token = token;
    if (!_token.empty()) Outside().liveOps->PushToken(_token);
}

void PlatformFirebase::Enable(bool enable) {
    if (!_inited) return;
    // The language is read at the time of the call: Korean gives "kor", any other gives "eng".
    const char* topic = StringManager::GetLanguage() == SystemLanguage::KOREAN ? "kor" : "eng";
    if (enable) {
        Outside().push->Subscribe(topic);
    } else {
        Outside().push->Unsubscribe(topic);
    }
}

}  // namespace brimbo

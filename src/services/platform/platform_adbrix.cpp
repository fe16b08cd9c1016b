/*
 * Drives the live-ops service: its session, the player's id, push messages and notices. The calls
 * are static and go straight to the shared SDK; the instance exists to start it and to hold the
 * subscription to the pause signal.
 */
#include "services/platform/platform_adbrix.h"

#include "engine/os/device.h"
#include "foundation/util/util.h"
#include "online/outside/outside.h"

namespace brimbo {
namespace {

LiveOpsSdk& LiveOps() {
    return *Outside().liveOps;
}

}  // namespace

void PlatformAdbrix::Initialize() {
    AdoptOrCreate("PlatformAdbrix");
}

void PlatformAdbrix::OnStart() {
    LiveOps().Initialize();
    // The subscription is kept in a member so that it lasts as long as the manager.
    _pauses = Device::Paused().Connect(OnApplicationPause);
}

void PlatformAdbrix::OnApplicationPause(bool paused) {
    Log::Debug("go to {}", paused ? "Background" : "Foreground");
    if (paused) return LiveOps().EndSession();
    LiveOps().StartSession();
    LiveOps().Resume();
}

void PlatformAdbrix::SetUserInfo(const std::string& id) {
    if (Device::GetPlatform() == Platform::EDITOR) return;
    LiveOps().StartSession();
    // The service knows the player by the Base64 form of the id, so a search there needs that
    // form: "42" is sent as "NDI=".
    LiveOps().UserId(Util::Base64Encoding(id));
    LiveOps().NotificationOptions(LiveOpsSdk::PRIORITY::HIGH, LiveOpsSdk::VISIBILITY::PUBLIC);
}

void PlatformAdbrix::SetPushEnable(bool enable) {
    LiveOps().Enable(enable);
}

void PlatformAdbrix::ShowNoticePopup() {
    Log::Debug("show popup");
    if (Device::GetPlatform() == Platform::EDITOR) return;
    // The handler is added before the request, so that even an immediate answer finds it.
    LiveOps().AddPopupHandler([](bool ready) {
        Log::Debug("ready to popup : {}", ready ? "True" : "False");
        LiveOps().ShowPopups("notice");
    });
    LiveOps().RequestPopups();
}

}  // namespace brimbo

#pragma once

#include "foundation/manager.h"

namespace brimbo {

/// The marketing and live-ops service. Its session follows the game into the background and back.
class PlatformAdbrix : public Manager<PlatformAdbrix> {
public:
    static void Initialize();

    /// After sign-in, with the backend's player id.
    static void SetUserInfo(const std::string& id);
    static void SetPushEnable(bool enable);
    /// For the lobby's first entry only: after a second call every notice shows twice.
    static void ShowNoticePopup();

protected:
    void OnStart() override;

private:
    static void OnApplicationPause(bool paused);

    Subscription _pauses;
};

}  // namespace brimbo

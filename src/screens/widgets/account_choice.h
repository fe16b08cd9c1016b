#pragma once

#include "screens/widgets/account_window.h"

namespace brimbo {

/// The base of the two windows that list the ways into an account: one to sign in, and one to link.
class AccountChoice : public AccountWindow {
public:
    static void Describe(Schema& schema);

    /// The platform's game service.
    virtual void DevicePlatform() = 0;
    /// The social network.
    virtual void Facebook() = 0;
    virtual void Email() = 0;

private:
    void OnStart() override;

    // The game service's button for each platform.
    Ref<SceneObject> _google;
    Ref<SceneObject> _gamecenter;
};

}  // namespace brimbo

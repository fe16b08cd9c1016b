#pragma once

#include "screens/widgets/account_choice.h"

namespace brimbo {

/// The ways to sign in to an account that exists. Its callback hears whether the player did.
class LoginUI : public AccountChoice {
public:
    static void Describe(Schema& schema);

    /// By user name.
    void Normal() { HandOverTo("Prefab/UI/NormalLoginUI"); }
    void Email() override { HandOverTo("Prefab/UI/EmailLoginUI"); }
    void Facebook() override;
    void DevicePlatform() override;
    void Close() override { Finish(false); }

private:
    void OnFindAnswer(bool answered);
};

}  // namespace brimbo

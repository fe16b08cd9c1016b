#pragma once

#include "screens/widgets/account_choice.h"

namespace brimbo {

/// Adds a way to sign in to the current account, so that it can be had again on another device.
class AccountUI : public AccountChoice {
public:
    void DevicePlatform() override;
    void Facebook() override;
    void Email() override { HandOverTo("Prefab/UI/EmailLinkUI"); }

private:
    void OnLinked();
};

}  // namespace brimbo

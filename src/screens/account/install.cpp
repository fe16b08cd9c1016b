/*
 * Registers the account components, each under a string equal to its class name; the string is
 * separate from the type, so renaming a class leaves the registered name unchanged.
 */
#include "screens/account/install.h"

#include "engine/scene/schema.h"
#include "screens/account/account_ui.h"
#include "screens/account/coupon_ui.h"
#include "screens/account/email_link_ui.h"
#include "screens/account/nickname_setting_ui.h"
#include "screens/account/option_ui.h"

namespace brimbo {

void InstallAccount() {
    RegisterComponent<OptionUI>("OptionUI");
    RegisterComponent<AccountUI>("AccountUI");
    RegisterComponent<EmailLinkUI>("EmailLinkUI");
    RegisterComponent<CouponUI>("CouponUI");
    RegisterComponent<NicknameSettingUI>("NicknameSettingUI");
}

}  // namespace brimbo

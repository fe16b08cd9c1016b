#pragma once

#include "foundation/popups/popup_common_ui.h"
#include "foundation/shared_types.h"

namespace brimbo {

/// The base of the windows that ask the player for something about their account, and tell their opener once they
/// have it. Whatever was typed into one is wiped when it closes, so that no password waits in the pool.
class AccountWindow : public PopupCommonUI {
public:
    /// `callback` may be empty.
    void Initialize(PopupCallback callback) { _callback = std::move(callback); }

protected:
    void OnHide() override;

    /// Closes the window, and then gives its opener the result.
    void Finish(bool result);
    /// Opens another such window above this one, which finishes with true when that does.
    void HandOverTo(std::string_view path);

private:
    PopupCallback _callback;
};

/// A user name has 3 to 20 characters and a password 6 to 20. The backend checks the rest.
bool IsUserNameLength(std::string_view name);
bool IsPasswordLength(std::string_view password);

}  // namespace brimbo

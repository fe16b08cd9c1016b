#pragma once

#include "screens/widgets/account_window.h"

namespace brimbo {

class InputField;

/// Gives the current account a user name, an e-mail address and a password. Its callback hears true once it has them.
class EmailLinkUI : public AccountWindow {
public:
    static void Describe(Schema& schema);

    void Submit();

private:
    void OnAnswer(bool explained, int errorCode);

    Ref<InputField> _id;
    Ref<InputField> _email;
    Ref<InputField> _pw;
    Ref<InputField> _pwAgain;
};

}  // namespace brimbo

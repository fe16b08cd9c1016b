#pragma once

#include "screens/widgets/account_window.h"
#include "services/server_manager.h"

namespace brimbo {

class InputField;

/// The base of the two sign-in forms. Its callback hears true after a sign-in, and nothing when it is closed.
class PasswordLoginUI : public AccountWindow {
public:
    static void Describe(Schema& schema);

    /// Checks the fields and signs in.
    virtual void Go() = 0;

protected:
    using Request = void (*)(const std::string& name, const std::string& pw, ServerSuccessCallback callback);

    void SignIn(Request request, const std::string& name);

private:
    Ref<InputField> _pw;
};

/// By user name.
class NormalLoginUI : public PasswordLoginUI {
public:
    static void Describe(Schema& schema);

    void Go() override;

private:
    Ref<InputField> _id;
};

class EmailLoginUI : public PasswordLoginUI {
public:
    static void Describe(Schema& schema);

    void Go() override;

private:
    Ref<InputField> _email;
};

}  // namespace brimbo

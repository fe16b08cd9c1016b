#pragma once

#include "engine/scene/component.h"

namespace brimbo {

class Label;
class Toggle;

/// The title menu: a new start behind the two consents, or a sign-in. Its object also plays the logo's animation.
class LogoUI : public Component {
public:
    static void Describe(Schema& schema);

    /// True once the player has an account and is signed in to it.
    bool Finished() const { return _finish; }

    void NewStart();
    /// The second consent makes the account at once.
    void CheckTerm();
    void CloseTerm();
    /// See TermUI::GetURL.
    void ShowTerm(int index);
    void GuestRegister();
    void DefaultSave();
    void Login();

private:
    void OnShow() override;

    Ref<SceneObject> _term;
    Ref<SceneObject> _menu;
    Ref<Toggle> _term1;
    Ref<Toggle> _term2;
    Ref<Label> _ver;
    bool _finish = false;
};

}  // namespace brimbo

// The support library's own popups, which know nothing of the game's PopupManager. One without a callback cannot be
// closed.
#pragma once

#include <string>

#include "base/signal.h"
#include "engine/scene/component.h"

namespace brimbo {
class Button;
class Label;
}  // namespace brimbo

namespace brimbo::Kuv {

/// A title in bold above a text, and buttons.
class KuvPopup : public Component {
protected:
    /// Makes the template's `Popup`, and starts it with these.
    template <class Popup, class Delegate>
    static SceneObject& Create(std::string_view path, std::string title, std::string text, Delegate callback);
    void WriteLabel();
    Button* Bind(std::string_view buttonName, std::function<void()> press);

    Ref<Button> _btnYes;
    Ref<Button> _btnNo;

private:
    Ref<Label> _uiText;
    std::string _title = "Title";
    std::string _text = "Test";
    std::vector<Subscription> _presses;
};

class NotiPopup : public KuvPopup {
public:
    using PopupClosed = std::function<void()>;

    static SceneObject& create(std::string title, std::string text, PopupClosed callback);
    void init();

private:
    friend class KuvPopup;

    void Close();

    PopupClosed _delegate;
};

class TwoButtonPopup : public KuvPopup {
public:
    using SelectResult = std::function<void(bool yes)>;

    static SceneObject& create(std::string title, std::string text, SelectResult callback);
    void init();

private:
    friend class KuvPopup;

    void Select(bool yes);

    SelectResult _delegate;
};

}  // namespace brimbo::Kuv

// The support library's own popups, which know nothing of the game's PopupManager. One without a callback cannot be
// closed.
#pragma once

#include <string>

#include "base/signal.h"
#include "engine/scene/component.h"

namespace brimbo::Kuv {

/// A title in bold above a text, and buttons.
class KuvPopup : public Component {
protected:
    void WriteLabel();
    void Bind(std::string_view buttonName, std::function<void()> press);

    std::string _title = "Title";
    std::string _text = "Test";

private:
    std::vector<Subscription> _presses;
};

class NotiPopup : public KuvPopup {
public:
    using PopupClosed = std::function<void()>;

    static SceneObject& create(std::string title, std::string text, PopupClosed callback);
    void init();

private:
    void Close();

    PopupClosed _delegate;
};

class TwoButtonPopup : public KuvPopup {
public:
    using SelectResult = std::function<void(bool yes)>;

    static SceneObject& create(std::string title, std::string text, SelectResult callback);
    void init();

private:
    void Select(bool yes);

    SelectResult _delegate;
};

}  // namespace brimbo::Kuv

#include "services/kuv/kuv_popups.h"

#include "base/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "services/answer.h"

namespace brimbo::Kuv {
namespace {

template <class T>
T& ComponentAt(SceneObject& root, std::string_view path) {
    const Ref<SceneObject> object = root.Find(path);
    return *Ref<T>(object->Get<T>());
}

}  // namespace

template <class Popup, class Delegate>
SceneObject& KuvPopup::Create(std::string_view path, std::string title, std::string text, Delegate callback) {
    Popup& popup = ComponentAt<Popup>(Template::Get(path).Instantiate(), ".");
    popup._title = std::move(title);
    popup._text = std::move(text);
    popup._delegate = std::move(callback);
    popup.init();
    return popup.Object();
}

void KuvPopup::WriteLabel() {
    const std::string titled = Text::Replace("<b>Title</b>\ncomment", "Title", _title);
    _uiText = &ComponentAt<Label>(Object(), "Panel/ContentsText");
    _uiText->Text(Text::Replace(titled, "comment", _text));
}

Button* KuvPopup::Bind(std::string_view buttonName, std::function<void()> press) {
    Button& button = ComponentAt<Button>(Object(), "Panel/Buttons/" + std::string(buttonName));
    _presses.push_back(button.Clicked().Connect(std::move(press)));
    return &button;
}

SceneObject& NotiPopup::create(std::string title, std::string text, PopupClosed callback) {
    return Create<NotiPopup>("Prefabs/KuvUtil/NotiPopup", std::move(title), std::move(text), std::move(callback));
}

void NotiPopup::init() {
    WriteLabel();
    _btnYes = Bind("BtnYes", [this] { Close(); });
}

void NotiPopup::Close() {
    if (!_delegate) return;
    Object().Destroy();
    AnswerOnce(_delegate);
}

SceneObject& TwoButtonPopup::create(std::string title, std::string text, SelectResult callback) {
    return Create<TwoButtonPopup>("Prefabs/KuvUtil/TwoButtonPopup", std::move(title), std::move(text),
                                  std::move(callback));
}

void TwoButtonPopup::init() {
    WriteLabel();
    _btnNo = Bind("BtnNo", [this] { Select(false); });
    _btnYes = Bind("BtnYes", [this] { Select(true); });
}

void TwoButtonPopup::Select(bool yes) {
    if (!_delegate) return;
    Object().Destroy();
    AnswerOnce(_delegate, yes);
}

}  // namespace brimbo::Kuv

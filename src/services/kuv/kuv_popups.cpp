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

template <class Popup>
Popup& Instantiate(std::string_view path) {
    return ComponentAt<Popup>(Template::Get(path).Instantiate(), ".");
}

}  // namespace

void KuvPopup::WriteLabel() {
    const std::string titled = Text::Replace("<b>Title</b>\ncomment", "Title", _title);
    ComponentAt<Label>(Object(), "Panel/ContentsText").Text(Text::Replace(titled, "comment", _text));
}

void KuvPopup::Bind(std::string_view buttonName, std::function<void()> press) {
    Button& button = ComponentAt<Button>(Object(), "Panel/Buttons/" + std::string(buttonName));
    _presses.push_back(button.Clicked().Connect(std::move(press)));
}

SceneObject& NotiPopup::create(std::string title, std::string text, PopupClosed callback) {
    NotiPopup& popup = Instantiate<NotiPopup>("Prefabs/KuvUtil/NotiPopup");
    popup._title = std::move(title);
    popup._text = std::move(text);
    popup._delegate = std::move(callback);
    popup.init();
    return popup.Object();
}

void NotiPopup::init() {
    WriteLabel();
    Bind("BtnYes", [this] { Close(); });
}

void NotiPopup::Close() {
    if (!_delegate) return;
    Object().Destroy();
    AnswerOnce(_delegate);
}

SceneObject& TwoButtonPopup::create(std::string title, std::string text, SelectResult callback) {
    TwoButtonPopup& popup = Instantiate<TwoButtonPopup>("Prefabs/KuvUtil/TwoButtonPopup");
    popup._title = std::move(title);
    popup._text = std::move(text);
    popup._delegate = std::move(callback);
    popup.init();
    return popup.Object();
}

void TwoButtonPopup::init() {
    WriteLabel();
    Bind("BtnNo", [this] { Select(false); });
    Bind("BtnYes", [this] { Select(true); });
}

void TwoButtonPopup::Select(bool yes) {
    if (!_delegate) return;
    Object().Destroy();
    AnswerOnce(_delegate, yes);
}

}  // namespace brimbo::Kuv

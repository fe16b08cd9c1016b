#include "foundation/popups/ok_cancel_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"

namespace brimbo {

void OkCancelUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("msg", &OkCancelUI::_msg);
    schema.Action("OnClickOk", &OkCancelUI::OnClickOk).Action("OnClickCancel", &OkCancelUI::OnClickCancel);
}

void OkCancelUI::Initialize(std::string_view text, PopupCallback callback) {
    if (_msg) _msg->Text(text);
    _callback = std::move(callback);
    ++_showing;
}

void OkCancelUI::Answer(bool ok) {
    const int answered = _showing;
    if (const PopupCallback callback = std::exchange(_callback, nullptr)) Guard([&] { callback(ok); });
    // A callback that closes every popup and then shows a message may have been lent this very window for it.
    if (_showing == answered) PopupCommonUI::Close();
}

}  // namespace brimbo

/*
 * Redeems a typed code in two steps: Send begins a handover for it and asks, and OnAnswer sorts
 * the reply into no answer, a refusal or a gift. The handover is kept in _handover between the
 * steps, because both the refusal and the booking need it. The loading state spans the asking and
 * ends before any outcome is shown.
 */
#include "screens/account/coupon_ui.h"

#include <nlohmann/json.hpp>

#include "engine/scene/schema.h"
#include "engine/ui/controls/input_field.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/util/json_fields.h"
#include "services/handover/coupon_answer.h"
#include "services/handover/handovers.h"

namespace brimbo {

using JsonFields::Member;

void CouponUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("code", &CouponUI::_code).Action("Send", &CouponUI::Send);
}

void CouponUI::OnShow() {
    _code->Text("");
}

void CouponUI::Send() {
    if (_code->Text().empty()) return PopupManager::OkPopUp("coupon_enter");
    PopupManager::EnableLoadingUI();
    // Sending the same code again after a failure asks again under the same id, and gets the same answer.
    _handover = Handovers::Begin(HANDOVER_KIND::COUPON, _code->Text());
    Handovers::Ask(_handover, [self = Ref(this)](const std::string& text) { self->OnAnswer(text); });
}

void CouponUI::OnAnswer(const std::string& text) {
    PopupManager::DisableLoadingUI();
    if (text.empty()) return PopupManager::OkPopUp("playfab_error");
    const Json answer = JsonFields::Parse(text);
    const std::string_view refusal = CouponAnswer::Refusal(answer);
    if (refusal.empty()) return GetCouponItem(Member(answer, "item"));
    // Only a refusal that was really answered settles the handover; the empty text above leaves it
    // as it is, so that the same code can be sent again.
    Handovers::Refused(_handover);
    PopupManager::OkPopUp(refusal);
}

void CouponUI::GetCouponItem(const Json& item) {
    Handovers::Book(Handovers::Handed(_handover, CouponAnswer::GiftOf(item)), [self = Ref(this)] {
        PopupManager::OkPopUp("coupon_success");
        // The window may be gone by the time the booking is done, so only the popup is
        // unconditional.
        if (self) self->_code->Text("");
    });
}

}  // namespace brimbo

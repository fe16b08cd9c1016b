#include "screens/account/coupon_ui.h"

#include <nlohmann/json.hpp>

#include "engine/scene/schema.h"
#include "engine/ui/controls/input_field.h"
#include "foundation/popups/backend_step.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/util/json_fields.h"
#include "protocol/backend/maker_form.h"
#include "screens/handover/handovers.h"
#include "services/platform/platform_manager.h"
#include "services/server_manager.h"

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
    const std::string_view refusal = Refusal(answer);
    if (refusal.empty()) return GetCouponItem(Member(answer, "item"));
    Handovers::Refused(_handover);
    PopupManager::OkPopUp(refusal);
}

std::string_view CouponUI::Refusal(const Json& answer) {
    const bool accepted = JsonFields::Flag(Member(answer, "success"));
    const Json& item = Member(answer, "item");
    switch (accepted ? COUPON_DETAIL::ACCEPTED : COUPON_DETAIL{JsonFields::Int(Member(answer, "detail"))}) {
        case COUPON_DETAIL::ACCEPTED: return item.is_object() && !item.empty() ? "" : "playfab_error";
        case COUPON_DETAIL::ALREADY_USED: return "coupon_already_used";
        case COUPON_DETAIL::PROMOTION_TAKEN: return "coupon_already_promo";
        case COUPON_DETAIL::INVALID: return "coupon_error";
    }
    return "playfab_error";
}

Booking CouponUI::GiftOf(const Json& item) {
    Booking gift{.coins = JsonFields::Int(Member(item, "coin")), .gems = JsonFields::Int(Member(item, "gem"))};
    for (const auto& [key, count] : item.items()) {
        if (key != "coin" && key != "gem") gift.cards[key] = JsonFields::Int(count);
    }
    return gift;
}

void CouponUI::GetCouponItem(const Json& item) {
    Handovers::Book(Handovers::Handed(_handover, GiftOf(item)), [self = Ref(this)] {
        PopupManager::OkPopUp("coupon_success");
        if (self) self->_code->Text("");
    });
}

}  // namespace brimbo

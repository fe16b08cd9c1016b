#pragma once

#include "base/data_node.h"
#include "foundation/popups/popup_common_ui.h"
#include "screens/handover/handover_file.h"

namespace brimbo {

class InputField;

/// Takes a coupon's code, and grants what the maker's backend says that it is worth.
class CouponUI : public PopupCommonUI {
public:
    static void Describe(Schema& schema);

    /// The key of the popup for an answer that grants nothing. Empty when its "item" is due.
    static std::string_view Refusal(const Json& answer);

    /// `item` holds amounts under "coin" and "gem", and card counts under skin ids.
    static Booking GiftOf(const Json& item);

    void Send();
    void GetCouponItem(const Json& item);

private:
    void OnShow() override;
    void OnAnswer(const std::string& text);

    Ref<InputField> _code;
    Handover _handover;  ///< of the code last sent
};

}  // namespace brimbo

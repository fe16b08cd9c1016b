#pragma once

#include "base/data_node.h"
#include "foundation/popups/popup_common_ui.h"
#include "services/handover/handover_file.h"

namespace brimbo {

class InputField;

/// Takes a coupon's code, and grants what the maker's backend says that it is worth.
class CouponUI : public PopupCommonUI {
public:
    static void Describe(Schema& schema);

    void Send();
    void GetCouponItem(const Json& item);

private:
    void OnShow() override;
    void OnAnswer(const std::string& text);

    Ref<InputField> _code;
    Handover _handover;  ///< of the code last sent
};

}  // namespace brimbo

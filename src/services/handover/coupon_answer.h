// How the game reads the maker's answer to a coupon.
#pragma once

#include <string_view>

#include "base/data_node.h"
#include "services/handover/handover_file.h"

namespace brimbo::CouponAnswer {

/// The key of the popup for an answer that grants nothing. Empty when its "item" is due.
std::string_view Refusal(const Json& answer);

/// `item` holds amounts under "coin" and "gem", and card counts under skin ids.
Booking GiftOf(const Json& item);

}  // namespace brimbo::CouponAnswer

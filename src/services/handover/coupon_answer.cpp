/*
 * Turns the answer's JSON into either a popup key or a booking: a caller checks Refusal first, and
 * reads the gift with GiftOf only when that is empty.
 */
#include "services/handover/coupon_answer.h"

#include <nlohmann/json.hpp>

#include "foundation/util/json_fields.h"
#include "protocol/backend/maker_form.h"

namespace brimbo::CouponAnswer {

using JsonFields::Member;

std::string_view Refusal(const Json& answer) {
    const bool accepted = JsonFields::Flag(Member(answer, "success"));
    const Json& item = Member(answer, "item");
    // A detail that matches no case falls out of the switch to the general error below.
    switch (accepted ? COUPON_DETAIL::ACCEPTED : COUPON_DETAIL{JsonFields::Int(Member(answer, "detail"))}) {
        case COUPON_DETAIL::ACCEPTED: return item.is_object() && !item.empty() ? "" : "playfab_error";
        case COUPON_DETAIL::ALREADY_USED: return "coupon_already_used";
        case COUPON_DETAIL::PROMOTION_TAKEN: return "coupon_already_promo";
        case COUPON_DETAIL::INVALID: return "coupon_error";
    }
    return "playfab_error";
}

Booking GiftOf(const Json& item) {
    Booking gift{.coins = JsonFields::Int(Member(item, "coin")), .gems = JsonFields::Int(Member(item, "gem"))};
    // What is neither coins nor gems is a card: {"coin":100,"7":2} gives 100 coins and two of card
    // "7".
    for (const auto& [key, count] : item.items()) {
        if (key != "coin" && key != "gem") gift.cards[key] = JsonFields::Int(count);
    }
    return gift;
}

}  // namespace brimbo::CouponAnswer

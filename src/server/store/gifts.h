#pragma once

#include "protocol/backend/maker_form.h"
#include "server/store/transaction.h"

// Mail and coupons. An item is the JSON object that the game will read, kept as text because its key order matters.
namespace brimbo::server {

struct Mail {
    std::string id;
    std::string message;
    std::string item;
};

/// Returns the mail's id, which cannot be guessed: knowing it is the right to delete the mail.
std::string AddMail(Transaction& db, const std::string& player, const std::string& message, const std::string& item);

/// Oldest first.
std::vector<Mail> ReadMail(Transaction& db, const std::string& player);

/// Removes all of them or none. False when one is not there.
bool DeleteMail(Transaction& db, const std::vector<std::string>& ids);

/// False when the code is taken. Codes ignore letter case.
bool AddCoupon(Transaction& db, const std::string& code, const std::string& promotion, const std::string& item,
               int uses);

struct Redemption {
    COUPON_DETAIL detail = COUPON_DETAIL::INVALID;
    std::string item;  // when accepted
};

/// A player gets one coupon of each promotion.
Redemption RedeemCoupon(Transaction& db, const std::string& player, const std::string& code);

}  // namespace brimbo::server

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "server/backend/catalog.h"
#include "server/store/store.h"

namespace brimbo::server {

/// What a mail or a coupon gives. A mail carries exactly one of these, with the cards of one skin counting as one;
/// a coupon carries any mix but a box.
struct Gift {
    int coins = 0;
    int gems = 0;
    CountMap cards;  // by skin id
    std::string box;
};

/// The operator names a player either by the code in their options window, in any letter case, or by their display
/// name, and never by something that could be either.
struct PlayerCode {
    std::string code;
};
struct PlayerName {
    std::string name;
};
using WhichPlayer = std::variant<PlayerCode, PlayerName>;

struct CouponTerms {
    std::string code;       // empty makes a random one
    std::string promotion;  // a player gets one coupon of each; empty makes it the code's own
    int uses = 1;
};

/// What an operator does to a server's database, whether or not the server is running. A mistake throws
/// std::runtime_error with a message for the operator, and changes nothing.
class OperatorDesk {
public:
    /// The server must have been started in that home before.
    explicit OperatorDesk(const std::filesystem::path& home);

    /// Returns the mail's id.
    std::string SendMail(const WhichPlayer& player, const Gift& gift, const std::string& message = "");
    /// Returns how many players got it.
    size_t SendMailToAll(const Gift& gift, const std::string& message = "");

    /// Returns the code.
    std::string AddCoupon(CouponTerms terms, const Gift& gift);

    void Ban(const WhichPlayer& player, bool banned = true);

    /// Like "1.3.2". Older games are told to update.
    void MinVersion(const std::string& version);

    Store& Database() { return _store; }

private:
    void Check(const Gift& gift) const;
    std::string MailItem(const Gift& gift) const;
    std::string CouponItem(const Gift& gift) const;

    Catalog _catalog;
    Store _store;
};

}  // namespace brimbo::server

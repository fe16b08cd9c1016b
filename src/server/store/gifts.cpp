/*
 * Keeps players' mail and the coupons they redeem, through the caller's transaction. Mail is
 * added, listed and deleted by its random id. A coupon is a row with a count of uses left, and
 * each accepted redemption adds a row of its own and takes one use away.
 */
#include "server/store/gifts.h"

#include <algorithm>

#include "protocol/cipher/secrets.h"
#include "server/store/players.h"

namespace brimbo::server {
namespace {

constexpr size_t MAIL_ID_DIGITS = 32;

}  // namespace

std::string AddMail(Transaction& db, const std::string& player, const std::string& message, const std::string& item) {
    std::string id = SecureRandomHex(MAIL_ID_DIGITS);
    db.Run("INSERT INTO mail (id, player_id, message, item) VALUES (?, ?, ?, ?)", id, player, message, item);
    return id;
}

std::vector<Mail> ReadMail(Transaction& db, const std::string& player) {
    std::vector<Mail> mail;
    for (const Row& row : db.Query("SELECT id, message, item FROM mail WHERE player_id = ? ORDER BY rowid", player)) {
        mail.push_back({row.Text(0), row.Text(1), row.Text(2)});
    }
    return mail;
}

bool DeleteMail(Transaction& db, const std::vector<std::string>& ids) {
    // Every id is looked up before the first delete, so a false result leaves the mail untouched.
    // An id listed twice passes, and its second delete finds nothing.
    const auto exists = [&](const std::string& id) { return db.Exists("SELECT 1 FROM mail WHERE id = ?", id); };
    if (ids.empty() || !std::ranges::all_of(ids, exists)) return false;
    for (const std::string& id : ids) db.Run("DELETE FROM mail WHERE id = ?", id);
    return true;
}

bool AddCoupon(Transaction& db, const std::string& code, const std::string& promotion, const std::string& item,
               int uses) {
    // A conflict inserts no row and raises no error, so the count of changed rows tells whether
    // the coupon was added.
    return db.Run("INSERT INTO coupons (code, promotion, item, uses_left) VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING",
                  code, promotion, item, uses) == 1;
}

Redemption RedeemCoupon(Transaction& db, const std::string& player, const std::string& code) {
    const auto coupons = db.Query("SELECT promotion, item, uses_left FROM coupons WHERE code = ?", code);
    // An unknown code, an unknown player and a banned one all get the same answer.
    if (coupons.empty() || !PlayerExists(db, player) || IsBanned(db, player)) return {COUPON_DETAIL::INVALID, {}};
    const Row& coupon = coupons[0];
    if (coupon.Int(2) == 0 || db.Exists("SELECT 1 FROM redemptions WHERE player_id = ? AND code = ?", player, code)) {
        return {COUPON_DETAIL::ALREADY_USED, {}};
    }
    // The same code was ruled out above, so a conflict here is reported as the promotion being
    // taken. This comes before the count goes down, so a refusal costs no use: with one use left,
    // the first accepted player brings it to 0 and the next gets ALREADY_USED.
    if (db.Run("INSERT INTO redemptions (player_id, promotion, code) VALUES (?, ?, ?) ON CONFLICT DO NOTHING", player,
               coupon.Text(0), code) == 0) {
        return {COUPON_DETAIL::PROMOTION_TAKEN, {}};
    }
    db.Run("UPDATE coupons SET uses_left = uses_left - 1 WHERE code = ?", code);
    return {COUPON_DETAIL::ACCEPTED, coupon.Text(1)};
}

}  // namespace brimbo::server

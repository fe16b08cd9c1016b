/*
 * Looks for an answer stored under the operation id before running a call, and stores a new one in
 * the transaction that holds the call's changes, so a rollback takes both.
 */
#include "server/backend/once.h"

#include "protocol/cipher/secrets.h"
#include "server/backend/refusal.h"
#include "server/store/operations.h"

namespace brimbo::server {
namespace {

using enum BACKEND_ERROR;

}  // namespace

CallDigest DigestOf(std::string_view body) {
    return {Sha256(body)};
}

std::string Once(Transaction& db, const Operation& operation, const CallDigest& body,
                 const std::function<std::string()>& act) {
    if (!operation.id) return act();
    Require(operation.rules.idLength.Admits(*operation.id), INVALID_REQUEST,
            "an operation id is too short or too long");
    const std::string& digest = body.bytes;
    if (const auto stored = ReadOperation(db, operation.scope, *operation.id)) {
        Require(stored->digest == digest, INVALID_REQUEST, "the operation was sent before with other contents");
        return stored->answer;
    }
    // Rows are counted on this `db`, so `act` has to write through it for its answer to be kept.
    const int64_t changesBefore = db.TotalChanges();
    std::string answer = act();
    if (db.TotalChanges() == changesBefore) return answer;
    // The cutoff lies `days` before now: with 7, an answer from eight days ago may go, and a retry
    // that late would run anew.
    const Forgetting forgetting{operation.now.AddDays(-operation.rules.days).Ticks(), operation.rules.forgottenPerKept};
    WriteOperation(db, {operation.scope, *operation.id}, {digest, answer}, operation.now.Ticks(), forgetting);
    return answer;
}

}  // namespace brimbo::server

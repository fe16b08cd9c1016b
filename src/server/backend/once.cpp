#include "server/backend/once.h"

#include "protocol/cipher/secrets.h"
#include "server/backend/length_range.h"
#include "server/backend/refusal.h"
#include "server/store/operations.h"

namespace brimbo::server {
namespace {

using enum BACKEND_ERROR;

// The game sends 32 hexadecimal digits.
constexpr LengthRange ID_LENGTH{16, 64};

}  // namespace

std::string Once(Transaction& db, const Operation& operation, std::string_view body,
                 const std::function<std::string()>& act) {
    if (!operation.id) return act();
    Require(ID_LENGTH.Admits(*operation.id), INVALID_REQUEST, "an operation id has 16 to 64 characters");
    const std::string digest = Sha256(body);
    if (const auto stored = ReadOperation(db, operation.scope, *operation.id)) {
        Require(stored->digest == digest, INVALID_REQUEST, "the operation was sent before with other contents");
        return stored->answer;
    }
    const int64_t changesBefore = db.TotalChanges();
    std::string answer = act();
    if (db.TotalChanges() == changesBefore) return answer;
    const int64_t forgetBefore = operation.now.AddDays(-OPERATION_DAYS).Ticks();
    WriteOperation(db, {operation.scope, *operation.id, operation.kept}, {digest, answer}, operation.now.Ticks(),
                   forgetBefore);
    return answer;
}

}  // namespace brimbo::server

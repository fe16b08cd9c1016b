#pragma once

#include "server/store/transaction.h"

// The answers of the calls that carry an operation id, so that a repeat is answered without acting again.
namespace brimbo::server {

struct StoredAnswer {
    std::string digest;  ///< of the call that it answered
    std::string answer;
};

/// `scope` keeps apart the ids of different players, and of the two backends.
std::optional<StoredAnswer> ReadOperation(Transaction& db, const std::string& scope, const std::string& id);

struct OperationKey {
    const std::string& scope;
    const std::string& id;
    std::optional<int64_t> kept;  ///< the most that the scope may hold: the oldest beyond it are forgotten
};

/// Also forgets a few of the answers kept from before `forgetBefore`, so that the table stays as small as the time
/// that it covers.
void WriteOperation(Transaction& db, const OperationKey& key, const StoredAnswer& stored, int64_t now,
                    int64_t forgetBefore);

}  // namespace brimbo::server

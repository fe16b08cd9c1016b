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
};

/// Which of the old answers a write clears away, so that the table stays as small as the time that it covers.
struct Forgetting {
    int64_t before;  ///< those kept from before this
    int64_t count;   ///< this many of them, the oldest first
};

/// Also forgets a few of the answers kept from before `forgetting.before`.
void WriteOperation(Transaction& db, const OperationKey& key, const StoredAnswer& stored, int64_t now,
                    const Forgetting& forgetting);

/// Forgets the oldest of the `kept` answers of `scope` beyond its `most`, and a sixteenth of `most` more, so that one
/// call in so many pays for finding them: it keeps no more than `most`, and at least fifteen sixteenths of it.
void ForgetIdsBeyond(Transaction& db, const std::string& scope, int64_t kept, int64_t most);

/// Forgets the oldest answers of `scope` that together make up `bytes` or just more, but never its newest `keep`, and
/// returns what they made up.
/// Each answer counts in its player's data use (data_use.h), so that this makes room. Only these functions keep and
/// forget answers, and they count them: a statement of any other that wrote the table would leave the counts wrong.
int64_t ForgetOldestAnswers(Transaction& db, const std::string& scope, int64_t bytes, int64_t keep);

}  // namespace brimbo::server

#pragma once

#include "protocol/backend/data_calls.h"
#include "server/backend/backend_limits.h"
#include "server/store/transaction.h"

// The rules for names and stored texts. Each of these throws Refusal.
namespace brimbo::server {

backend::PlayerProfile SetDisplayName(Transaction& db, const std::string& player, const backend::SetDisplayName& call,
                                      const LengthRange& length);

/// A write of user data: these entries over the stored ones, when the data is still at version `basedOn`.
struct DataWrite {
    const TextMap& entries;
    std::optional<int64_t> basedOn;  ///< none: whatever the data is at
};

/// The one way in which any call writes user data. Applies the write, in the caller's transaction, only when its
/// version is current, and answers the version after it: a new one when a value changed, else the same. Refuses a
/// stale write with DATA_CHANGED, and one that goes past a quota of `limits` at `now`.
int64_t SaveUserData(Transaction& db, const std::string& player, const DataWrite& write, const BackendLimits& limits,
                     int64_t now);

backend::UserData ReadVersionedData(Transaction& db, const std::string& player);
backend::DataSaved UpdateUserData(Transaction& db, const std::string& player, const backend::UpdateUserData& call,
                                  const BackendLimits& limits, int64_t now);
backend::KeyValues GetTitleData(Transaction& db, const backend::GetTitleData& call, const UserDataShape& shape);

}  // namespace brimbo::server

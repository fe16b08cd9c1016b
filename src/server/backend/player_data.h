#pragma once

#include "protocol/backend/data_calls.h"
#include "server/backend/backend_limits.h"
#include "server/store/transaction.h"

// The rules for names and stored texts. Each of these throws Refusal.
namespace brimbo::server {

backend::PlayerProfile SetDisplayName(Transaction& db, const std::string& player, const backend::SetDisplayName& call);
backend::Done UpdateUserData(Transaction& db, const std::string& player, const backend::UpdateUserData& call,
                             const BackendLimits& limits, int64_t now);
backend::KeyValues GetTitleData(Transaction& db, const backend::GetTitleData& call);

}  // namespace brimbo::server

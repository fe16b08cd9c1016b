#pragma once

#include "protocol/backend/data_calls.h"
#include "server/store/transaction.h"

// The rules for names and stored texts. Each of these throws Refusal.
namespace brimbo::server {

backend::PlayerProfile SetDisplayName(Transaction& db, const std::string& player, const backend::SetDisplayName& call);
/// `ceiling` is what all players' user data may take together.
backend::Done UpdateUserData(Transaction& db, const std::string& player, const backend::UpdateUserData& call,
                             int64_t ceiling);
backend::KeyValues GetTitleData(Transaction& db, const backend::GetTitleData& call);

}  // namespace brimbo::server

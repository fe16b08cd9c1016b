#include "server/backend/player_data.h"

#include "protocol/backend/display_name.h"
#include "server/backend/data_room.h"
#include "server/backend/economy.h"
#include "server/backend/refusal.h"
#include "server/store/players.h"
#include "server/store/title_data.h"

namespace brimbo::server {
using enum BACKEND_ERROR;

// A name is shown to other players and typed by the operator, so no two may be one or look alike. It is kept as it
// is prepared. The name the player has already is free, and stays theirs even where a name from before names were
// told apart shares its fold.
backend::PlayerProfile SetDisplayName(Transaction& db, const std::string& player, const backend::SetDisplayName& call,
                                      const LengthRange& length) {
    const std::optional<std::string> name = backend::PrepareDisplayName(call.displayName);
    Require(name && length.Admits(*name), INVALID_REQUEST, "a name is too short or too long");
    Require(backend::FaultOfDisplayName(*name) == backend::NAME_FAULT::NONE, INVALID_REQUEST,
            "a name has no invisible or control characters, and is not shaped like a player code");
    const std::string current = ReadDisplayName(db, player);
    if (current == *name) return {current, ReadWallet(db, player).coins};
    Require(!IsNameTaken(db, player, *name), NAME_NOT_AVAILABLE, "the name, or one that looks like it, is taken");
    TakeCoins(db, player, call.price.value_or(0));
    WriteDisplayName(db, player, *name);
    return {*name, ReadWallet(db, player).coins};
}

// A write that makes nothing larger passes even when the server is full.
int64_t SaveUserData(Transaction& db, const std::string& player, const DataWrite& write, const BackendLimits& limits,
                     int64_t now) {
    const int64_t version = ReadDataVersion(db, player);
    Require(!write.basedOn || *write.basedOn == version, DATA_CHANGED,
            "the player's data changed since it was read: read it again");
    const UserDataShape& shape = limits.userData;
    Require(std::ssize(write.entries) <= shape.keys, INVALID_REQUEST, "too many keys");
    std::optional<int64_t> growth;
    for (const auto& [key, value] : write.entries) {
        Require(!key.empty() && key.size() <= shape.keyBytes, INVALID_REQUEST, "a key is empty or too long");
        Require(value.size() <= shape.valueBytes, INVALID_REQUEST, "a value is too long");
        if (const auto grown = WriteUserData(db, player, key, value)) growth = growth.value_or(0) + *grown;
    }
    if (!growth) return version;
    Require(CountUserData(db, player) <= shape.keys, INVALID_REQUEST, "too many keys");
    if (*growth > 0) RequireRoom(db, player, limits, now);
    WriteDataVersion(db, player, version + 1);
    return version + 1;
}

backend::UserData ReadVersionedData(Transaction& db, const std::string& player) {
    return {ReadUserData(db, player), ReadDataVersion(db, player)};
}

backend::DataSaved UpdateUserData(Transaction& db, const std::string& player, const backend::UpdateUserData& call,
                                  const BackendLimits& limits, int64_t now) {
    backend::DataSaved saved{SaveUserData(db, player, {call.data, call.version}, limits, now), {}};
    if (call.currencies) saved.currencies = MoveCurrencies(db, player, *call.currencies);
    return saved;
}

backend::KeyValues GetTitleData(Transaction& db, const backend::GetTitleData& call, const UserDataShape& shape) {
    Require(std::ssize(call.keys) <= shape.keys, INVALID_REQUEST, "too many keys");
    backend::KeyValues answer;
    for (const std::string& key : call.keys) {
        if (const auto value = ReadTitleData(db, key)) answer.data[key] = *value;
    }
    return answer;
}

}  // namespace brimbo::server

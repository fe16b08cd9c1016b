#include "server/backend/player_data.h"

#include "protocol/backend/display_name.h"
#include "server/backend/economy.h"
#include "server/backend/length_range.h"
#include "server/backend/refusal.h"
#include "server/store/data_use.h"
#include "server/store/players.h"
#include "server/store/title_data.h"

namespace brimbo::server {
namespace {

using enum BACKEND_ERROR;

constexpr LengthRange NAME_LENGTH{3, 25};

// The game uses a dozen keys of under a kilobyte. The limits keep one player from filling the disk.
constexpr int MAX_KEYS = 64;
constexpr size_t MAX_KEY_BYTES = 64;
constexpr size_t MAX_VALUE_BYTES = 8192;
// Each save that a newcomer grows makes as many accounts established as are due, up to this, so that the newcomers'
// total never lags far behind.
constexpr int GRADUATES_PER_SAVE = 100;

// Newcomers meet their own share first, so that the ceiling never stands in an established player's way; and an
// established player keeps a small allowance even beyond it.
bool HasRoom(Transaction& db, const std::string& player, const BackendLimits& limits, int64_t now) {
    GraduateNewcomers(db, now - limits.newcomerTicks, GRADUATES_PER_SAVE);
    const DataUse use = ReadDataUse(db, player);
    if (use.newcomer) return use.newcomers <= limits.newcomerDataBytes && use.all <= limits.userDataBytes;
    return use.all <= limits.userDataBytes || use.player <= limits.allowanceBytes;
}

}  // namespace

// A name is shown to other players and typed by the operator, so no two may be one or look alike. It is kept as it
// is prepared. The name the player has already is free, and stays theirs even where a name from before names were
// told apart shares its fold.
backend::PlayerProfile SetDisplayName(Transaction& db, const std::string& player, const backend::SetDisplayName& call) {
    const std::optional<std::string> name = backend::PrepareDisplayName(call.displayName);
    Require(name && NAME_LENGTH.Admits(*name), INVALID_REQUEST, "a name has 3 to 25 characters");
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
    Require(write.entries.size() <= MAX_KEYS, INVALID_REQUEST, "too many keys");
    std::optional<int64_t> growth;
    for (const auto& [key, value] : write.entries) {
        Require(!key.empty() && key.size() <= MAX_KEY_BYTES, INVALID_REQUEST, "a key is empty or too long");
        Require(value.size() <= MAX_VALUE_BYTES, INVALID_REQUEST, "a value is too long");
        if (const auto grown = WriteUserData(db, player, key, value)) growth = growth.value_or(0) + *grown;
    }
    if (!growth) return version;
    Require(CountUserData(db, player) <= MAX_KEYS, INVALID_REQUEST, "too many keys");
    Require(*growth <= 0 || HasRoom(db, player, limits, now), STORAGE_FULL,
            "the server has no room for more player data");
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

backend::KeyValues GetTitleData(Transaction& db, const backend::GetTitleData& call) {
    Require(call.keys.size() <= MAX_KEYS, INVALID_REQUEST, "too many keys");
    backend::KeyValues answer;
    for (const std::string& key : call.keys) {
        if (const auto value = ReadTitleData(db, key)) answer.data[key] = *value;
    }
    return answer;
}

}  // namespace brimbo::server

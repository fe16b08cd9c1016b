/*
 * Carries coins, gems, skins and profile data between the backend and UserManager. Calls that
 * change something send a new Operation::Next() value, and local amounts change only when the
 * answer arrives, by writing its totals over them. Two versions keep late answers from undoing
 * newer ones: _booksVersion, checked by IsFresh, for coins and skins, and _dataVersion for the
 * profile data. _storedData and _unheld remember the values that later saves are based on.
 * Catalogue, inventory and simple grant calls share _inventoryCallback, so starting one replaces
 * the callback of another still under way.
 */
#include "base/log.h"
#include "base/text.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "online/backend/backend_client.h"
#include "online/backend/operation.h"
#include "online/backend/server_link.h"
#include "protocol/backend/data_calls.h"
#include "protocol/backend/economy_calls.h"
#include "services/answer.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

using ServerLink::Backend;

// Every type other than DEFAULT counts as gems, so a third COIN_TYPE would need its own case here.
const char* CurrencyOf(COIN_TYPE type) {
    return type == COIN_TYPE::DEFAULT ? backend::COIN_CURRENCY : backend::GEM_CURRENCY;
}

BackendClient::ErrorHandler AnswerFalse(const ServerSuccessCallback& callback) {
    return [callback](const BackendError&) { Answer(callback, false); };
}

// The answer holds the new balance, not the difference: with 100 held and 30 spent, 70 is written.
// A stale balance is left out, yet the callback still gets done, because the change itself was
// booked.
template <class Call, class Callback, class Done>
void ChangeCurrency(COIN_TYPE type, int count, const Callback& callback, Done done,
                    const BackendClient::ErrorHandler& failed) {
    const auto changed = [=](backend::Balance result) {
        if (ServerManager::IsFresh(result.booksVersion)) UserManager::SetCoin(type, result.balance);
        Answer(callback, done);
    };
    Backend().Send(Call{{CurrencyOf(type), count, Operation::Next()}}, changed, failed);
}

// A missing key and text that is no number both give the fallback.
int NumberIn(const TextMap& data, const char* key, int fallback) {
    const auto entry = data.find(key);
    return entry == data.end() ? fallback : Text::Parse<int>(entry->second).value_or(fallback);
}

// Any key that is not the coin or gem key is taken for a skin id, and its total replaces the card
// count.
void ApplyTotal(const std::string& key, int total) {
    if (key == backend::COIN_KEY) return UserManager::SetCoin(COIN_TYPE::DEFAULT, total);
    if (key == backend::GEM_KEY) return UserManager::SetCoin(COIN_TYPE::SPECIAL, total);
    UserManager::SetUserSkinCount(key, total);
}

// CHANGED means the call was built on an outdated state, SHORT that the funds did not suffice, and
// FAILED covers all other codes.
SAVE_RESULT ResultOf(BACKEND_ERROR code) {
    if (code == BACKEND_ERROR::DATA_CHANGED || code == BACKEND_ERROR::SKIN_LEVEL_CHANGED) return SAVE_RESULT::CHANGED;
    return code == BACKEND_ERROR::INSUFFICIENT_FUNDS ? SAVE_RESULT::SHORT : SAVE_RESULT::FAILED;
}

void LogScriptError(const backend::FunctionError& error) {
    Log::Warning("Error : {}", error.message);
    Log::Warning("Error stack : {}", error.stackTrace);
}

void ReportScriptError(const backend::FunctionError& error, const ServerSuccessCallback& callback) {
    LogScriptError(error);
    Answer(callback, false);
}

// A refusal that changed nothing. A stale write is told apart from the rest only by a server that names its code.
SAVE_RESULT ResultOf(const backend::FunctionError& error) {
    LogScriptError(error);
    return error.code ? ResultOf(static_cast<BACKEND_ERROR>(*error.code)) : SAVE_RESULT::FAILED;
}

}  // namespace

void ServerManager::GetCatalogItems(ServerSuccessCallback callback, const std::string& ver) {
    _inventoryCallback = std::move(callback);
    Backend().Send(backend::GetCatalog{ver}, OnCatalogItemsResult, OnInventoryError);
}

void ServerManager::OnCatalogItemsResult(const backend::CatalogItems& result) {
    for (const backend::CatalogItem& item : result.items) {
        Skin_Data skin{._id = item.itemId};
        skin.SetData(item.customData);
        DataManager::AddSkinData(std::move(skin));
    }
    OnInventorySuccess();
}

void ServerManager::GetInventory(ServerSuccessCallback callback) {
    _inventoryCallback = std::move(callback);
    Backend().Send(backend::GetInventory{}, OnGetInventoryResult, OnInventoryError);
}

void ServerManager::OnGetInventoryResult(const backend::Inventory& result) {
    TakeInventory(result);
    OnInventorySuccess();
}

// Kept apart from OnGetInventoryResult so that the reading IsFresh starts by itself can use it
// without answering a callback that belongs to someone else.
void ServerManager::TakeInventory(const backend::Inventory& result) {
    if (!IsFresh(result.booksVersion)) return;
    for (const COIN_TYPE type : {COIN_TYPE::DEFAULT, COIN_TYPE::SPECIAL}) {
        // A currency absent from the answer keeps its local amount; it is not set to 0.
        if (result.balances.contains(CurrencyOf(type))) {
            UserManager::SetCoin(type, result.balances.at(CurrencyOf(type)));
        }
    }
    // The answer lists the whole inventory, so skins missing from it must go. This has to come
    // after the freshness check, or a stale answer would wipe newer skins.
    UserManager::ClearUserSkinAll();
    // An entry holding only 3 cards becomes a skin of level 1 with 3 cards; one without either
    // number gets level 1 and 0 cards.
    for (const auto& [id, data] : result.items) {
        UserManager::AddUserSkinData(
            {id, NumberIn(data, backend::LEVEL_KEY, 1), NumberIn(data, backend::CARDS_KEY, 0)});
    }
    // Everyone has these two, though the backend hears of them only with their first card.
    for (const std::string_view id : {UserManager::DEFAULT_MY_SKIN, UserManager::DEFAULT_AI_SKIN}) {
        if (!UserManager::GetUserSkinData(id)) UserManager::SetUserSkinCount(std::string(id), 0);
    }
    // Raised last, so listeners find the coins, the skins and the two default skins already in
    // place.
    DataRead().Raise();
}

void ServerManager::OnInventorySuccess() {
    Answer(_inventoryCallback, true);
}

void ServerManager::OnInventoryError(const BackendError& error) {
    Log::Warning("Error : {}", error.Report());
    Answer(_inventoryCallback, false);
}

void ServerManager::AddCurrency(COIN_TYPE type, int count, ServerSuccessCallback callback) {
    ChangeCurrency<backend::AddCurrency>(type, count, callback, true, AnswerFalse(callback));
}

void ServerManager::UseCurrency(COIN_TYPE type, int count, ServerSaveCallback callback) {
    // A cost of 0 counts as saved without any call to the backend.
    if (count == 0) return Answer(callback, SAVE_RESULT::SAVED);
    // An inventory call still on its way answers here too, as it would to any of its family.
    _inventoryCallback = [callback](bool done) { Answer(callback, done ? SAVE_RESULT::SAVED : SAVE_RESULT::FAILED); };
    const auto failed = [callback](const BackendError& error) { Answer(callback, ResultOf(error.code)); };
    ChangeCurrency<backend::SubtractCurrency>(type, count, callback, SAVE_RESULT::SAVED, failed);
}

// Writes into the caller's map: amounts other than 0 are added to items under the coin and gem
// keys. A lone positive currency takes the simpler AddCurrency instead, so 50 coins with no items
// go that way, while 50 coins and 2 gems become two entries of one scripted grant.
void ServerManager::AddItems(int coin, int gem, Cards& items, ServerSuccessCallback callback) {
    _inventoryCallback = callback;
    if (items.empty() && coin > 0 && gem == 0) return AddCurrency(COIN_TYPE::DEFAULT, coin, std::move(callback));
    if (items.empty() && coin == 0 && gem > 0) return AddCurrency(COIN_TYPE::SPECIAL, gem, std::move(callback));
    if (coin != 0) items[backend::COIN_KEY] = coin;
    if (gem != 0) items[backend::GEM_KEY] = gem;
    const backend::RunFunction<backend::AddSkin> grant{
        .parameters = {{items}}, .revision = API_VERSION, .operation = Operation::Next()};
    Backend().Send(grant, OnAddItemResult, OnInventoryError);
}

void ServerManager::AddItems(int coin, int gem, Cards&& items, ServerSuccessCallback callback) {
    // The named parameter is an lvalue, so this picks the overload taking Cards& and does not call
    // itself.
    AddItems(coin, gem, items, std::move(callback));
}

// Books the grant and writes marks to the profile data in a single call. The items come by value,
// so the caller's map stays as it was. basedOn is sent only along with marks, since without them
// no data is written whose base could be out of date.
void ServerManager::AddItems(int coin, int gem, Cards items, const TextMap& marks, int64_t basedOn,
                             ServerSaveCallback callback) {
    if (coin != 0) items[backend::COIN_KEY] = coin;
    if (gem != 0) items[backend::GEM_KEY] = gem;
    const bool marking = !marks.empty();
    const backend::RunFunction<backend::AddSkin> grant{.parameters = {{items}},
                                                       .revision = API_VERSION,
                                                       .operation = Operation::Next(),
                                                       .data = marking ? std::optional(marks) : std::nullopt,
                                                       .dataVersion = marking ? std::optional(basedOn) : std::nullopt};
    const auto booked = [marks, callback](const backend::FunctionOutcome<backend::Amounts>& outcome) {
        for (const std::string& line : outcome.logs) Log::Debug("Script log : {}", line);
        // A script that fails still arrives as a delivered answer with an error inside, so the
        // reason is read here as well as in the failed handler.
        if (outcome.error) return Answer(callback, ResultOf(*outcome.error));
        // With version 7 held, an answer of version 6 is passed over: its marks may be older than
        // the values already known.
        if (outcome.dataVersion && *outcome.dataVersion >= _dataVersion) Stored(marks, *outcome.dataVersion);
        TakeAmounts(outcome);
        Answer(callback, SAVE_RESULT::SAVED);
    };
    const auto failed = [callback](const BackendError& error) { Answer(callback, ResultOf(error.code)); };
    Backend().Send(grant, booked, failed);
}

void ServerManager::OnAddItemResult(const backend::FunctionOutcome<backend::Amounts>& outcome) {
    for (const std::string& line : outcome.logs) Log::Debug("Script log : {}", line);
    if (outcome.error) return ReportScriptError(*outcome.error, _inventoryCallback);
    TakeAmounts(outcome);
    OnInventorySuccess();
}

void ServerManager::TakeAmounts(const backend::FunctionOutcome<backend::Amounts>& outcome) {
    // The result is tested first because IsFresh does more than test: it can move _booksVersion on
    // or start a new reading, which an answer without totals must not cause.
    if (!outcome.result || !IsFresh(outcome.booksVersion)) return;
    for (const auto& [key, total] : outcome.result->amounts) ApplyTotal(key, total);
}

// Sends the level the upgrade was built on; if the backend refuses with SKIN_LEVEL_CHANGED the
// callback gets CHANGED. Cards and coins stay untouched locally until TakeUpgrade writes the
// totals from the answer.
void ServerManager::UpgradeItem(const std::string& itemID, uint32_t count, int cost, int currentLevel,
                                ServerSaveCallback callback) {
    const backend::UpgradeSkin upgrade{.id = itemID, .level = currentLevel, .cost = cost, .useCount = count};
    const backend::RunFunction<backend::UpgradeSkin> call{
        .parameters = upgrade, .revision = API_VERSION, .operation = Operation::Next()};
    const auto upgraded = [callback](const backend::FunctionOutcome<backend::UpgradedSkin>& outcome) {
        if (outcome.error) return Answer(callback, ResultOf(*outcome.error));
        TakeUpgrade(outcome);
        Answer(callback, SAVE_RESULT::SAVED);
    };
    const auto failed = [callback](const BackendError& error) { Answer(callback, ResultOf(error.code)); };
    Backend().Send(call, upgraded, failed);
}

void ServerManager::TakeUpgrade(const backend::FunctionOutcome<backend::UpgradedSkin>& outcome) {
    if (const auto& skin = outcome.result; skin && IsFresh(outcome.booksVersion)) {
        UserManager::AddUserSkinData({skin->id, skin->level, skin->count});
        UserManager::SetCoin(COIN_TYPE::DEFAULT, skin->currency);
    }
}

// Based on the data version held at the moment of the call. CHANGED, SHORT and FAILED all reach
// the callback as false, so use the longer form where the reason matters.
void ServerManager::SaveData(const TextMap& dic, ServerSuccessCallback callback) {
    SaveData(dic, _dataVersion, {}, [callback](SAVE_RESULT result) { Answer(callback, result == SAVE_RESULT::SAVED); });
}

// Saves the data and moves the currencies in one call, so both share one outcome. dic is copied
// into the handler because it becomes the new base only when the answer arrives.
void ServerManager::SaveData(const TextMap& dic, int64_t basedOn, const Cards& currencies,
                             ServerSaveCallback callback) {
    const auto saved = [dic, callback](const backend::DataSaved& result) {
        if (result.version >= _dataVersion) Stored(dic, result.version);
        if (IsFresh(result.booksVersion)) {
            // The answer lists totals, which replace the local amounts; with no currencies in it
            // the loop runs over an empty map.
            for (const auto& [key, total] : result.currencies.value_or(Cards{})) ApplyTotal(key, total);
        }
        Answer(callback, SAVE_RESULT::SAVED);
    };
    const auto refused = [callback](const BackendError& error) { Answer(callback, ResultOf(error.code)); };
    const std::optional<Cards> moved = currencies.empty() ? std::nullopt : std::optional(currencies);
    Backend().Send(backend::UpdateUserData{{dic}, basedOn, moved, Operation::Next()}, saved, refused);
}

void ServerManager::LoadData(ServerSuccessCallback callback) {
    _loadCallback = callback;
    const auto loaded = [callback](const backend::UserData& result) {
        // Cleared first so that a key the backend no longer holds does not survive as a base. The
        // callback is answered before DataRead is raised.
        _storedData.clear();
        Stored(result.data, result.version);
        for (const auto& [key, value] : result.data) UserManager::SetKeyValue(key, value);
        Answer(callback, true);
        DataRead().Raise();
    };
    Backend().Send(backend::GetUserData{}, loaded, AnswerFalse(callback));
}

Signal<>& ServerManager::DataRead() {
    static Signal<> read;
    return read;
}

// Merges into the known values without clearing them, and sets the version without comparing, so
// callers check for an older version or clear the map first. Erasing from _unheld keeps a key from
// standing in both maps.
void ServerManager::Stored(const TextMap& data, int64_t version) {
    for (const auto& [key, value] : data) {
        _storedData[key] = value;
        _unheld.erase(key);
    }
    _dataVersion = version;
}

// Records the local value of each profile key that the backend's data lacks. If the profile has A
// and B and the data only A, B is noted, and BaseOf can still tell what it was at sign-in.
void ServerManager::NoteUnheld(const TextMap& data) {
    _unheld.clear();
    for (const auto& [key, value] : UserManager::GetKeyDic(WHOLE_PROFILE)) {
        if (!data.contains(key)) _unheld[key] = value;
    }
}

// The value a key had when last in step with the backend, or the local one noted at sign-in;
// nothing for a key in neither map.
std::optional<std::string> ServerManager::BaseOf(const std::string& key) {
    for (const TextMap* known : {&_storedData, &_unheld}) {
        if (const auto entry = known->find(key); entry != known->end()) return entry->second;
    }
    return std::nullopt;
}

// Totals older than those taken are left, and the inventory is read again: the later answers may not have told all
// that the old one changed.
bool ServerManager::IsFresh(std::optional<int64_t> booksVersion) {
    // An answer without a version is accepted and leaves the held one as it is. With 12 held, 11
    // is refused, 12 is accepted again and 13 becomes the new mark. Since it changes state, call
    // it once for an answer, just before writing its totals.
    if (!booksVersion) return true;
    if (*booksVersion < _booksVersion) {
        Log::Debug("Reading the books again over the totals of version {}", *booksVersion);
        // The result goes through TakeInventory and so through this check again. A failed reading
        // is ignored, leaving the newer totals already taken.
        Backend().Send(backend::GetInventory{}, TakeInventory, [](const BackendError&) {});
        return false;
    }
    _booksVersion = *booksVersion;
    return true;
}

void ServerManager::LoadTime(ServerSuccessCallback callback) {
    _timeCallback = callback;
    Backend().Send(backend::GetTime{}, OnTimeResult, AnswerFalse(callback));
}

void ServerManager::OnTimeResult(const backend::ServerTime& result) {
    // The two clocks are noted together, as GetNetworkTime measures the time passed since this
    // moment on the device's clock.
    _networkTime = DateTime(result.ticks);
    _networkLoadTime = DateTime::Now();
    Answer(_timeCallback, true);
}

void ServerManager::OnTimeError(const BackendError& error) {
    Log::Warning("Time error : {}", error.Report());
    Answer(_timeCallback, false);
}

// Gives whole seconds, and needs a LoadTime that has answered true. If the server said 1000
// seconds and the device's clock has moved on by 5, the result is 1005, or 1000 without the device
// time.
int64_t ServerManager::GetNetworkTime(bool addDeviceTime) {
    const int64_t elapsed = addDeviceTime ? DateTime::Now().Ticks() - _networkLoadTime.Ticks() : 0;
    return (_networkTime.Ticks() + elapsed) / TICKS_PER_SECOND;
}

}  // namespace brimbo

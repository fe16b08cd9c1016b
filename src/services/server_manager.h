#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/signal.h"
#include "foundation/manager.h"
#include "foundation/shared_types.h"
#include "protocol/backend/backend_error.h"

namespace brimbo {

namespace backend {
struct Amounts;
struct CatalogItems;
struct Inventory;
struct ServerTime;
struct SignedIn;
struct SignInPayload;
struct UpgradedSkin;
template <class Value>
struct FunctionOutcome;
}  // namespace backend

/// How the saved account signs in. Any but CUSTOM means that a platform account is linked. The numbers are saved.
enum class LOGIN_TYPE { CUSTOM = 0, IOS = 1, ANDROID = 2 };

/// How a save of user data ended. CHANGED: another game on the account saved first, so this one was not applied;
/// SHORT: the price was more than the player has. Neither changed anything.
enum class SAVE_RESULT { SAVED, FAILED, CHANGED, SHORT };

using ServerSuccessCallback = std::function<void(bool success)>;
using ServerSaveCallback = std::function<void(SAVE_RESULT result)>;
using ServerSuccessResultCallback = std::function<void(bool success, int result)>;
using ServerCallback = std::function<void()>;

/// The game's side of the game backend. Answers are written into the profile before the callback runs, which is on a
/// later frame unless said otherwise; a callback may be empty. Nothing is retried here: the screens decide.
///
/// The requests of one family share one callback slot, and an answer calls whatever the slot holds by then. So never
/// overlap two of a family. The families are the sign-ins; AddCustomAccount and AddFacebookAccount; the catalog, the
/// inventory, AddItems, UpgradeItem and UseCurrency; and LoadTime.
class ServerManager : public Manager<ServerManager> {
public:
    using Cards = std::map<std::string, int>;  ///< By skin id.

    static constexpr const char* SAVE_FILE = "user_2.dat";
    static constexpr const char* CATALOG_VERSION = "real_2";
    static constexpr int API_VERSION = 13;

    static void Initialize();

    // Accounts

    /// The backend's player id; empty until a sign-in has found an account.
    static const std::string& UserID() { return _userID; }
    static LOGIN_TYPE LoginType() { return _loginType; }

    /// True when the device has a saved account. The account file is kept twice (Util::WriteKeptFile).
    static bool LoadAccount();
    /// True when an account file is there and neither it nor its copy can be read.
    static bool IsAccountDamaged();
    /// Moves the damaged account file aside, where nothing writes over it.
    static void SetAsideAccount();
    /// Sets a damaged account file aside before it writes.
    static void SaveAccount();

    // These three show no popup. "No such account" answers true and leaves UserID as it was.
    static void AutoLogin(ServerSuccessCallback callback);
    /// For a platform id only: with CUSTOM nothing is sent and nothing answers.
    static void FindAccount(LOGIN_TYPE type, std::string id, ServerSuccessCallback callback);
    /// Creates the account when there is none. CUSTOM ignores `id` and makes up a guest id.
    static void Register(LOGIN_TYPE type, std::string id, ServerSuccessCallback callback);

    // From here to UpdateDisplayName, an error shows its own popup before the callback runs.
    static void LoginNormal(const std::string& id, const std::string& pw, ServerSuccessCallback callback);
    static void LoginEmail(const std::string& email, const std::string& pw, ServerSuccessCallback callback);
    /// `fbID` is the social network's access token.
    static void LoginFacebook(const std::string& fbID, ServerSuccessCallback callback);

    /// Only (true, 0) is a link. An error answers (what BackendErrorPopup returns, its code).
    static void AddCustomAccount(const std::string& id, const std::string& email, const std::string& pw,
                                 ServerSuccessResultCallback callback);
    static void AddFacebookAccount(const std::string& facebookID, ServerSuccessResultCallback callback);
    /// Answer (true, 0) or (false, 0). The linked id becomes the saved account.
    static void LinkGoogleID(const std::string& id, ServerSuccessResultCallback callback);
    static void LinkGameCenterID(const std::string& id, ServerSuccessResultCallback callback);

    /// A rename that costs coins takes them in the same call. A price that another game on the account spent
    /// meanwhile is told as coins short, over the balance read again.
    static void UpdateDisplayName(const std::string& name, ServerSuccessCallback callback, int price = 0);

    /// Answers 10302 for "1.3.2", and 0 when the backend sets no minimum.
    static void GetMinVersion(ServerSuccessResultCallback callback);

    /// A ticket for the room server, good for a few minutes; or, when the backend gave none, why not. No popup.
    static void GetRoomTicket(
        std::function<void(std::optional<std::string> ticket, std::optional<BACKEND_ERROR> why)> callback);

    /// Shows the error's popup. True when that popup has told the player all that there is to tell.
    static bool BackendErrorPopup(const BackendError& error);
    static void ExitPopupCallback(bool ok);

    // Economy, user data and time. None of these shows a popup.

    static void GetCatalogItems(ServerSuccessCallback callback, const std::string& ver);
    static void GetInventory(ServerSuccessCallback callback);

    static void AddCurrency(COIN_TYPE type, int count, ServerSuccessCallback callback);
    /// A count of 0 answers SAVED inside the call. It answers SHORT for more than the player has, and otherwise as
    /// SaveData does.
    static void UseCurrency(COIN_TYPE type, int count, ServerSaveCallback callback);
    /// All or nothing; `coin` and `gem` may be negative. Those that are sent along with cards are left in `items`.
    static void AddItems(int coin, int gem, Cards& items, ServerSuccessCallback callback);
    static void AddItems(int coin, int gem, Cards&& items, ServerSuccessCallback callback);
    /// The same, and writes `marks` of the user data, at version `basedOn`, in the same call: so that a purchase and
    /// the mark that it was made count together or not at all. It answers as SaveData does, through its own callback,
    /// SHORT for a price that the player no longer has. With no marks, no user data is written.
    static void AddItems(int coin, int gem, Cards items, const std::map<std::string, std::string>& marks,
                         int64_t basedOn, ServerSaveCallback callback);
    /// Pays `count` cards and `cost` coins for the level after `currentLevel`. It answers CHANGED when the backend has
    /// the skin at another level, upgraded on another game of the account, and otherwise as SaveData does.
    static void UpgradeItem(const std::string& itemID, uint32_t count, int cost, int currentLevel,
                            ServerSaveCallback callback);

    /// Writes the given entries of UserManager::GetKeyDic and keeps the others, as a change of the data as it was
    /// last read or saved here. True only when saved.
    static void SaveData(const std::map<std::string, std::string>& dic, ServerSuccessCallback callback);
    /// The same as a change of the data at `basedOn`, which moves `currencies` (COIN_KEY and GEM_KEY; a price is
    /// negative) in the same call: the purchase and its price count together or not at all.
    static void SaveData(const std::map<std::string, std::string>& dic, int64_t basedOn, const Cards& currencies,
                         ServerSaveCallback callback);
    /// Reads the user data into the profile, all of it.
    static void LoadData(ServerSuccessCallback callback);
    /// Raised once the profile holds what was read again of the user data or the inventory, along with what the
    /// reader's callback kept of this game's own changes: a window on show redraws from it.
    static Signal<>& DataRead();
    /// The version of the user data as last read or saved here.
    static int64_t DataVersion() { return _dataVersion; }
    /// The user data as the backend has it at DataVersion, as far as this game knows.
    static const std::map<std::string, std::string>& StoredData() { return _storedData; }
    /// What this game's changes of a key of the user data were made from: the key in StoredData; or, for one that
    /// the backend did not hold when this game signed in, such as a new account's, the profile's value as the sign-in
    /// left it, while the backend still does not hold it. So a value that only stands where the backend had none
    /// counts as no change of this game's, and gives way to another game's.
    static std::optional<std::string> BaseOf(const std::string& key);

    /// Whether an answer's totals are of the books as this game last heard of them, or later (see BOOKS_VERSION_KEY):
    /// an answer kept for an operation id and sent again may be older, and must not overwrite what came since. For
    /// such a one the inventory is read again, and taken when it comes.
    static bool IsFresh(std::optional<int64_t> booksVersion);

    static void LoadTime(ServerSuccessCallback callback);
    /// UTC, as of the last LoadTime. Before the first, the device's local time at launch.
    static DateTime GetNetworkDateTime() { return _networkTime; }
    /// The same in seconds since the year 1, optionally with the time that has passed since.
    static int64_t GetNetworkTime(bool addDeviceTime);

private:
    static std::optional<std::string> DeviceCookie();
    static void LoginSaved(bool create);
    static void LoginCustom(bool create);
    static void LoginAndroid(bool create);
    static void LoginIOS(bool create);
    static void OnLoginSuccess(const backend::SignedIn& result);
    static void OnLoginFailure(const BackendError& error);
    static void OnCustomLoginSuccess(const backend::SignedIn& result);
    static void OnCustomLoginFailure(const BackendError& error);
    static void SetPlayerData(const std::optional<backend::SignInPayload>& payload);
    static void AccountLinked(std::string_view kind);
    static void AccountError(const BackendError& error);
    template <class Call>
    static void LinkPlatform(LOGIN_TYPE type, const std::string& id, const ServerSuccessResultCallback& callback);

    static void OnCatalogItemsResult(const backend::CatalogItems& result);
    static void OnGetInventoryResult(const backend::Inventory& result);
    static void TakeInventory(const backend::Inventory& result);
    static void OnAddItemResult(const backend::FunctionOutcome<backend::Amounts>& outcome);
    static void TakeAmounts(const backend::FunctionOutcome<backend::Amounts>& outcome);
    static void TakeUpgrade(const backend::FunctionOutcome<backend::UpgradedSkin>& outcome);
    static void OnInventorySuccess();
    static void OnInventoryError(const BackendError& error);
    static void OnTimeResult(const backend::ServerTime& result);
    static void OnTimeError(const BackendError& error);

    static inline std::string _userID;
    static inline std::string _loginID;
    static inline LOGIN_TYPE _loginType = LOGIN_TYPE::CUSTOM;
    /// Vouches to the server that this device has signed in before, so that strangers' wrong passwords never lock it
    /// out. Kept in the account file.
    static inline std::string _deviceCookie;

    static inline ServerSuccessCallback _loginCallback;
    static inline ServerSuccessResultCallback _accountCallback;
    static inline ServerSuccessCallback _inventoryCallback;
    static inline ServerSuccessCallback _loadCallback;
    static inline ServerSuccessCallback _timeCallback;

    static void Stored(const std::map<std::string, std::string>& data, int64_t version);
    /// After a sign-in: the profile's values of the keys that `data` lacks.
    static void NoteUnheld(const std::map<std::string, std::string>& data);

    static inline int64_t _dataVersion = 0;
    static inline int64_t _booksVersion = 0;  ///< of the last totals taken; a new sign-in starts again
    static inline std::map<std::string, std::string> _storedData;
    static inline std::map<std::string, std::string> _unheld;  ///< see BaseOf

    static inline DateTime _networkTime = DateTime::Now();
    static inline DateTime _networkLoadTime = _networkTime;  ///< The device's time when _networkTime arrived.
};

}  // namespace brimbo

/*
 * Signs the player in, keeps the device's account in a file, links further logins to it and turns
 * backend errors into popups. A sign-in parks its callback in the shared _loginCallback, sends its
 * call and returns; the answer arrives later in a success or failure handler, so a second sign-in
 * begun meanwhile replaces the first one's callback. Device sign-ins need _loginType and _loginID
 * set beforehand, while sign-ins by name, email or social token learn them from the answer.
 * Successful paths meet in OnLoginSuccess, which writes the file before it takes over the player's
 * data.
 */
#include "base/log.h"
#include "base/random.h"
#include "foundation/files/local_files.h"
#include "foundation/popups/limit_refusal.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/util/util.h"
#include "foundation/xml/plix_document.h"
#include "foundation/xml/plix_node.h"
#include "online/backend/backend_client.h"
#include "online/backend/operation.h"
#include "online/backend/server_link.h"
#include "protocol/backend/data_calls.h"
#include "protocol/cipher/secrets.h"
#include "services/answer.h"
#include "services/priced.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

using ServerLink::Backend;

// The popup's text key, and in complete the value that BackendErrorPopup hands back to its caller.
struct ErrorPopup {
    const char* key;
    bool complete;
};

// Related codes share one popup, so a wrong name and a wrong email read the same to the player. A
// code without a case of its own falls to the general popup with complete false.
ErrorPopup PopupFor(BACKEND_ERROR code) {
    using enum BACKEND_ERROR;
    switch (code) {
        case ACCOUNT_NOT_FOUND: return {"account_not_found", true};
        case INVALID_USER_NAME_OR_PASSWORD:
        case INVALID_EMAIL_OR_PASSWORD: return {"invalid_login", true};
        case INVALID_EMAIL_ADDRESS: return {"invalid_email", true};
        case EMAIL_ADDRESS_NOT_AVAILABLE: return {"email_alreay_used", true};
        case INVALID_USER_NAME: return {"invalid_username", true};
        case INVALID_PASSWORD: return {"invalid_pw", true};
        case USER_NAME_NOT_AVAILABLE: return {"id_alreay_used", true};
        case ACCOUNT_ALREADY_LINKED:
        case LINKED_ACCOUNT_ALREADY_CLAIMED:
        case LINKED_IDENTIFIER_ALREADY_CLAIMED: return {"account_already_linked", true};
        case NAME_NOT_AVAILABLE: return {"name_alreay_used", false};
        default: return {"playfab_error", false};
    }
}

// The id is all that guards a guest's account, and the time and three digits could be guessed.
std::string NewGuestId() {
    // Hex digits carry four bits each, so 32 of them make 128 random bits. The prefix in front
    // matters as much: Register and DeviceLoginOf recognise a guest account by it.
    constexpr size_t SECRET_DIGITS = 32;
    return fmt::format("{}{}{}{}", backend::GUEST_ID_PREFIX, Util::GetSystemTimeMS(), Random::Range(100, 1000),
                       SecureRandomHex(SECRET_DIGITS));
}

// The bounds rely on CUSTOM being the lowest and ANDROID the highest enumerator. A kind added
// outside them would be refused here, and its saved account read as damaged, until the check is
// widened.
LOGIN_TYPE LoginTypeOf(int saved) {
    const auto type = static_cast<LOGIN_TYPE>(saved);
    if (type < LOGIN_TYPE::CUSTOM || type > LOGIN_TYPE::ANDROID) throw std::invalid_argument("unknown kind of account");
    return type;
}

struct SavedAccount {
    LOGIN_TYPE type{};
    std::string id;
    std::string device;  // the cookie of the last sign-in; none in a file of an older game
};

/// The kind, id and device cookie in the text of the account file; nothing when it is not one.
std::optional<SavedAccount> ReadSavedAccount(std::string_view text) {
    // Malformed text and an unknown kind both end as nullopt, so ReadAccountFile's check rejects
    // either in the same way. Text without a root node falls through to the last return.
    try {
        const PlixDocument document{text};
        const PlixNode* root = document.RootNode();
        if (root) {
            return SavedAccount{LoginTypeOf(root->GetAttributeInt("type")), root->GetAttributeText("id"),
                                root->GetAttributeText("device")};
        }
    } catch (const XMLParsingException&) {
        return std::nullopt;  // not a file that this game wrote
    } catch (const std::invalid_argument&) {
        return std::nullopt;  // an account of a kind that this game does not know
    }
    return std::nullopt;
}

// The check parses the text once just to judge it. LoadAccount then parses it again and
// dereferences the result without a test, which holds only because text in the READ state has
// passed this check.
Util::KeptText ReadAccountFile() {
    return Util::ReadKeptFile(ServerManager::SAVE_FILE,
                              [](std::string_view text) { return ReadSavedAccount(text).has_value(); });
}

// Finds the login with which this device can come back without a password. The first id present
// wins, in the order custom id, game service, Game Center. LoginAndroid signs in with a custom id
// too, so a custom id lacking the guest prefix is taken for an ANDROID login.
std::optional<std::pair<LOGIN_TYPE, std::string>> DeviceLoginOf(const backend::AccountInfo& account) {
    if (const auto& id = account.customId) {
        return {{id->starts_with(backend::GUEST_ID_PREFIX) ? LOGIN_TYPE::CUSTOM : LOGIN_TYPE::ANDROID, *id}};
    }
    if (account.gameServiceId) return {{LOGIN_TYPE::ANDROID, *account.gameServiceId}};
    if (account.gameCenterId) return {{LOGIN_TYPE::IOS, *account.gameCenterId}};
    return std::nullopt;
}

}  // namespace

void ServerManager::Initialize() {
    AdoptOrCreate("ServerManager", Lifetime::SCENE);
}

// False covers a missing file, a damaged one and an empty id; IsAccountDamaged tells the second
// from the others. The login fields stay untouched unless the file reads, but an empty id is still
// stored before false is returned.
bool ServerManager::LoadAccount() {
    const Util::KeptText kept = ReadAccountFile();
    if (kept.state != Util::KEPT_STATE::READ) return false;
    const SavedAccount saved = *ReadSavedAccount(kept.text);
    _loginType = saved.type;
    _loginID = saved.id;
    _deviceCookie = saved.device;
    return !_loginID.empty();
}

bool ServerManager::IsAccountDamaged() {
    return ReadAccountFile().state == Util::KEPT_STATE::DAMAGED;
}

void ServerManager::SetAsideAccount() {
    Util::SetAsideKeptFile(SAVE_FILE);
}

// The device cookie goes beside the account, and an older game that rewrites the file only drops it.
void ServerManager::SaveAccount() {
    // An account that cannot be read is kept; starting again without it is for the player to say (LogoScene).
    if (IsAccountDamaged()) SetAsideAccount();
    // The attribute names must match those in ReadSavedAccount. The kind is stored as its number,
    // so renumbering LOGIN_TYPE would change the meaning of files already on devices.
    PlixNode root("info");
    root.SetAttributeText("id", _loginID);
    root.SetAttributeInt("type", static_cast<int>(_loginType));
    if (!_deviceCookie.empty()) root.SetAttributeText("device", _deviceCookie);
    Util::WriteKeptFile(root.GetXMLString(0), SAVE_FILE);
}

// Signs in with the _loginType and _loginID already held, as LoadAccount leaves them. It passes
// false for create, so an unknown account comes back as ACCOUNT_NOT_FOUND, which OnLoginFailure
// answers with true.
void ServerManager::AutoLogin(ServerSuccessCallback callback) {
    _loginCallback = std::move(callback);
    Log::Debug("auto login");
    LoginSaved(false);
}

void ServerManager::FindAccount(LOGIN_TYPE type, std::string id, ServerSuccessCallback callback) {
    _loginType = type;
    _loginID = std::move(id);
    _loginCallback = std::move(callback);
    Log::Debug("Find Account");
    // For CUSTOM nothing is sent: the id and callback are only stored, and no answer follows from
    // this call.
    if (type != LOGIN_TYPE::CUSTOM) LoginSaved(false);
}

void ServerManager::Register(LOGIN_TYPE type, std::string id, ServerSuccessCallback callback) {
    _loginCallback = std::move(callback);
    // A retry after a lost answer must sign in to the guest account that the first attempt made, not make another.
    const bool retry = type == LOGIN_TYPE::CUSTOM && _userID.empty() && _loginID.starts_with(backend::GUEST_ID_PREFIX);
    if (!retry) _loginID = type == LOGIN_TYPE::CUSTOM ? NewGuestId() : std::move(id);
    _loginType = type;
    Log::Debug("Register");
    LoginSaved(true);
}

void ServerManager::LoginSaved(bool create) {
    switch (_loginType) {
        case LOGIN_TYPE::CUSTOM: return LoginCustom(create);
        case LOGIN_TYPE::IOS: return LoginIOS(create);
        case LOGIN_TYPE::ANDROID: return LoginAndroid(create);
    }
}

void ServerManager::LoginCustom(bool create) {
    Backend().Send(backend::SignInWithCustomId{{_loginID, create}}, OnLoginSuccess, OnLoginFailure);
}

// The game service's id serves as a custom id.
void ServerManager::LoginAndroid(bool create) {
    LoginCustom(create);
}

void ServerManager::LoginIOS(bool create) {
    Backend().Send(backend::SignInWithGameCenter{{_loginID, create}}, OnLoginSuccess, OnLoginFailure);
}

// Leaves _loginType and _loginID alone, since a name and password are not what the account file
// stores. OnCustomLoginSuccess fills them from the account in the answer, so a refused password
// cannot disturb the saved login.
void ServerManager::LoginNormal(const std::string& id, const std::string& pw, ServerSuccessCallback callback) {
    _loginCallback = std::move(callback);
    Backend().Send(backend::SignInWithUserName{{id, pw, DeviceCookie()}}, OnCustomLoginSuccess, OnCustomLoginFailure);
}

void ServerManager::LoginEmail(const std::string& email, const std::string& pw, ServerSuccessCallback callback) {
    _loginCallback = std::move(callback);
    Backend().Send(backend::SignInWithEmail{{email, pw, DeviceCookie()}}, OnCustomLoginSuccess, OnCustomLoginFailure);
}

void ServerManager::LoginFacebook(const std::string& fbID, ServerSuccessCallback callback) {
    _loginCallback = std::move(callback);
    Backend().Send(backend::SignInWithSocialToken{{fbID, false}}, OnCustomLoginSuccess, OnCustomLoginFailure);
}

std::optional<std::string> ServerManager::DeviceCookie() {
    return _deviceCookie.empty() ? std::nullopt : std::optional(_deviceCookie);
}

// The cookie must be set before SaveAccount for the file to carry it, and _loginType and _loginID
// must already belong to this account. An answer without a cookie keeps the old one.
void ServerManager::OnLoginSuccess(const backend::SignedIn& result) {
    if (result.deviceCookie) _deviceCookie = *result.deviceCookie;
    SaveAccount();
    _userID = result.playerId;
    // Versions of the last account's books mean nothing for this one. If 40 were kept and the new
    // account stood at 3, IsFresh would turn its totals away as stale.
    _booksVersion = 0;
    SetPlayerData(result.payload);
    Answer(_loginCallback, true);
}

// A missing account is no failure to the start-up flow: with UserID still empty it shows the title menu.
void ServerManager::OnLoginFailure(const BackendError& error) {
    Log::Debug("Login error : {} - {} ", ErrorName(error.code), error.Report());
    Answer(_loginCallback, error.code == BACKEND_ERROR::ACCOUNT_NOT_FOUND);
}

void ServerManager::OnCustomLoginSuccess(const backend::SignedIn& result) {
    // Without the payload there is no telling which device login the account has, so the attempt
    // counts as failed before anything is saved.
    if (!result.payload) return AnswerOnce(_loginCallback, false);
    if (const auto login = DeviceLoginOf(result.payload->account)) std::tie(_loginType, _loginID) = *login;
    OnLoginSuccess(result);
}

// Unlike OnLoginFailure, a missing account is a plain failure here: the player typed or chose it,
// so they get a popup and the callback gets false.
void ServerManager::OnCustomLoginFailure(const BackendError& error) {
    Log::Error("Sign-in failed : {}", error.Report());
    BackendErrorPopup(error);
    AnswerOnce(_loginCallback, false);
}

// Without user data nothing changes, not even the nickname. Otherwise the old base is cleared
// first so that keys of an earlier account don't linger. NoteUnheld then compares the local
// profile with the same data, to record which keys the backend lacks.
void ServerManager::SetPlayerData(const std::optional<backend::SignInPayload>& payload) {
    if (!payload || !payload->userData) return;
    _storedData.clear();
    Stored(*payload->userData, payload->dataVersion.value_or(0));
    for (const auto& [key, value] : *payload->userData) UserManager::SetKeyValue(key, value);
    NoteUnheld(*payload->userData);
    if (payload->profile) UserManager::SetNickName(payload->profile->displayName);
}

void ServerManager::AddCustomAccount(const std::string& id, const std::string& email, const std::string& pw,
                                     ServerSuccessResultCallback callback) {
    _accountCallback = std::move(callback);
    const auto linked = [](backend::Done) { AccountLinked("custom"); };
    Backend().Send(backend::AddPassword{id, email, pw}, linked, AccountError);
}

void ServerManager::AddFacebookAccount(const std::string& facebookID, ServerSuccessResultCallback callback) {
    _accountCallback = std::move(callback);
    const auto linked = [](backend::Done) { AccountLinked("social"); };
    Backend().Send(backend::LinkSocialToken{{facebookID}}, linked, AccountError);
}

void ServerManager::AccountLinked(std::string_view kind) {
    Log::Debug("Linked a {} account", kind);
    AnswerOnce(_accountCallback, true, 0);
}

// The first argument is the popup's complete flag, not proof of a link: an unavailable email
// answers true with its error code. A link made answers true with 0, so callers have to look at
// the code as well.
void ServerManager::AccountError(const BackendError& error) {
    Log::Debug("Account link failed : {}", error.Report());
    const bool shown = BackendErrorPopup(error);
    AnswerOnce(_accountCallback, shown, static_cast<int>(error.code));
}

// The login fields and the file change only once the backend confirms the link, so a refusal
// leaves the old login in use. The callback is captured instead of parked in _accountCallback, and
// the id is copied because the answer outlives this call. Both outcomes pass 0, so only the bool
// tells them apart.
template <class Call>
void ServerManager::LinkPlatform(LOGIN_TYPE type, const std::string& id, const ServerSuccessResultCallback& callback) {
    const auto linked = [=](backend::Done) {
        _loginType = type;
        _loginID = id;
        SaveAccount();
        Answer(callback, true, 0);
    };
    Backend().Send(Call{{id}}, linked, [callback](const BackendError& error) {
        BackendErrorPopup(error);
        Answer(callback, false, 0);
    });
}

void ServerManager::LinkGoogleID(const std::string& id, ServerSuccessResultCallback callback) {
    // Linked as a custom id because LoginAndroid later signs in with it as one.
    LinkPlatform<backend::LinkCustomId>(LOGIN_TYPE::ANDROID, id, callback);
}

void ServerManager::LinkGameCenterID(const std::string& id, ServerSuccessResultCallback callback) {
    LinkPlatform<backend::LinkGameCenter>(LOGIN_TYPE::IOS, id, callback);
}

void ServerManager::UpdateDisplayName(const std::string& name, ServerSuccessCallback callback, int price) {
    const auto renamed = [callback, price](const backend::PlayerProfile& profile) {
        Log::Debug("The player's display name is now: {}", profile.displayName);
        // A total from the backend is preferred and written only when fresh. Without one the price
        // is taken off locally, but only if the name really changed: 500 coins and a price of 100
        // leave 400, while an answer repeating the present name costs nothing. The nickname must
        // therefore be set after this comparison.
        if (profile.coins) {
            if (IsFresh(profile.booksVersion)) UserManager::SetCoin(COIN_TYPE::DEFAULT, *profile.coins);
        } else if (profile.displayName != UserManager::GetNickName()) {
            UserManager::SetCoin(COIN_TYPE::DEFAULT, UserManager::GetCoin(COIN_TYPE::DEFAULT) - price);
        }
        UserManager::SetNickName(profile.displayName);
        Answer(callback, true);
    };
    // A free change sends no price at all, not a price of 0.
    const backend::SetDisplayName call{name, price == 0 ? std::nullopt : std::optional(price), Operation::Next()};
    Backend().Send(call, renamed, [callback](const BackendError& error) {
        // Another game on the account spent the coins meanwhile, and the same call would be refused again.
        if (error.code == BACKEND_ERROR::INSUFFICIENT_FUNDS) {
            // The callback waits for TellShort's own callback, and the general error popup is
            // skipped.
            return Priced::TellShort(COIN_TYPE::DEFAULT, [callback] { Answer(callback, false); });
        }
        BackendErrorPopup(error);
        Answer(callback, false);
        Log::Error("{}", error.Report());
    });
}

void ServerManager::GetMinVersion(ServerSuccessResultCallback callback) {
    const auto read = [callback](const backend::KeyValues& title) {
        const auto version = title.data.find(backend::MIN_VERSION_KEY);
        // A title without the key still answers true, with version 0; false is kept for a call
        // that failed.
        Answer(callback, true, version == title.data.end() ? 0 : Util::VersionToInt(version->second));
    };
    Backend().Send(backend::GetTitleData{{backend::MIN_VERSION_KEY}}, read,
                   [callback](const BackendError&) { Answer(callback, false, 0); });
}

// Exactly one of the two optionals is filled: the ticket on success, the error code on failure.
void ServerManager::GetRoomTicket(
    std::function<void(std::optional<std::string>, std::optional<BACKEND_ERROR>)> callback) {
    Backend().Send(
        backend::GetRoomTicket{},
        [callback](const backend::RoomPass& pass) {
            Answer(callback, std::optional(pass.ticket), std::optional<BACKEND_ERROR>());
        },
        [callback](const BackendError& error) {
            Log::Warning("No room ticket: {}", error.Report());
            Answer(callback, std::optional<std::string>(), std::optional(error.code));
        });
}

// A refusal for which LimitRefusal has a text shows that text and returns true; other errors go
// through PopupFor. Only AccountError uses the returned flag.
bool ServerManager::BackendErrorPopup(const BackendError& error) {
    Log::Error("{}", error.Report());
    if (const std::optional<std::string> text = LimitRefusal::TextOf(error)) {
        PopupManager::OkPopUp(*text, nullptr);
        return true;
    }
    const ErrorPopup popup = PopupFor(error.code);
    PopupManager::OkPopUp(popup.key, nullptr);
    return popup.complete;
}

void ServerManager::ExitPopupCallback(bool) {
    World::Quit();
}

}  // namespace brimbo

#pragma once

#include "protocol/backend/wire_fields.h"

// The game backend's calls about accounts. A call is posted as JSON to the backend's URL + "/" + NAME and answered
// with its Result. All but the sign-ins carry the header "Authorization: Bearer " + ticket.
namespace brimbo::backend {

inline constexpr std::string_view TICKET_SCHEME = "Bearer ";

/// A custom id that starts like this is a guest's; any other is a platform game-service id.
inline constexpr std::string_view GUEST_ID_PREFIX = "ZOT";

/// The operation id of a call that changes a balance, a card count, a level or a purchase. The game makes one when a
/// step first runs and sends it with every retry; the server carries out each id once and answers a repeat as it
/// answered the first.
inline constexpr const char* OPERATION_KEY = "operation";

/// On an answer that tells totals: the version of the player's books that they are of. Each change of a balance or
/// a skin makes a new one, so a game takes no totals older than those it has, as an answer kept for an operation id
/// and sent again later may be.
inline constexpr const char* BOOKS_VERSION_KEY = "booksVersion";

struct Done {
    void Fields(WireFields&) {}
};

/// The ids with which a device can sign in to the account unattended.
struct AccountInfo {
    std::optional<std::string> customId;
    std::optional<std::string> gameServiceId;
    std::optional<std::string> gameCenterId;

    void Fields(WireFields& field) {
        field("customId", customId);
        field("gameServiceId", gameServiceId);
        field("gameCenterId", gameCenterId);
    }
};

struct PlayerProfile {
    std::string displayName;
    std::optional<int> coins;  ///< in the answer to a rename, which may take some
    std::optional<int64_t> booksVersion;

    void Fields(WireFields& field) {
        field("displayName", displayName);
        field("coins", coins);
        field(BOOKS_VERSION_KEY, booksVersion);
    }
};

struct SignInPayload {
    AccountInfo account;
    std::optional<TextMap> userData;
    std::optional<int64_t> dataVersion;  ///< of userData, which a write names (see UpdateUserData)
    std::optional<PlayerProfile> profile;

    void Fields(WireFields& field) {
        field("account", account);
        field("userData", userData);
        field("dataVersion", dataVersion);
        field("profile", profile);
    }
};

struct SignedIn {
    std::string playerId;
    std::string ticket;
    std::optional<SignInPayload> payload;
    /// Vouches that this device has signed in to the account; the game keeps it and sends it with a password.
    std::optional<std::string> deviceCookie;

    void Fields(WireFields& field) {
        field("playerId", playerId);
        field("ticket", ticket);
        field("payload", payload);
        field("deviceCookie", deviceCookie);
    }
};

/// A sign-in with one secret, which a device or an outside service holds.
struct SecretSignIn {
    using Result = SignedIn;
    std::string id;
    bool createAccount = false;

    void Fields(WireFields& field) {
        field("id", id);
        field("createAccount", createAccount);
    }
};

struct SignInWithCustomId : SecretSignIn {
    static constexpr std::string_view NAME = "SignInWithCustomId";
};

struct SignInWithGameCenter : SecretSignIn {
    static constexpr std::string_view NAME = "SignInWithGameCenter";
};

struct SignInWithSocialToken : SecretSignIn {
    static constexpr std::string_view NAME = "SignInWithSocialToken";
};

struct PasswordSignIn {
    using Result = SignedIn;
    std::string login;
    std::string password;
    /// The last one that a sign-in on this device was handed, if any.
    std::optional<std::string> deviceCookie;

    void Fields(WireFields& field) {
        field("login", login);
        field("password", password);
        field("deviceCookie", deviceCookie);
    }
};

struct SignInWithUserName : PasswordSignIn {
    static constexpr std::string_view NAME = "SignInWithUserName";
};

struct SignInWithEmail : PasswordSignIn {
    static constexpr std::string_view NAME = "SignInWithEmail";
};

struct AddPassword {
    static constexpr std::string_view NAME = "AddPassword";
    using Result = Done;
    std::string userName;
    std::string email;
    std::string password;

    void Fields(WireFields& field) {
        field("userName", userName);
        field("email", email);
        field("password", password);
    }
};

/// Adds a secret to the signed-in account. A link is never forced: an id that another account holds is refused.
struct Link {
    using Result = Done;
    std::string id;

    void Fields(WireFields& field) { field("id", id); }
};

struct LinkCustomId : Link {
    static constexpr std::string_view NAME = "LinkCustomId";
};

struct LinkGameCenter : Link {
    static constexpr std::string_view NAME = "LinkGameCenter";
};

struct LinkSocialToken : Link {
    static constexpr std::string_view NAME = "LinkSocialToken";
};

/// A rename that the player pays for takes its price in coins in the same step, so that it is never had for nothing.
struct SetDisplayName {
    static constexpr std::string_view NAME = "SetDisplayName";
    using Result = PlayerProfile;
    std::string displayName;
    std::optional<int> price;              ///< in coins; nothing is taken when the name is the player's already
    std::optional<std::string> operation;  // see OPERATION_KEY

    void Fields(WireFields& field) {
        field("displayName", displayName);
        field("price", price);
        field(OPERATION_KEY, operation);
    }
};

/// A ticket for the room server, signed for the signed-in player and good for a few minutes. The game asks for one
/// each time it connects to the rooms.
struct RoomPass {
    std::string ticket;

    void Fields(WireFields& field) { field("ticket", ticket); }
};

struct GetRoomTicket : Done {
    static constexpr std::string_view NAME = "GetRoomTicket";
    using Result = RoomPass;
};

}  // namespace brimbo::backend

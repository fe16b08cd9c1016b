#pragma once

#include "protocol/backend/wire_fields.h"
#include "server/store/transaction.h"

// What is stored about a player, apart from how they sign in.
namespace brimbo::server {

struct Wallet {
    int coins = 0;
    int gems = 0;

    bool operator==(const Wallet&) const = default;
};

struct OwnedSkin {
    std::string id;
    int level = 1;
    int cards = 0;
};

/// Returns the new player's id, which cannot be guessed: the maker's backend knows players by nothing else. The player
/// is a newcomer until GraduateNewcomers.
std::string CreatePlayer(Transaction& db, int64_t now);
bool PlayerExists(Transaction& db, const std::string& player);
/// In ticks, on the server's clock.
int64_t ReadCreatedAt(Transaction& db, const std::string& player);
/// For an operator's tools: an account made before it really was.
void WriteCreatedAt(Transaction& db, const std::string& player, int64_t ticks);
std::vector<std::string> AllPlayers(Transaction& db);

struct NamedPlayer {
    std::string id;
    std::string name;  // as its owner wrote it
};

/// The players whose display names are one with this one, in any case or form. Names from before they were told apart
/// so can share a fold, and then there are several.
std::vector<NamedPlayer> PlayersNamed(Transaction& db, const std::string& name);
/// Whether a player other than this one has a name that is one with this one or looks like it.
bool IsNameTaken(Transaction& db, const std::string& player, const std::string& name);
std::string ReadDisplayName(Transaction& db, const std::string& player);
/// Keeps the name as it is, and beside it the forms by which it is found and told apart.
void WriteDisplayName(Transaction& db, const std::string& player, const std::string& name);

bool IsBanned(Transaction& db, const std::string& player);
void WriteBanned(Transaction& db, const std::string& player, bool banned);

Wallet ReadWallet(Transaction& db, const std::string& player);
void WriteWallet(Transaction& db, const std::string& player, Wallet wallet);

/// In the order in which they were got.
std::vector<OwnedSkin> ReadSkins(Transaction& db, const std::string& player);
std::optional<OwnedSkin> ReadSkin(Transaction& db, const std::string& player, const std::string& skinId);
void WriteSkin(Transaction& db, const std::string& player, const OwnedSkin& skin);
/// Each write of the wallet that changes it, and each of a skin, makes the next version of the player's books.
int64_t ReadBooksVersion(Transaction& db, const std::string& player);

TextMap ReadUserData(Transaction& db, const std::string& player);
/// Returns by how many bytes all players' user data grew, or shrank when it is negative; nothing when the key held
/// that value already, and nothing was written.
std::optional<int64_t> WriteUserData(Transaction& db, const std::string& player, const std::string& key,
                                     const std::string& value);
int64_t ReadDataVersion(Transaction& db, const std::string& player);
void WriteDataVersion(Transaction& db, const std::string& player, int64_t version);
int CountUserData(Transaction& db, const std::string& player);

}  // namespace brimbo::server

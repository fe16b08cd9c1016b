/*
 * Brings a server and its players together and reaches into what the server has stored. For the
 * stored data, the player's process is asked for its id, and a transaction on the database in the
 * server's home does the rest, past the game. The two free functions lead a pair of players into
 * one room and on to the pitch.
 */
#include "scenario/online/online_venue.h"

#include "server/operator_desk.h"
#include "server/store/players.h"
#include "services/server_manager.h"

namespace brimbo {

OnlinePlayer& OnlineVenue::Add(const std::string& nickname, NetworkConditions network) {
    // From a seed of 1 the players get 1, 2, 3 and so on, so that their networks and bots do not
    // all draw alike.
    network.seed += _players.size();
    // A deque keeps earlier references valid as players are added. Nicknames have to differ from
    // each other and from "server", as each names a home in the same folder.
    return _players.emplace_back(nickname, SeatOptions{_folder.Path() / nickname, _server.Access(), network});
}

int OnlineVenue::BankedCoins(OnlinePlayer& player) {
    const std::string id = player.Do([] { return ServerManager::UserID(); });
    return server::OperatorDesk(ServerHome()).Database().Transact([&](server::Transaction& db) {
        return ReadWallet(db, id).coins;
    });
}

void OnlineVenue::BankedCoins(OnlinePlayer& player, int coins) {
    const std::string id = player.Do([] { return ServerManager::UserID(); });
    server::OperatorDesk(ServerHome()).Database().Transact([&](server::Transaction& db) {
        // A wallet is written whole, so the gems are read in the same transaction and put back.
        WriteWallet(db, id, {coins, ReadWallet(db, id).gems});
    });
}

std::string OnlineVenue::SavedData(OnlinePlayer& player, const std::string& key) {
    const std::string id = player.Do([] { return ServerManager::UserID(); });
    return server::OperatorDesk(ServerHome()).Database().Transact([&](server::Transaction& db) {
        return ReadUserData(db, id)[key];
    });
}

void OnlineVenue::ForgetSavedData(OnlinePlayer& player, const std::string& key) {
    const std::string id = player.Do([] { return ServerManager::UserID(); });
    server::OperatorDesk(ServerHome()).Database().Transact([&](server::Transaction& db) {
        db.Run("DELETE FROM user_data WHERE player_id = ? AND key = ?", id, key);
    });
}

void MeetInLeague(OnlinePlayer& first, OnlinePlayer& second, const std::string& league) {
    // The second may only start once the first's room can be joined, or there would be nothing to
    // find.
    first.WaitInLeague(league);
    second.Click(league + "/Start");
    for (OnlinePlayer* player : {&first, &second}) player->AwaitPitch();
}

void MeetByCode(OnlinePlayer& host, OnlinePlayer& guest) {
    host.HostFriendRoom();
    guest.OpenCodePanel();
    guest.EnterCode(host.Name());
    for (OnlinePlayer* player : {&host, &guest}) player->AwaitPitch();
}

}  // namespace brimbo

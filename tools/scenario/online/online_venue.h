#pragma once

#include <deque>

#include "base/file.h"
#include "scenario/online/online_player.h"
#include "scenario/server_process.h"

namespace brimbo {

/// The built brimbo-server and the games that play on it, each in a process and a home of its own.
class OnlineVenue {
public:
    OnlineVenue() : _server(ServerHome()) {}

    /// The nickname is their room code too, and has five letters at least.
    OnlinePlayer& Add(const std::string& nickname, NetworkConditions network = {});

    /// Straight from the database.
    int BankedCoins(OnlinePlayer& player);
    void BankedCoins(OnlinePlayer& player, int coins);
    std::string SavedData(OnlinePlayer& player, const std::string& key);
    /// As though the player had never saved it.
    void ForgetSavedData(OnlinePlayer& player, const std::string& key);
    void KillServer() { _server.Process().Kill(); }

private:
    std::filesystem::path ServerHome() const { return _folder.Path() / "server"; }

    TemporaryFolder _folder;
    ServerProcess _server;
    std::deque<OnlinePlayer> _players;
};

// Both take two players from their league windows on to the pitch. The first becomes the master, and plays at home.
void MeetInLeague(OnlinePlayer& first, OnlinePlayer& second, const std::string& league);
void MeetByCode(OnlinePlayer& host, OnlinePlayer& guest);

}  // namespace brimbo

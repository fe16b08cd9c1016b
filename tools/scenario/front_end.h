// The way into the game, for tests and pictures: from the logo to the lobby, through the real windows.
#pragma once

#include "scenario/online_sandbox.h"

namespace brimbo {

/// What the server holds for a player who has been here before. They have had their first coins.
struct Account {
    /// Some weeks in: the second league, half the cast, and enough to buy things with.
    static Account Veteran();

    std::string nickname = "Rocket Panda";
    server::Wallet wallet{};
    std::vector<server::OwnedSkin> skins{};
    /// Changes UserManager's profile before all of it is saved.
    std::function<void()> profile{};
};

/// A game and its server, whose clock starts at an hour that pays no bonus.
struct FrontEnd : OnlineSandbox {
    static inline const DateTime START{2026, 6, 10, 1};

    explicit FrontEnd(const SandboxOptions& options = {}, const std::filesystem::path& serverHome = {},
                      const server::BackendLimits& limits = TestServer::LIMITS);

    /// Swaps the server's rooms for ones that answer by the next frame, so that a match need not wait for real time.
    /// Doing so again breaks the connection to those.
    void UseLocalRooms();

    /// Makes that account the one saved on this device, and returns its player id. It opens no scene.
    std::string Create(const Account& account);

    // Both return the player id once the lobby has nothing left to ask the server.
    std::string EnterAs(const Account& account);
    /// Agrees to the terms, and takes that nickname.
    std::string EnterAsNewPlayer(std::string_view nickname = "Rocket Panda");
};

/// Starts from the logo, and runs until the title menu, a popup or the lobby waits for the player.
void LaunchToFirstQuestion();
/// From the title menu to the lobby's first question.
void StartAsGuest();
/// Runs until the lobby is open and has nothing left to ask the server. Throws when it does not open.
void AwaitLobby();

/// Runs until nothing more comes of the last click: every request is answered and every scene load done.
void Settle();
/// Clicks, and settles.
void Press(std::string_view path);
/// The text of the OK or OK/Cancel popup on top; empty when there is none.
std::string Message();
/// Whether that is the text of this key.
bool Says(std::string_view key);
/// Presses OK on that popup, and settles.
void Confirm();

}  // namespace brimbo

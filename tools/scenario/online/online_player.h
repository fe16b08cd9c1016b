#pragma once

#include "scenario/online/errand_process.h"
#include "scenario/online/seat.h"

namespace brimbo {

/// Somebody with a game of their own, in another process (see Seat), who is told from here what to click.
/// Their game runs on between the calls. Whatever cannot be done, or does not come about, throws std::runtime_error.
class OnlinePlayer : public ErrandProcess {
public:
    static constexpr int FIRST_COINS = 1000;

    /// Starts the game, which signs up and goes into the lobby meanwhile. This process must have no other thread.
    OnlinePlayer(const std::string& nickname, const SeatOptions& options);

    /// Asks as Do does, until the answer is true.
    template <class Condition, class... Argument>
    void Await(std::string_view what, Condition condition, const Argument&... argument) {
        Poll(what, [&] { return Do(condition, argument...); });
    }

    // Paths are those of user.h. Each of these waits until it can be done.
    void Click(const std::string& path);
    /// For the popup with the text of that key.
    void AwaitMessage(const std::string& key);
    /// With its buttons free to be pressed.
    void AwaitLobby();

    /// Returns the coins that they have with the league window open, which banks those of the lobby's practice.
    int OpenLeagues();
    /// From the league window on, until others can join.
    void WaitInLeague(const std::string& league);
    void HostFriendRoom();
    void OpenCodePanel();
    void EnterCode(const std::string& code);

    void AwaitPitch();
    /// From a whistle until the next goal.
    void AwaitPlay();
    /// Puts the ball into the other side's net, unless the match ends first. Returns during the celebration.
    void ScoreGoal();
    /// Puts the clock forward to the last moments of the running period. Only the master's decides anything.
    void RunDownClock();
    /// Lets the match end soon, through injury time if need be, and waits for the result. For the master.
    void PlayOut();
    /// Waits for the result screen to have saved everything. Returns the score on it, their own goals first.
    std::pair<int, int> AwaitResult();
    void LeaveResult();

    std::string Faults();

private:
    void Poll(std::string_view what, const std::function<bool()>& done);
};

}  // namespace brimbo

#pragma once

#include "app/game.h"
#include "base/log.h"
#include "base/signal.h"
#include "scenario/match/pad_bot.h"
#include "scenario/online/lossy_proxy.h"
#include "scenario/online/motion_meter.h"

namespace brimbo {

struct SeatOptions {
    std::filesystem::path home;
    ServerAccess server;
    /// Between this game and the rooms. Its seed serves the game and the bot too.
    NetworkConditions network;
};

/// What runs in an OnlinePlayer's process: the real game in real time, without a window, and a PadBot at its pad.
class Seat {
public:
    explicit Seat(const SeatOptions& options);
    /// The one of this process.
    static Seat& Here() { return *_here; }

    /// Until the game quits.
    void Run(const std::function<void()>& betweenFrames);

    /// Gives the device an account that is past its first matches and gifts, and may play in the second league.
    static void SignUp(const std::string& nickname, int coins);

    const LossyProxy& Wire() const { return _wire; }
    const MotionMeter& Motion() const { return _motion; }
    /// The faults in the log so far, a line each.
    const std::string& Faults() const { return _faults; }

private:
    static inline Seat* _here = nullptr;

    std::string _faults;
    Log::Listener _log;
    LossyProxy _wire;
    Game _game;
    PadBot _bot;
    MotionMeter _motion;
    Subscription _watching;
};

}  // namespace brimbo

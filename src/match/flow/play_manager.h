#pragma once

#include "foundation/manager.h"
#include "match/match_types.h"
#include "protocol/rooms/match_length.h"

namespace brimbo {

/// The match's clock and the decisions that hang on it: kick-off, burning time, injury time and the end.
/// Every client runs its own clock; the master decides, and tells the room through the ball's network object.
class PlayManager : public Manager<PlayManager> {
public:
    /// The closing seconds in which a side far behind gets burning time.
    static constexpr float BURNING_TIME = 30;
    /// Seconds of golden goal after a draw. The room server knows it too, and gives a match no longer than it can last.
    static constexpr auto INJURY_TIME = static_cast<float>(MatchLength::INJURY_SECONDS);

    static void Initialize();
    static void LoadPlayInfo();
    static GAME_TYPE GetGameType() { return _instance->_gameType; }

    /// Seconds played. The clock runs on through celebrations.
    static float PlayTimer() { return _instance->_playTimer; }
    static void PlayTimer(float seconds) { _instance->_playTimer = seconds; }
    /// The length of the match in seconds. Injury time adds to it.
    static float DefaultGameTime() { return _defaultGameTime; }
    static void DefaultGameTime(float seconds) { _defaultGameTime = seconds; }
    static bool InClosingSeconds() { return PlayTimer() >= _defaultGameTime - BURNING_TIME; }

    /// True from the first whistle on.
    static bool GameStart() { return _instance && _instance->_gameStart; }
    static void GameStart(bool started) { _instance->_gameStart = started; }
    /// False from the line-up for a kick-off until its whistle.
    static bool MoveAvailable() { return _moveAvailable; }
    static void MoveAvailable(bool available) { _moveAvailable = available; }
    static PLAY_STATUS PlayStatus() { return _playStatus; }
    static void PlayStatus(PLAY_STATUS status) { _playStatus = status; }

    /// Either side is burning: its next goal counts double.
    static bool BurningTime() { return _instance->_burningTime; }
    static void BurningTime(bool burning) { _instance->_burningTime = burning; }
    static bool HomeBurning() { return _homeBurning; }
    static void HomeBurning(bool burning) { _homeBurning = burning; }
    static bool AwayBurning() { return _awayBurning; }
    static void AwayBurning(bool burning) { _awayBurning = burning; }
    static bool IsBurning(TEAM_TYPE team) { return team == TEAM_TYPE::HOME ? _homeBurning : _awayBurning; }
    /// The seconds that were left when the running burning time began.
    static float BuringStartTime() { return _buringStartTime; }
    static void BuringStartTime(float seconds) { _buringStartTime = seconds; }

    static bool InjuryTime() { return _injuryTime; }
    static void InjuryTime(bool running) { _injuryTime = running; }
    static void InjuryTimeStart();

    /// The kick-off whistle: lets the characters move, and starts the clock the first time.
    static void ResumePlay();

    static bool GetGameOver() { return _instance && _instance->_gameOver; }
    /// Ends the match on this client. A goal that is being celebrated is celebrated first.
    static void GameOver();
    /// Ends the match now: the whistle, the banner and then the result screen. Only the first call does anything.
    static void SetGameOverUI();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void DecideStart();
    Task GameStartRoutine();
    void WatchForMissingResult();
    void RunClock();
    void DecideTimeUp();
    void DecideLateBurning();
    Task GameOverRoutine();

    static inline float _defaultGameTime = 0;
    static inline float _buringStartTime = 0;
    static inline bool _moveAvailable = true;
    static inline PLAY_STATUS _playStatus = PLAY_STATUS::PLAY;
    static inline bool _homeBurning = false;
    static inline bool _awayBurning = false;
    static inline bool _injuryTime = false;

    GAME_TYPE _gameType = GAME_TYPE::DEFAULT;
    float _playTimer = 0;
    float _endTimer = 0;  ///< Seconds since the match ended.
    bool _gameStart = false;
    bool _gameOver = false;
    bool _burningTime = false;

    // Each of these steps is taken once.
    bool _rpcStart = false;
    bool _burningCheck = false;
    bool _overUi = false;
};

}  // namespace brimbo

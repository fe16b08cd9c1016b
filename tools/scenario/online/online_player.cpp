/*
 * Plays a match by remote control. The steps here run in the test's process and send small
 * functions through Do into the player's own process, where the game carries them out. Await
 * repeats such a question through Poll until the answer is true or patience runs out, so a step
 * can be called before the screen is ready for it. The steps follow the screens: lobby, leagues,
 * room, pitch, result and back to the lobby.
 */
#include "scenario/online/online_player.h"

#include <thread>

#include "base/text.h"
#include "engine/scene/scenes.h"
#include "foundation/profile/user_manager.h"
#include "foundation/project_global.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/play_scene.h"
#include "match/pitch/goal.h"
#include "online/rooms/network_object.h"
#include "online/rooms/room_client.h"
#include "scenario/front_end.h"
#include "scenario/match/match_observer.h"
#include "scenario/user.h"

namespace brimbo {
namespace {

using namespace std::chrono_literals;

/// Only a failure waits this long, so it can suit the slowest machine.
constexpr auto PATIENCE = 90s;
constexpr auto POLL_INTERVAL = 30ms;
constexpr float LAST_SECONDS = 2;

// The order matters: the current room is only asked for once the player is in one.
bool HasJoinableRoom() {
    return RoomClient::InRoom() && RoomClient::CurrentRoom().Open() && RoomClient::CurrentRoom().WritesConfirmed();
}

// Without ownership this only asks for it and leaves the ball where it is, so it has to be called
// again until the ball is ours. ScoreGoal does so with each poll.
void MoveBallIntoNet() {
    Ball& ball = *ObjectManager::GetBall();
    if (!ball.View()->IsMine()) return ball.View()->RequestOwnership();
    const Vec3 net = ObjectManager::GetTargetGoal(ObjectManager::LocalTeam())->Object().Position();
    ball.PlayerID(0);
    ball.StopVelocity();
    ball.Object().Position(WithY(net, Ball::RESET_POSITION.y));
}

// The clock only ever moves forward. With a period of 60 seconds, 10 becomes 58 and 59 stays 59.
// Without the maximum, the repeated calls from PlayOut would keep setting it back to 58, and the
// period would not end.
void SkipToLastSeconds() {
    if (!IsPlayOn()) return;
    PlayManager::PlayTimer(std::max(PlayManager::PlayTimer(), PlayManager::DefaultGameTime() - LAST_SECONDS));
}

int OwnGoals() {
    return Score::OfRoom().Of(ObjectManager::LocalTeam());
}

}  // namespace

// The seat comes first, because signing up sends requests and runs frames, which need its game.
// From Run on, errands are served between frames.
OnlinePlayer::OnlinePlayer(const std::string& nickname, const SeatOptions& options)
    : ErrandProcess(nickname, [&](const Serve& serve) {
          Seat seat(options);
          Seat::SignUp(nickname, FIRST_COINS);
          LaunchToFirstQuestion();
          seat.Run(serve);
      }) {}

// The condition is asked before the time is looked at, so it is tried at least once, and an answer
// that comes true late still counts. On failure the texts on the screen go into the message.
void OnlinePlayer::Poll(std::string_view what, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + PATIENCE;
    for (; !done(); std::this_thread::sleep_for(POLL_INTERVAL)) {
        if (std::chrono::steady_clock::now() < end) continue;
        const std::string shown = Do([] { return fmt::format("{}", fmt::join(User::ReadAll(), " | ")); });
        throw std::runtime_error(fmt::format("{} waited in vain for {}. On show: {}", Name(), what, shown));
    }
}

void OnlinePlayer::Click(const std::string& path) {
    // Check and press are one errand, so no frame can come between them and take the button away.
    // The path goes along as an argument, since the function runs in another process.
    const auto click = [](const std::string& control) {
        return User::CanClick(control) && (User::Click(control), true);
    };
    Await(path, click, path);
}

void OnlinePlayer::AwaitMessage(const std::string& key) {
    const auto says = [](const std::string& wanted) { return Says(wanted); };
    Await(key, says, key);
}

void OnlinePlayer::AwaitLobby() {
    Await("the lobby", [] { return !AnswersAreDue() && User::CanClick("HUD/Play"); });
}

int OnlinePlayer::OpenLeagues() {
    AwaitLobby();
    Click("HUD/Play");
    Await("the leagues", [] { return User::CanClick("Bronze/Start"); });
    return Do([] { return UserManager::GetCoin(COIN_TYPE::DEFAULT); });
}

void OnlinePlayer::WaitInLeague(const std::string& league) {
    Click(league + "/Start");
    Await("a room to wait in", [] { return HasJoinableRoom(); });
}

void OnlinePlayer::HostFriendRoom() {
    Click("Friend/Start");
    Click("MakeRoom/Button");
    Await("a room for a friend", [] { return HasJoinableRoom(); });
}

void OnlinePlayer::OpenCodePanel() {
    Click("Friend/Start");
    Click("JoinRoom/Button");
}

void OnlinePlayer::EnterCode(const std::string& code) {
    Await("the code's field", [] { return User::CanClick("CodeInput"); });
    Do([](const std::string& text) { User::Type("CodeInput", text); }, code);
    Click("Join/Enter");
}

void OnlinePlayer::AwaitPitch() {
    Await("the pitch", [] { return Scenes::Current() == ProjectGlobal::PLAYSCENE_NAME; });
}

void OnlinePlayer::AwaitPlay() {
    Await("a whistle", [] { return IsPlayOn(); });
}

void OnlinePlayer::ScoreGoal() {
    // The score from before is read once, ahead of the first poll: from 1, the wait ends at 2. The
    // ball is left alone while play is stopped.
    const auto scored = [](int before) {
        if (IsPlayOn()) MoveBallIntoNet();
        return OwnGoals() > before || PlayManager::GetGameOver();
    };
    Await("a goal", scored, Do([] { return OwnGoals(); }));
}

// Does nothing unless play is on at that moment, so AwaitPlay belongs before it.
void OnlinePlayer::RunDownClock() {
    Do([] { SkipToLastSeconds(); });
}

void OnlinePlayer::PlayOut() {
    // Skipping again with each poll also covers a further period that starts with a new clock.
    Await("the final whistle", [] { return SkipToLastSeconds(), PlayScene::IsResultShown(); });
}

std::pair<int, int> OnlinePlayer::AwaitResult() {
    Await("the result", [] { return PlayScene::IsResultShown() && !AnswersAreDue() && User::CanClick("Result/Ok"); });
    // Only the first and last words are read: "2 : 1" gives 2 and 1.
    const auto goals = Text::Split(Do([] { return User::Read("Result/FinalScore"); }), ' ');
    return {std::stoi(goals.front()), std::stoi(goals.back())};
}

// After a loss the big button offers a video, and the small one leads out.
void OnlinePlayer::LeaveResult() {
    // This looks just once and does not wait for the screen, so AwaitResult has to come before it.
    Click(Do([] { return User::Find("Result/Close") != nullptr; }) ? "Result/Close" : "Result/Ok");
    AwaitLobby();
}

std::string OnlinePlayer::Faults() {
    return Do([] { return Seat::Here().Faults(); });
}

}  // namespace brimbo

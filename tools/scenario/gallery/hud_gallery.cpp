/*
 * Plays staged matches and photographs the HUD at their turning points, then does the same for the
 * matchmaking windows. A bot plays between pictures to get the match moving, while goals, scores
 * and the clock are set directly so that each ending comes when wanted. Most waits run in game
 * time; those on the room server run against the wall clock. The order of the steps matters, since
 * each picture builds on the state that the one before it left.
 */
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/play_scene.h"
#include "match/flow/room_properties.h"
#include "match/hud/buff_ui.h"
#include "match/hud/celebration_select_ui.h"
#include "match/player/player.h"
#include "matchmaking/start_loading_ui.h"
#include "online/rooms/room_client.h"
#include "scenario/frames.h"
#include "scenario/front_end.h"
#include "scenario/gallery/picture_sets.h"
#include "scenario/match/match_venue.h"
#include "scenario/match/pad_bot.h"
#include "scenario/online_sandbox.h"
#include "scenario/user.h"

namespace brimbo {
namespace {

const MatchSetup SETUP{.seed = 4, .skin = "sonic", .partnerSkin = "brownie", .level = 4};

void LetBotPlay(float seconds) {
    PadBot bot(SETUP.seed);
    // The condition plays one bot turn per step and then yields false, so the bot always plays for
    // the full time.
    RunUntil([&] { return bot.Play(), false; }, seconds);
}

void Tap(Key key) {
    Input::Send(key, true);
    Input::Send(key, false);
}

void ScoreForHome() {
    Ball& ball = *ObjectManager::GetBall();
    // The shooter is named before the ball goes in, so the goal has the local player behind it.
    // The goal entered is the away side's, which scores for home.
    ball.ShootID(ObjectManager::GetPlayer()->PlayerID());
    ball.EnterGoal(TEAM_TYPE::AWAY);
}

void TakeOpenPlay(const Gallery& gallery) {
    gallery.Shoot("hud_versus", 1.2f);
    RunUntil([] { return PlayManager::GameStart(); });
    gallery.Shoot("hud_kick_off", 0.4f);
    LetBotPlay(2);
    // Waits until somebody has the ball, as it can still be loose when the bot stops.
    RunUntil([] { return !ObjectManager::GetBall()->IsFree(); });
    gallery.Shoot("hud_gamepad", 0.3f);

    Player& human = *ObjectManager::GetPlayer();
    User::Click("EmojiToggle");
    RunSeconds(0.5f);
    User::Click("Emoji2");
    for (BUFF_TYPE buff :
         {BUFF_TYPE::SPEED_UP, BUFF_TYPE::POWER_SHOOT, BUFF_TYPE::PRECISION_SHOOT, BUFF_TYPE::POWER_PUNCH}) {
        PlayScene::GetBuffUI()->SetBuffIcon(buff, true);
    }
    human.Object().Position({-24, 0.1f, 12});
    human.TackleTimerSet();
    gallery.Shoot("hud_menu_and_radar", 0.7f);
}

void TakeGoalAndBurning(const Gallery& gallery) {
    UserManager::_celebration = {1, 2, 5, 7};
    PlayScene::GetCelebrationSelectUI()->Initialize();
    LetBotPlay(2);
    ScoreForHome();
    Tap(Key::RIGHT);
    gallery.Shoot("hud_goal", 0.5f);
    gallery.Shoot("hud_celebration", 1);

    // First waits for the pause after the goal, calls burning time within it, and then waits for
    // play to resume. Without the first wait, the second could pass at once while play was still
    // open.
    RunUntil([] { return !PlayManager::MoveAvailable(); });
    ObjectManager::GetBall()->CallBurningTime(TEAM_TYPE::AWAY);
    RunUntil([] { return PlayManager::MoveAvailable(); });
    gallery.Shoot("hud_burning", 1);
}

void SetScore(int home, int away) {
    // Writes the score into the room without a goal being played, so no celebration follows.
    RoomClient::CurrentRoom().SetProperties({{RoomProperties::HOME_GOAL, home}, {RoomProperties::AWAY_GOAL, away}});
}

void EndAt(int home, int away) {
    LetBotPlay(2);
    SetScore(home, away);
    // Puts the timer at the full length of the match, so the score just set decides what comes
    // next: injury time at 2:2, the end at 2:3.
    PlayManager::PlayTimer(PlayManager::DefaultGameTime());
}

void TakeDecidingGoal(const Gallery& gallery) {
    LetBotPlay(1.5f);
    // One more goal on top of 4:1 makes it 5:1.
    SetScore(4, 1);
    ScoreForHome();
    gallery.Shoot("hud_deciding_goal", 2.5f);
}

void TakeResult(const Gallery& gallery, std::string_view name) {
    // Allows as much game time as injury time lasts for the result to appear.
    RunUntil(PlayScene::IsResultShown, PlayManager::INJURY_TIME);
    AwaitAnswers();
    gallery.Shoot(name, 1.5f);
}

void TakeFriendRoom(const Gallery& gallery, const std::string& choice, std::string_view name) {
    Press("Friend/Start");
    Press(choice + "/Button");
    // The room is opened by a server that keeps its own time, so steps run at full speed could use
    // up the game time before it answers.
    RunUntilRealTime([] { return User::CanClick("PrivateMatchUI/Close"); });
    gallery.Shoot(name);
    Press("PrivateMatchUI/Close");
}

}  // namespace

void TakeHudPictures(const Gallery& gallery) {
    // Declared before the venue so that it is destroyed after it, and the match never outlives its
    // server.
    const TestServer server;
    MatchVenue venue(OnServer(server.Access(), gallery.sandbox));
    SignInAsGuest();
    venue.Enter(SETUP);
    TakeOpenPlay(gallery);

    venue.KickOff(SETUP);
    TakeGoalAndBurning(gallery);
    TakeDecidingGoal(gallery);
    TakeResult(gallery, "hud_result_win");

    venue.KickOff(SETUP);
    EndAt(2, 2);
    gallery.Shoot("hud_injury_time", 1);
    // Ends the drawn match by hand instead of playing injury time out.
    PlayManager::GameOver();
    TakeResult(gallery, "hud_result_draw");

    venue.KickOff(SETUP);
    EndAt(2, 3);
    gallery.Shoot("hud_full_time", 0.8f);
    TakeResult(gallery, "hud_result_lose");
}

void TakeMatchmakingPictures(const Gallery& gallery) {
    FrontEnd game(gallery.sandbox);
    const std::string player = game.EnterAs(Account::Veteran());
    Press("HUD/Play");
    TakeFriendRoom(gallery, "MakeRoom", "matchmaking_friend_host");
    TakeFriendRoom(gallery, "JoinRoom", "matchmaking_friend_guest");
    Press("Friend/Start");
    gallery.Shoot("matchmaking_friend");
    User::PressBack();

    Press("Silver/Start");
    RunUntilRealTime([] { return RoomClient::InRoom(); });
    gallery.Shoot("matchmaking_wait", 2);

    // The first league's fee, which another game on the account spent as the match was made.
    StartLoadingUI::_instance->Cancel();
    Settle();
    // Must be in place before the match is sought. It leaves 10 coins, too few for the fee, and
    // the wait for "no_coin" below depends on that.
    game.server.Meanwhile("SubtractCurrency", 1, [&] { game.server.Wallet(player, {10, 0}); });
    Press("HUD/Play");
    Press("Bronze/Start");
    RunUntilRealTime([] { return Says("no_coin"); });
    gallery.Shoot("matchmaking_fee_short");
}

}  // namespace brimbo

/*
 * Turns the final score into a booked result. OnShow does its work once: it fixes the outcome and
 * the coins, and the later steps work from those two. The score comes from the room, so it has to
 * be read before the room is left. A win is paid together with the saved match, while a draw or a
 * loss leaves the coins on offer until OK plays a video and OnVideoAnswered pays them. Closing
 * loads the main scene.
 */
#include "match/hud/result_ui.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/backend_step.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/project_global.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/string_manager.h"
#include "foundation/util/util.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/score.h"
#include "match/hud/squad_ui.h"
#include "online/rooms/room_client.h"
#include "protocol/backend/economy_calls.h"
#include "services/outbox/outbox.h"
#include "services/platform/platform_manager.h"
#include "services/requests.h"

namespace brimbo {
namespace {

constexpr int WINS_BEFORE_REVIEW = 2;
/// The analytics count a match with this many goals for one side as ended by them.
constexpr int DECIDING_GOALS = 5;
constexpr ProfileGroups RESULT_GROUPS{.league = true, .etc = true};

// By way of the outbox, so that a game that quits or is killed before the backend answers pays it at its next start.
void Pay(int coins, UICallback onPaid) {
    BackendStep::Run(Outbox::Grant(COIN_TYPE::DEFAULT, coins), std::move(onPaid));
}

}  // namespace

void ResultUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("playWidgets", &ResultUI::_playWidgets)
        .Field("win", &ResultUI::_win)
        .Field("winEffect", &ResultUI::_winEffect)
        .Field("lose", &ResultUI::_lose)
        .Field("loseTitle", &ResultUI::_loseTitle)
        .Field("squad", &ResultUI::_squad)
        .Field("resultTxt", &ResultUI::_resultTxt)
        .Field("scoreTxt", &ResultUI::_scoreTxt)
        .Field("timeTxt", &ResultUI::_timeTxt)
        .Field("goalTxt", &ResultUI::_goalTxt)
        .Field("rankScoreTxt", &ResultUI::_rankScoreTxt)
        .Field("leagueScoreTxt", &ResultUI::_leagueScoreTxt)
        .Field("rewardSlot", &ResultUI::_rewardSlot)
        .Field("rewardTitle", &ResultUI::_rewardTitle)
        .Field("coinCount", &ResultUI::_coinCount)
        .Field("okText", &ResultUI::_okText)
        .Field("videoIcon", &ResultUI::_videoIcon)
        .Field("closeButton", &ResultUI::_closeButton)
        .Action("OK", &ResultUI::OK);
}

Signal<>& ResultUI::ReviewEarned() {
    static Signal<> earned;
    return earned;
}

void ResultUI::OnShow() {
    // The exchange returns the old value: the first showing reads false and goes on, later ones
    // read true and stop, so that a match is not booked or paid twice.
    if (std::exchange(_booked, true)) return;
    PopupManager::ResetAll();
    const Score score = Score::OfRoom();
    const TEAM_TYPE side = ObjectManager::LocalTeam();
    const bool friendly = UserManager::_isFriendMode;
    _outcome = {score.Of(side), score.Of(Opponent(side))};
    // The sum is worked out for a draw or a loss too, where it is what the video would pay. The
    // zero of a friendly match also makes OffersVideo false.
    _reward = friendly ? 0 : _outcome.Reward(UserManager::_matchFee);

    ShowOutcome();
    ShowFigures();
    ShowReward();
    Save();
    PlayManager::PlayStatus(PLAY_STATUS::RESULT);
    RoomClient::Disconnect();
    ReportOutcome();
}

// The match is booked, and a win paid, in one save: a game killed in between has neither or both, and what it had
// sent goes again at its next start. When another game on the account saved first, the match is booked again on what
// that game saved.
void ResultUI::Save() const {
    // A friendly match has no result or coins to book, so only the two profile groups are saved.
    if (UserManager::_isFriendMode) return BackendStep::Run(Requests::Save(RESULT_GROUPS));
    const ServerManager::Cards reward{{backend::COIN_KEY, _reward}};
    // The empty cards on a draw or a loss keep this save from paying coins that depend on the
    // video. OnVideoAnswered pays those through Pay.
    BackendStep::Run(SaveChange(Outbox::MatchResult(_outcome.IsWin(), _outcome.RankPoints(), _outcome.LeagueChange(),
                                                    _outcome.IsWin() ? reward : ServerManager::Cards{})));
}

void ResultUI::ReportOutcome() const {
    PlatformOrvoAnalytics& analytics = PlatformManager::Analytics();
    if (_outcome.IsWin()) {
        analytics.PushEvent(ANALYTICS_EVENT::WIN);
        if (UserManager::_totalWinCount >= WINS_BEFORE_REVIEW) ReviewEarned().Raise();
    } else if (_outcome.IsDraw()) {
        analytics.PushEvent(ANALYTICS_EVENT::DRAW);
    } else {
        analytics.PushEvent(ANALYTICS_EVENT::LOSE);
        if (UserManager::_totalPlayCount <= 1) analytics.PushEvent(ANALYTICS_EVENT::LOW_AI_LOSE);
    }
    // Only the higher score decides: 5:3 is reported as "5_goal" and 4:2 as "timeover".
    analytics.GameEnd(std::max(_outcome.my, _outcome.enemy) >= DECIDING_GOALS ? "5_goal" : "timeover");
}

void ResultUI::ShowOutcome() {
    _playWidgets->SetActive(false);
    _win->SetActive(_outcome.IsWin());
    _winEffect->SetActive(_outcome.IsWin());
    // A draw shares the panel of a loss, and the title tells them apart.
    _lose->SetActive(!_outcome.IsWin());
    _loseTitle->Key(_outcome.IsDraw() ? "result_title_draw" : "result_title_lose");
    _squad->Show(_outcome.my - _outcome.enemy);
    _resultTxt->Key(_outcome.Headline());
    _scoreTxt->Text(fmt::format("{} : {}", _outcome.my, _outcome.enemy));
}

void ResultUI::ShowFigures() {
    _timeTxt->Text(Util::TimeToStringMS(static_cast<int64_t>(PlayManager::PlayTimer())));
    _goalTxt->Text(StringManager::GetString("goal_count", _outcome.my));

    const bool counts = !UserManager::_isFriendMode;
    const int step = counts ? _outcome.LeagueChange() : 0;
    _rankScoreTxt->Text(std::to_string(counts ? _outcome.RankPoints() : 0));
    // A gain of 3 reads "+3". A negative step brings its own minus sign, and zero has no sign.
    _leagueScoreTxt->Text(fmt::format("{}{}", step > 0 ? "+" : "", step));
}

void ResultUI::ShowReward() {
    _rewardSlot->SetActive(!UserManager::_isFriendMode);
    _rewardTitle->Key(_outcome.IsWin() ? "win_reward" : "lose_reward");
    _coinCount->Text(std::to_string(_reward));
    // The label, the icon and the close button ask the same question as OK does, so what the
    // button says and what it does agree.
    _okText->Key(OffersVideo() ? "ad_lose_reward" : "ok");
    _videoIcon->SetActive(OffersVideo());
    _closeButton->SetActive(OffersVideo());
}

void ResultUI::OK() {
    if (!OffersVideo()) return Close();
    // The answer may come after the screen has gone, so the callback holds a Ref and tests it
    // first.
    BackendStep::RunOnce(PlatformManager::ShowRewardAds, [self = Ref(this)](bool watched) {
        if (self) self->OnVideoAnswered(watched);
    });
}

void ResultUI::OnVideoAnswered(bool watched) {
    // Set even when the video was broken off. _videoWatched then stays false, so the offer stands
    // and OK can play the video again.
    _rewardSuccess = true;
    if (!watched) return;
    // Set before the payment, so that from here on OK closes the screen instead of offering a
    // second video for the same coins.
    _videoWatched = true;
    PlatformManager::Analytics().PushEvent(ANALYTICS_EVENT::ADS_LOSE);
    Pay(_reward, [self = Ref(this), coins = _reward] {
        // The sum was copied into the callback, so the message can name it without the screen.
        PopupManager::OkPopUp(StringManager::GetString("get_coin", coins), [self](bool) {
            if (self) self->Close();
        });
    });
}

void ResultUI::Close() {
    SoundManager::ButtonClickSound();
    UserManager::Close(true);
    Scenes::Load(std::string(ProjectGlobal::MAINSCENE_NAME));
    if (!UserManager::_noAds) PlatformManager::GoogleAds().Show();
}

}  // namespace brimbo

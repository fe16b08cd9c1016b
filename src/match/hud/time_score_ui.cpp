/*
 * Keeps the scoreboard current in two ways. The clock is checked each frame and redrawn when its
 * whole second changes, while the names, the score and the burning marks change when a method is
 * called.
 */
#include "match/hud/time_score_ui.h"

#include <fmt/format.h>

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/tween.h"
#include "foundation/util/util.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/score.h"
#include "match/player/player.h"

namespace brimbo {
namespace {

constexpr int LAST_SECONDS = 10;

void ShowName(Label& label, TEAM_TYPE team) {
    const Player* main = ObjectManager::GetMainPlayer(team);
    // A side without a main character gets a stock text in place of a name.
    main ? label.PlainText(main->Nickname()) : label.Key("matching_string");
}

}  // namespace

void TimeScoreUI::Describe(Schema& schema) {
    schema.Field("text", &TimeScoreUI::_text)
        .Field("lateColor", &TimeScoreUI::_lateColor)
        .Field("homeName", &TimeScoreUI::_homeName)
        .Field("awayName", &TimeScoreUI::_awayName)
        .Field("goalScore", &TimeScoreUI::_goalScore)
        .Field("goalBounce", &TimeScoreUI::_goalBounce)
        .Field("homeBurning", &TimeScoreUI::_homeBurning)
        .Field("awayBurning", &TimeScoreUI::_awayBurning);
}

void TimeScoreUI::OnCreate() {
    BurningOn(false, false);
}

void TimeScoreUI::OnUpdate() {
    const auto left = static_cast<int64_t>(PlayManager::DefaultGameTime() - PlayManager::PlayTimer());
    // The optional starts empty, so the first frame draws whatever the time is. With 10.4 seconds
    // left the cast gives 10, and nothing is drawn again until it gives 9.
    if (std::exchange(_remainTime, left) == left) return;
    _text->Text(Util::TimeToStringMS(left));
    // The bound is inclusive: 10 already has the late colour, 11 does not.
    _text->Tint(left <= LAST_SECONDS ? _lateColor : Color());
}

void TimeScoreUI::ResetGoalUI() {
    ShowName(*_homeName, TEAM_TYPE::HOME);
    ShowName(*_awayName, TEAM_TYPE::AWAY);
    const Score score = Score::OfRoom();
    const std::string text = fmt::format("{} : {}", score.home, score.away);
    // The names are set on each call, but an unchanged score stops here, so the bounce plays just
    // for a new one.
    if (text == _goalScore->Text()) return;
    _goalScore->Text(text);
    _goalBounce->Replay();
}

void TimeScoreUI::BurningOn(bool on, bool home) {
    _homeBurning->SetActive(on && home);
    _awayBurning->SetActive(on && !home);
}

}  // namespace brimbo

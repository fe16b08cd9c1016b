/*
 * Shows a timed substitute for an ad and a leaderboard of one entry. AdPanel::Show stores the
 * callback and starts Play, which updates the countdown each frame and keeps the panel on top. A
 * timeout and a skip both finish in End, which hides the panel and reports the outcome. The
 * leaderboard is filled once, right after PopupManager opens it.
 */
#include "services/platform/stand_in_panels.h"

#include "engine/scene/game_timer.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/util/util.h"
#include "services/answer.h"

namespace brimbo {
namespace {

// Above the loading overlay too, which a screen may have put up while it waits for the ad.
constexpr int AD_SORTING_ORDER = 1'000'000;

}  // namespace

void AdPanel::Describe(Schema& schema) {
    schema.Field("tip", &AdPanel::_tip)
        .Field("tips", &AdPanel::_tips)
        .Field("countdown", &AdPanel::_countdown)
        .Field("ring", &AdPanel::_ring)
        .Field("rewardNote", &AdPanel::_rewardNote)
        .Action("Skip", &AdPanel::Skip);
}

void AdPanel::Show(bool rewarded, std::function<void(bool)> onClosed) {
    SceneObject& object = Template::Get("Prefab/UI/StandIn/AdPanel").Instantiate();
    object.KeepAcrossScenes();
    AdPanel& panel = *object.Get<AdPanel>();
    panel._onClosed = std::move(onClosed);
    panel.StartTask(panel.Play(rewarded));
}

Task AdPanel::Play(bool rewarded) {
    static size_t shown = 0;
    // The counter is shared by all ads of this run: with three tips, the fourth ad shows the first
    // tip again. The list must not be empty, as the remainder divides by its size.
    _tip->Key(_tips.at(shown++ % _tips.size()));
    _rewardNote->SetActive(rewarded);
    const float length = rewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS;
    for (const GameTimer timer; timer.Seconds() < length;) {
        const float left = length - timer.Seconds();
        StayOnTop();
        // Rounded up, so that a started second still counts: 0.5 s into a rewarded ad, 4.5 s are
        // left, the label reads 5 and the ring is 0.9 full.
        _countdown->Text(std::to_string(static_cast<int>(std::ceil(left))));
        _ring->FillAmount(left / length);
        co_await Wait::NextFrame();
    }
    End(true);
}

// The game goes on beneath the ad, closing and opening windows. The back key must not reach those unseen.
void AdPanel::StayOnTop() {
    // Runs every frame, so it stops here unless another window has come on top.
    if (PopupManager::Top() == &Object()) return;
    PopupManager::Popup(&Object());
    Object().Get<Canvas>()->SortingOrder(AD_SORTING_ORDER);
}

void AdPanel::End(bool finished) {
    // Hidden before the answer goes out, so the ad is off the screen when the callback runs.
    Object().SetActive(false);
    Object().Destroy();
    AnswerOnce(_onClosed, finished);
}

void LeaderboardPanel::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("name", &LeaderboardPanel::_name).Field("score", &LeaderboardPanel::_score);
}

void LeaderboardPanel::Show(int64_t bestScore) {
    const Ref<SceneObject> window = PopupManager::Open("Prefab/UI/StandIn/LeaderboardPanel");
    const LeaderboardPanel& panel = *window->Get<LeaderboardPanel>();
    panel._name->PlainText(UserManager::GetNickName());
    panel._score->Text(Util::IntToCommaString(bestScore));
}

}  // namespace brimbo

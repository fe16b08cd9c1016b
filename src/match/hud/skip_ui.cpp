/*
 * Shows one of two widgets for a celebration, depending on who scored, and hides itself when the
 * timer runs out.
 */
#include "match/hud/skip_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "match/flow/play_scene.h"
#include "match/tuning.h"

namespace brimbo {

void SkipUI::Describe(Schema& schema) {
    schema.Field("mySkip", &SkipUI::_mySkip)
        .Field("timeCount", &SkipUI::_timeCount)
        .Field("timeText", &SkipUI::_timeText)
        .Action("SkipCelebration", &PlayScene::SkipCelebration);
}

void SkipUI::OnShow() {
    _mySkip->SetActive(_mine);
    _timeCount->SetActive(!_mine);
    // The timer starts afresh at each showing, on both sides, so the widget also goes away when
    // nobody skips.
    _timer.Start(EtcValue("celebration_time"), *_timeText);
}

void SkipUI::OnUpdate() {
    _timer.Advance(*_timeText);
    if (_timer.IsOver()) Object().SetActive(false);
}

}  // namespace brimbo

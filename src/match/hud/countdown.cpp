/*
 * Runs a timer down frame by frame and rewrites the label only when the rounded number of seconds
 * changes.
 */
#include "match/hud/countdown.h"

#include "engine/scene/time.h"
#include "engine/ui/graphics/label.h"
#include "foundation/text/string_manager.h"

namespace brimbo {

void Countdown::Start(float seconds, Label& label) {
    _timer = seconds;
    Show(label);
}

void Countdown::Advance(Label& label) {
    // A step from 2.6 to 2.4 rounds to 3, then 2, and redraws.
    const int shown = RoundToInt(_timer);
    if (!IsOver()) _timer -= Time::Delta();
    if (RoundToInt(_timer) != shown) Show(label);
}

void Countdown::Show(Label& label) const {
    label.Text(StringManager::GetString("skip_time", RoundToInt(_timer)));
}

}  // namespace brimbo

#pragma once

#include "match/hud/countdown.h"

namespace brimbo {

class TeamCardUI;

/// The versus panel before the first kick-off: who plays, and the seconds to go.
class MatchingUI : public Component {
public:
    static constexpr float MAX_COUNT = 3;

    static void Describe(Schema& schema);

private:
    void OnShow() override;
    void OnUpdate() override { _count.Advance(*_countText); }

    Ref<Label> _countText;
    Ref<TeamCardUI> _home;
    Ref<TeamCardUI> _away;
    Countdown _count;
};

}  // namespace brimbo

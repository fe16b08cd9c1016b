#pragma once

#include "engine/ui/widget.h"

namespace brimbo {

class DataNode;

/// A small motion that starts when its object is shown. It is a function of time, worked out only when drawn.
class Tween : public Widget {
public:
    /// The first three play once; the others loop.
    enum class Kind { POP, FADE, SLIDE, PULSE, SPIN, BOB, WOBBLE, BLINK };

    static void Describe(Schema& schema);

    /// From the start again, as when a score changes. What is already on show stays in sight: only its motion plays.
    void Replay() { Start(true); }
    /// Seconds from being shown until it moves. Until then one that plays once is unseen.
    void Delay(float seconds) { _delay = seconds; }

    void Animate(Placement& placement) const override;

protected:
    void OnShow() override { Start(false); }

private:
    void Start(bool seen);
    void ReadKind(DataNode node);
    float Amount() const;
    void Enter(Placement& placement, float progress) const;
    void Loop(Placement& placement, float cycles) const;

    Kind _kind = Kind::POP;
    /// The length of the motion or of one cycle; each kind has a usual one.
    std::optional<float> _seconds;
    /// A share of the size for POP and PULSE, units for BOB, degrees for SPIN and WOBBLE, alpha for BLINK.
    std::optional<float> _amount;
    float _delay = 0;
    /// Where a SLIDE comes from, in units.
    Vec2 _from{0, -80};
    double _startedAt = 0;
    /// Whether it started on something already on show, which a POP or SLIDE then leaves in sight.
    bool _seen = false;
};

}  // namespace brimbo

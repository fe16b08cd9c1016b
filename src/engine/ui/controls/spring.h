#pragma once

namespace brimbo {

/// A value that bounces towards its target. It is worked out from the clock when read, so it needs no updates.
class Spring {
public:
    void Target(float target);
    float Value() const;

private:
    float _from = 0;
    float _target = 0;
    double _since = 0;
};

}  // namespace brimbo

// Ways for other components to take part in a pose. Both run only when a frame is drawn.
#pragma once

namespace brimbo {

/// Receives the "v" of the clips that name its object: an opacity, a glow, a fill.
class Animatable {
public:
    /// 0 wherever a clip says nothing.
    virtual void ShowValue(float value) = 0;

protected:
    ~Animatable() = default;
};

/// Adjusts a bone once the clips have had their say. Those under an animator run in the order of the tree.
class PoseFinisher {
public:
    /// `seconds` have passed since the last call, or a long time if this is the first.
    virtual void FinishPose(float seconds) = 0;

protected:
    ~PoseFinisher() = default;
};

}  // namespace brimbo

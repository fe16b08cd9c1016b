#pragma once

namespace brimbo {

class DataNode;

/// How a value travels to the next key.
enum class Ease {
    /// Flows through the keys on either side, and never overshoots one.
    SMOOTH,
    LINEAR,
    IN,
    OUT,
    IN_OUT,
    /// Overshoots a little and settles.
    BACK,
    /// Lands and bounces twice.
    BOUNCE,
    /// Waits, then jumps.
    STEP,
};

/// The share of the way covered at `t`, 0..1. With no neighbours to flow through, SMOOTH is IN_OUT.
float Eased(Ease ease, float t);

void Read(DataNode node, Ease& ease);

}  // namespace brimbo

// What an Animator plays, as read from data (docs/animation.md). Loaded once and shared by every animator that names
// it.
#pragma once

#include <algorithm>
#include <bitset>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator_parameter.h"
#include "engine/animation/clip.h"

namespace brimbo {

/// Holds when each of its parameters lies within its range; so an empty one always holds.
struct AnimatorCondition {
    struct Term {
        size_t parameter = 0;
        /// Neither end is included.
        float above = 0;
        float below = 0;
        /// It holds outside the range instead.
        bool negated = false;
    };

    bool Holds(std::span<const float> values) const {
        return std::ranges::all_of(terms, [values](const Term& term) {
            const bool within = values[term.parameter] > term.above && values[term.parameter] < term.below;
            return within != term.negated;
        });
    }
    bool Empty() const { return terms.empty(); }

    std::vector<Term> terms;
};

struct AnimatorState {
    struct Motion {
        const Clip* clip = nullptr;
        /// In a choice: the first motion whose condition holds as the state begins is played.
        AnimatorCondition when;
        /// In a blend: the parameter's value at which this motion plays alone.
        float at = 0;
    };
    static constexpr size_t NONE = static_cast<size_t>(-1);

    /// Which motions a blend mixes for that value: 1.25 is a quarter of the way from the second to the third.
    float BlendPosition(float value) const;

    AnimatorId id;
    std::vector<Motion> motions;
    size_t blendParameter = NONE;
    /// Enters the state. Empty for one that is only reached by Play or from another.
    AnimatorCondition when;
    /// The state lasts for as long as `when` holds. Otherwise it plays once.
    bool held = false;
    /// The states that `when` may interrupt; empty for any below it.
    std::vector<size_t> from;
    /// Where it leads. With none, a held state leads to the default one and any other stays.
    size_t then = NONE;
    /// Seconds of cross-fade into it.
    float fade = 0;
};

struct AnimatorController {
    /// An object that the clips move, and the channels of it that any of them sets.
    struct Bone {
        std::string path;
        std::bitset<BoneChannel::COUNT> animated;
    };
    /// A clip that is added to whichever state plays, on a clock of its own. It has no events.
    struct Overlay {
        const Clip* clip = nullptr;
        AnimatorCondition when;
    };

    /// From a resource path, or from the description itself. Throws DataError.
    static const AnimatorController& Load(DataNode source);

    std::vector<AnimatorParameter> parameters;
    std::vector<Bone> bones;
    std::map<std::string, Clip, std::less<>> clips;
    /// The most urgent first.
    std::vector<AnimatorState> states;
    size_t defaultState = 0;
    std::vector<Overlay> overlays;
};

}  // namespace brimbo

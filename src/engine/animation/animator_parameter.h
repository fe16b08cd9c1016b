#pragma once

#include <string>

#include "engine/animation/animator_id.h"

namespace brimbo {

struct AnimatorParameter {
    /// A trigger is a bool that goes off again when a state begins on it.
    enum class Type { BOOL, FLOAT, TRIGGER };

    std::string name;
    AnimatorId id;
    Type type = Type::BOOL;
};

}  // namespace brimbo

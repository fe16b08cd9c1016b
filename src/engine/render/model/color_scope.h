#pragma once

#include <map>
#include <string>

#include "base/data_node.h"
#include "base/random.h"
#include "engine/render/model/mesh.h"

namespace brimbo {

/// One of {"any": [...]} at random, or the value itself when it is no such choice.
DataNode Pick(DataNode value, RandomStream& random);

/// The colour names in force at one place of a model, on top of the palette.
class ColorScope {
public:
    /// Takes in a "colors" object. A choice of {"any": [...]} is settled here, so every use below agrees.
    void Override(DataNode colors, RandomStream& random);
    /// The same, but names that are already set stay.
    void Default(DataNode colors, RandomStream& random);

    /// Reads "home", "#2F80ED" or "team", each followed by any of "*0.8" (darker), "+0.3" (lighter) and "@0.5" (alpha).
    Paint Resolve(DataNode color, RandomStream& random) const;

private:
    Paint Evaluate(DataNode color, int depth) const;
    Paint Named(std::string_view name, DataNode where, int depth) const;

    std::map<std::string_view, DataNode> _names;
};

}  // namespace brimbo

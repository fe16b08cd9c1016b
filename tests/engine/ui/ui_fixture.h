#pragma once

#include <fmt/core.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace brimbo {

/// A screen canvas with those children, written as in a template.
inline SceneObject& ShowCanvas(std::string_view children, std::string_view canvas = "{}") {
    static int count = 0;
    const std::string text = fmt::format(R"({{"Canvas": {}, "children": {{{}}}}})", canvas, children);
    return Template::Define(fmt::format("Test/Canvas{}", count++), text).Instantiate();
}

}  // namespace brimbo

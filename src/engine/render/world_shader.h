#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/render/view.h"

namespace brimbo {

/// Sets the graphics card up to draw meshes with this material and these bone matrices.
void UseWorldShader(const View& view, const Material& material, std::span<const Mat4> pose);

}  // namespace brimbo

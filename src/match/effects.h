// The match's passing sights and sounds. They are local to each client and never change the play.
#pragma once

#include <string_view>

#include "base/math.h"

namespace brimbo {

class SceneObject;

/// Shows a pooled effect at a place in the world, and takes it back after `seconds`. Null for a missing template.
SceneObject* ShowEffect(std::string_view path, float seconds, Vec3 position = {}, Quat rotation = {});
/// The same for an effect that travels with `parent`.
SceneObject* ShowEffect(std::string_view path, float seconds, SceneObject& parent, Vec3 localPosition = {});

/// Plays `path` followed by 1 or 2, so that a sound that comes often does not grate.
void PlayEitherTake(std::string_view path);

}  // namespace brimbo

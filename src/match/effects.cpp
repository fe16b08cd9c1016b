/*
 * Loads effects through ResourceManager and books their release in the same step, so a caller need
 * not give them back.
 */
#include "match/effects.h"

#include <fmt/format.h>

#include "base/random.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/sound_manager.h"

namespace brimbo {
namespace {

SceneObject* ReleasedAfter(float seconds, SceneObject* effect) {
    // A failed load has nothing to release, and the null goes on to the caller.
    if (effect) ResourceManager::ReleaseAtTime(effect, seconds);
    return effect;
}

}  // namespace

SceneObject* ShowEffect(std::string_view path, float seconds, Vec3 position, Quat rotation) {
    return ReleasedAfter(seconds, ResourceManager::Load(path, nullptr, position, rotation));
}

SceneObject* ShowEffect(std::string_view path, float seconds, SceneObject& parent, Vec3 localPosition) {
    return ReleasedAfter(seconds, ResourceManager::Load(path, &parent, localPosition));
}

void PlayEitherTake(std::string_view path) {
    // Static, so that the draws carry on from one call to the next.
    static RandomStream takes;
    // The upper bound is exclusive, so this draws 1 or 2.
    SoundManager::PlayEffect(fmt::format("{}{}", path, takes.Range(1, 3)));
}

}  // namespace brimbo

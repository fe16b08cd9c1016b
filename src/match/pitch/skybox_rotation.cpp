/*
 * Works out the sky's angle from the clock instead of adding to it, so frame rate has no effect;
 * at 1.2 degrees a second a full turn takes 300 seconds.
 */
#include "match/pitch/skybox_rotation.h"

#include "engine/render/sky.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace brimbo {

void SkyboxRotation::Describe(Schema& schema) {
    schema.Field("sky", &SkyboxRotation::_sky).Field("rotateSpeed", &SkyboxRotation::RotateSpeed);
}

void SkyboxRotation::OnUpdate() {
    _sky->Rotation(static_cast<float>(Time::Now() * RotateSpeed));
}

}  // namespace brimbo

/*
 * Copies the main camera's rotation onto the object, and leaves it alone while that camera is
 * absent or disabled.
 */
#include "match/camera/camera_facing_billboard.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace brimbo {

void CameraFacingBillboard::Face() {
    const Camera* camera = Camera::Main();
    if (camera && camera->Enabled()) Object().Rotation(camera->Object().Rotation());
}

}  // namespace brimbo

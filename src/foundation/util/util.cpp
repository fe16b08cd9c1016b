/*
 * Gathers stateless helpers for the clock, the scene tree, angles on the pitch plane and the store
 * page. ContAngle builds on AngleDir, which supplies the side that a plain angle lacks.
 */
#include "foundation/util/util.h"

#include <algorithm>
#include <cmath>

#include "base/date_time.h"
#include "engine/os/device.h"
#include "engine/scene/scene_object.h"

namespace brimbo::Util {

int64_t GetSystemTime() {
    return DateTime::Now().Ticks() / TICKS_PER_SECOND;
}

int64_t GetSystemTimeMS() {
    return DateTime::Now().Ticks() / (TICKS_PER_SECOND / 1000);
}

SceneObject* FindDepthChild(const SceneObject& parent, std::string_view name) {
    // A child is tested before its own descendants, and its whole subtree before the next sibling.
    // The parent itself is not tested.
    for (SceneObject* child : parent.Children()) {
        if (child->Name() == name) return child;
        if (SceneObject* found = FindDepthChild(*child, name)) return found;
    }
    return nullptr;
}

float GetAngle(Vec3 start, Vec3 end) {
    // Rounding can push the product of two unit vectors just past 1, where the arc-cosine is not a number.
    return std::acos(std::clamp(Dot(start, end), -1.0f, 1.0f)) * RAD_TO_DEG;
}

int AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
    const float side = Dot(Cross(fwd, targetDir), up);
    // The two comparisons subtract to 1, 0 or -1.
    return (side > 0) - (side < 0);
}

float ContAngle(Vec3 fwd, Vec3 targetDir) {
    constexpr float FULL_TURN = 360;
    constexpr float ALMOST_FULL_TURN = 359.9999f;
    const float angle = Angle(fwd, targetDir);
    // Only the left side needs converting: 90 degrees to the left becomes 360 - 90 = 270.
    if (AngleDir(fwd, targetDir, Axis::UP) != -1) return angle;
    const float around = FULL_TURN - angle;
    // A direction a hair to the left would read as almost 360; this folds it back to about 0.
    return around > ALMOST_FULL_TURN ? around - FULL_TURN : around;
}

void ReviewPopup() {
    const std::string detailsPage = Device::Link("review");
    if (!detailsPage.empty()) Device::OpenUrl(detailsPage + std::string(Device::APP_IDENTIFIER));
}

}  // namespace brimbo::Util

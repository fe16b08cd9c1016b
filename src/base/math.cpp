/*
 * Implements the angle, vector and rotation helpers, with degenerate input given a defined result
 * instead of a division by zero or a NaN. Normalized returns zero for vectors too short to have a
 * direction, and AngleAxis and LookRotation test for that zero to fall back to the identity.
 * Angles are degrees at the interface and radians only inside the trigonometry.
 */
#include "base/math.h"

#include <algorithm>
#include <cmath>

namespace brimbo {

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float Repeat(float value, float length) {
    // Floor rather than truncation brings negatives into range: -30 with length 360 gives -30 +
    // 360 = 330.
    return value - std::floor(value / length) * length;
}

// From 10 to 350 the wrapped turn is 340, which becomes -20. An exact half turn comes out as +180.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > POSITION_EPSILON ? v / length : Vec3();
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    if (lengths == 0) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    return std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * RAD_TO_DEG;
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quat Euler(Vec3 pitchYawRoll) {
    const auto about = [](float degrees, Vec3 axis) {
        return degrees == 0 ? Quat() : glm::angleAxis(degrees * DEG_TO_RAD, axis);
    };
    return about(pitchYawRoll.y, {0, 1, 0}) * about(pitchYawRoll.x, {1, 0, 0}) * about(pitchYawRoll.z, {0, 0, 1});
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is the rotated forward axis, and this is its length along the ground.
    const float level = std::hypot(m[2].x, m[2].z);
    // Looking straight up or down, yaw and roll are the same turn: call it all yaw.
    const bool vertical = level < 1e-4f;
    const float pitch = std::atan2(-m[2].y, level);
    const float yaw = vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float roll = vertical ? 0 : std::atan2(m[0].y, m[1].y);
    // Tiny negative angles would otherwise wrap to almost 360 instead of 0.
    const auto wrap = [](float radians) { return std::abs(radians) < 1e-6f ? 0 : Repeat(radians * RAD_TO_DEG, 360); };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(Cross(up, z));
    // `up` is parallel to `forward` or zero. When looking steeply, a horizontal substitute is
    // used: straight up or down, x comes out as +x, which means no yaw.
    if (x == Vec3()) x = Normalized(Cross(std::abs(z.y) > 0.5f ? Axis::FORWARD * -z.y : Axis::UP, z));
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * RAD_TO_DEG;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace brimbo

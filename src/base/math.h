// Vectors and rotations. The world is left-handed: y up, forward +z, right +x. Angles are in degrees;
// yaw 90 faces +x and positive pitch looks down. These wrappers are safe where GLM's are not (zero vectors,
// factors outside 0..1), so game code uses them rather than glm:: functions.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace brimbo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
/// Positions closer than this are the same, and shorter vectors have no direction.
inline constexpr float POSITION_EPSILON = 1e-5f;

namespace Axis {
inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};
}  // namespace Axis

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}
/// Rounds half to even.
int RoundToInt(float value);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// The shortest turn from one angle to another, -180..180.
float DeltaAngle(float from, float to);

/// Interpolation factors are clamped to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between the two ends, 0..1.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float SquaredLength(Vec3 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
inline bool SamePosition(Vec3 a, Vec3 b) {
    return SquaredLength(a - b) < POSITION_EPSILON * POSITION_EPSILON;
}
/// The vector on the ground plane.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
/// Zero stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
bool IsFinite(Vec3 v);

/// Roll about z, then pitch about x, then yaw about y.
Quat Euler(Vec3 pitchYawRoll);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that faces along `forward`; identity for zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::UP);
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace brimbo

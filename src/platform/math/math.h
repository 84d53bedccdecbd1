#pragma once
// Scalar and rotation helpers with the game's conventions: interpolation factors clamp, rounding is half to even,
// Euler angles apply z, then x, then y and read back in 0..360.

#include "platform/math/types.h"

#include <string_view>

namespace hearth {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 180.f / kPi;

float Clamp(float value, float low, float high);
float Clamp01(float value);
int ClampInt(int value, int low, int high);
/// Factor clamped to 0..1.
float Lerp(float from, float to, float t);
float LerpUnclamped(float from, float to, float t);
/// Where value lies between from and to, clamped to 0..1; 0 when from equals to.
float InverseLerp(float from, float to, float value);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t);
Color Lerp(const Color& from, const Color& to, float t);
/// from + (to - from) * (3t² - 2t³), t clamped.
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
/// t wrapped into 0..length.
float Repeat(float t, float length);
float PingPong(float t, float length);
/// Shortest signed difference between two angles in degrees.
float DeltaAngle(float current, float target);
float LerpAngle(float from, float to, float t);
bool Approximately(float a, float b);
/// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RoundToInt(float value);
float Round(float value);
float Sign(float value);  ///< 1 for zero and above, -1 below.

/// Rotation from Euler angles in degrees: z first, then x, then y.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
/// Euler angles of a rotation, each in 0..360.
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Rotation whose +z looks along forward with +y as close to up as it can be; identity for a zero forward.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Factor clamped; normalised result.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat QuatLerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);
/// Angle in degrees between two directions.
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Quat Inverse(const Quat& rotation);

/// Length-safe normalisation: the zero vector stays zero.
Vec3 Normalized(Vec3 v);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 ClampMagnitude(Vec3 v, float maxLength);

/// Translation, rotation, scale; never produces NaN for a zero scale.
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);
/// Inverse of Compose; zero scale components invert to zero instead of infinity.
Mat4 ComposeInverse(Vec3 position, const Quat& rotation, Vec3 scale);

/// Parses "#RRGGBB" or "#RRGGBBAA" into a colour as written; false when malformed.
bool ParseHexColor(std::string_view text, Color& out);
/// "#RRGGBB" as a constant in code; magenta when malformed, so that it shows.
Color Hex(std::string_view text);

}  // namespace hearth

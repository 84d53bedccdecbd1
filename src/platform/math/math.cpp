/*
 * Stateless helpers for scalars, vectors, rotations, matrices and colours. The clamped
 * interpolations rest on Clamp01, and angle wrapping rests on Repeat. Euler and EulerAngles are
 * inverses of each other, as are Compose and ComposeInverse, so a change of order or sign in one
 * needs the matching change in its partner.
 */
#include "platform/math/math.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace hearth {

// The upper bound is applied last, so high wins if low is greater than high.
float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }
float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }
int ClampInt(int value, int low, int high) { return std::min(std::max(value, low), high); }
float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }

// The range may run downwards: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
float InverseLerp(float from, float to, float value) {
    if (from == to) return 0.f;
    return Clamp01((value - from) / (to - from));
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
Color Lerp(const Color& from, const Color& to, float t) { return from + (to - from) * Clamp01(t); }

// Here t is the factor itself, not a value between two edges: from 0 to 100 at t 0.25 gives
// 15.625.
float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return from + (to - from) * (3.f * t * t - 2.f * t * t * t);
}

// Returning target within the last step prevents overshoot: from 0 to 10 by 3 goes 3, 6, 9, 10. A
// negative maxDelta moves away from the target.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 delta = target - current;
    float distance = glm::length(delta);
    // The zero test matters when maxDelta is negative; without it, equal points would divide by
    // zero.
    if (distance <= maxDelta || distance == 0.f) return target;
    return current + delta / distance * maxDelta;
}

// Floor, unlike a truncating remainder, wraps negatives upwards: -30 over 360 gives 330. Rounding
// can still make the result equal length, as with a tiny negative t.
float Repeat(float t, float length) {
    if (length == 0.f) return 0.f;
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

// Folds a double-length cycle back on itself: with length 2, t 3 gives 2 - |3 - 2| = 1.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    return length - std::abs(t - length);
}

// From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. Exactly half a turn comes out
// as +180.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.f);
    return delta > 180.f ? delta - 360.f : delta;
}

// The result isn't wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

// The tolerance grows with the larger magnitude, about 0.001 at 1000, with a floor of 1e-7 so that
// values near zero can still match.
bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-7f);
}

// nearbyint follows the current floating-point rounding mode; half to even is the default one.
int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
float Round(float value) { return std::nearbyint(value); }
float Sign(float value) { return value >= 0.f ? 1.f : -1.f; }

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDegToRad, Normalized(axis)); }

Quat Euler(Vec3 degrees) {
    // z is applied first, then x, then y: q = qy * qx * qz.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }

namespace {
// Repeat may return 360 or a hair less for an angle that is really zero, so that last sliver reads
// as 0.
float Wrap360(float degrees) {
    float wrapped = Repeat(degrees, 360.f);
    return wrapped >= 360.f - 1e-4f ? 0.f : wrapped;
}
}  // namespace

Vec3 EulerAngles(const Quat& q) {
    // Inverse of Euler(): R = Ry * Rx * Rz, so m[2][1] (row 1, column 2) = -sin(x).
    Mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the element slightly past 1, where asin would give NaN.
    float sinX = Clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sinX);
    float y, z;
    // Near a pitch of 90 degrees both arguments of each atan2 approach zero and the angles turn to
    // noise. The limit lies at about 89.7 degrees.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold all of the remaining turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    // asin gives -90 to 90, so a pitch of -30 reads back as 330.
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return kIdentity;
    Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // A zero up lands here too. Testing f.x avoids crossing f with an axis almost parallel to it.
    // Looking straight up with the default up gives a right of +z.
    if (glm::length(r) < 1e-6f) {
        // Up is parallel to forward: pick any perpendicular right.
        r = glm::cross(std::abs(f.x) < 0.9f ? kRight : kUp, f);
        r = glm::cross(glm::cross(f, r), f);
    }
    r = glm::normalize(r);
    // Up is rebuilt from the other two axes, so the caller's up is a hint and the matrix stays
    // orthonormal.
    Vec3 u = glm::cross(f, r);
    Mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat QuatLerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; flipping the sign makes the blend take the shorter way.
    Quat target = glm::dot(from, to) < 0.f ? -to : to;
    return glm::normalize(Quat(from.w + (target.w - from.w) * t, from.x + (target.x - from.x) * t,
                               from.y + (target.y - from.y) * t, from.z + (target.z - from.z) * t));
}

float Angle(const Quat& a, const Quat& b) {
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    // Rotations less than about 0.16 degrees apart count as equal, which lets RotateTowards finish
    // on its target exactly.
    return d > 1.f - 1e-6f ? 0.f : 2.f * std::acos(d) * kRadToDeg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.f) return to;
    // With 90 degrees to go and a limit of 30, the factor is 1/3. The zero case has to return
    // first, or this would divide by zero.
    return Slerp(from, to, std::min(1.f, maxDegrees / angle));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = Normalized(from), b = Normalized(to);
    if (glm::length(a) == 0.f || glm::length(b) == 0.f) return kIdentity;
    return glm::normalize(glm::rotation(a, b));
}

float Angle(Vec3 a, Vec3 b) {
    float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0.f;
    return std::acos(Clamp(glm::dot(a, b) / denominator, -1.f, 1.f)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    float unsignedAngle = Angle(from, to);
    // From kRight to kUp is +90 about kForward and -90 about its opposite. Opposite directions
    // have a zero cross product and give +180.
    return unsignedAngle * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat Inverse(const Quat& rotation) { return glm::inverse(rotation); }

Vec3 Normalized(Vec3 v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3{0.f};
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    float squared = glm::dot(normal, normal);
    if (squared < 1e-12f) return v;
    // Dividing by the squared length lets the normal have any length.
    return v - normal * glm::dot(v, normal) / squared;
}

Vec3 ClampMagnitude(Vec3 v, float maxLength) {
    float length = glm::length(v);
    return length > maxLength && length > 0.f ? v / length * maxLength : v;
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    Mat4 m = glm::mat4_cast(rotation);
    // Scaling the columns applies scale before rotation, along the object's own axes.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.f);
    return m;
}

Mat4 ComposeInverse(Vec3 position, const Quat& rotation, Vec3 scale) {
    auto safeInverse = [](float s) { return std::abs(s) < 1e-12f ? 0.f : 1.f / s; };
    // The transpose is the inverse only for a pure rotation, so the quaternion must have unit
    // length.
    Mat3 r = glm::transpose(glm::mat3_cast(rotation));
    Vec3 inverseScale{safeInverse(scale.x), safeInverse(scale.y), safeInverse(scale.z)};
    Mat3 m = Mat3(glm::scale(Mat4(1.f), inverseScale)) * r;
    Mat4 out(m);
    // The translation has to be undone before rotation and scale, so the offset is passed through
    // m.
    out[3] = Vec4(-(m * position), 1.f);
    return out;
}

bool ParseHexColor(std::string_view text, Color& out) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    float channels[4] = {1, 1, 1, 1};
    // i skips the '#' by reading at i + 1 and i + 2; the odd sizes accepted above keep both in
    // range. "#FF8000" gives 1, about 0.502 and 0, with alpha left at 1.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int high = nibble(text[i + 1]), low = nibble(text[i + 2]);
        if (high < 0 || low < 0) return false;
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.f;
    }
    // Written after every digit has passed, so a malformed text leaves out untouched.
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

Color Hex(std::string_view text) {
    Color color;
    return ParseHexColor(text, color) ? color : Color(1, 0, 1, 1);
}

}  // namespace hearth

/*
 * Forwards the time functions to the current world, reads the wall clock, and implements the
 * seeded random generator. The forwarding functions and Rng need a running world, as
 * World::Current throws without one. The shaped draws are all built on NextU32, so the same seed
 * and the same calls give the same values.
 */
#include "platform/scene/time.h"

#include "platform/math/math.h"
#include "platform/scene/world.h"

#include <chrono>
#include <cmath>

namespace hearth {

namespace time {
float Delta() { return World::Current().Delta(); }
float RealDelta() { return World::Current().RealDelta(); }
double Now() { return World::Current().Now(); }
double RealNow() { return World::Current().RealNow(); }
float Scale() { return World::Current().TimeScale(); }
void SetScale(float scale) { World::Current().SetTimeScale(scale); }
float FixedDelta() { return World::Current().FixedDelta(); }
std::uint64_t FrameCount() { return World::Current().FrameCount(); }
Instant DeviceNow() { return World::Current().DeviceNow(); }
}  // namespace time

Instant SystemClock::Now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

namespace {
// k must lie between 1 and 31; a shift by 32 would be undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    // Each call advances seed, so a and b come from different inputs. The mixing is one-to-one, so
    // they can't both be zero, a state the generator would never leave.
    std::uint64_t a = SplitMix(seed), b = SplitMix(seed);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::NextU32() {
    std::uint32_t result = Rotl(state_[0] + state_[3], 7) + state_[0];
    std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

// The top 24 bits fit a float exactly; the largest result is 16777215/16777216, just below 1.
float Random::Value() { return static_cast<float>(NextU32() >> 8) * (1.f / 16777216.f); }

float Random::Range(float min, float max) {
    // Dividing by 2^24 - 1 instead of 2^24 lets the largest draw reach max.
    return min + (max - min) * static_cast<float>(NextU32() >> 8) * (1.f / 16777215.f);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint32_t>(max - min);
    // Range(3, 7) has span 4; a draw of 10 leaves 2 and gives 5.
    return min + static_cast<int>(NextU32() % span);
}

Vec3 Random::OnUnitSphere() {
    float z = Range(-1.f, 1.f);
    float angle = Range(0.f, 2.f * kPi);
    // A uniform height and a uniform angle spread points evenly over the sphere. The clamp keeps
    // rounding from passing sqrt a negative number.
    float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the cube of the radius, so a draw of 0.125 becomes radius 0.5.
Vec3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Vec2 Random::InsideUnitCircle() {
    float angle = Range(0.f, 2.f * kPi);
    // Area grows with the square of the radius: a draw of 0.25 becomes 0.5.
    float r = std::sqrt(Value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

Random& Rng() { return World::Current().Rng(); }

}  // namespace hearth

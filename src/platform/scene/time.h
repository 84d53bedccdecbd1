#pragma once
// The three clocks and the random generator of the running world. Game time is real time times the time scale;
// real time runs on at scale 0; the device clock is the wall clock (or a clock a tool hands in).

#include "platform/math/types.h"

#include <cstdint>

namespace hearth {

namespace time {
/// Game seconds this frame (0 at time scale 0).
float Delta();
/// Real seconds this frame: always one tick.
float RealDelta();
/// Game seconds since the world started.
double Now();
/// Real seconds since the world started.
double RealNow();
float Scale();
void SetScale(float scale);
/// Game seconds of one physics step.
float FixedDelta();
std::uint64_t FrameCount();
/// The device clock, milliseconds since the Unix epoch.
Instant DeviceNow();
}  // namespace time

/// Where the device clock comes from.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual Instant Now() = 0;
};

/// The wall clock.
class SystemClock : public DeviceClock {
public:
    Instant Now() override;
};

/// A clock that starts at a given instant and runs on with the world's ticks, for repeatable runs.
class TickClock : public DeviceClock {
public:
    explicit TickClock(Instant start) : now_(start) {}
    Instant Now() override { return now_; }
    void Advance(double seconds) { now_ += static_cast<Instant>(seconds * 1000.0); }

private:
    Instant now_;
};

/// Seeded generator (xoshiro128++), so that a seed and an input record give the same run.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    /// 0 <= value < 1.
    float Value();
    /// min <= value <= max.
    float Range(float min, float max);
    /// min <= value < max (min when max <= min).
    int Range(int min, int max);
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Vec2 InsideUnitCircle();

private:
    std::uint32_t state_[4];
};

/// The running world's generator.
Random& Rng();

}  // namespace hearth

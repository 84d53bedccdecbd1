#pragma once
// Haptic impulses on the first rumble device. With no device every request is still counted, so that tools and
// tests can see what the game asked for. Main thread only; call Update once per frame.

#include "platform/base/enum_names.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace hearth {

enum class HapticImpulse { Light, Medium, Heavy, Rigid, Soft, Success, Warning, Failure, Selection };
inline constexpr int kHapticImpulseCount = 9;

/// One buzz of an impulse's pattern.
struct HapticPulse {
    float at = 0.0f;        ///< Seconds after the request.
    float strength = 0.0f;  ///< 0..1 of the motor's strength.
    int milliseconds = 0;
};

/// The pulses an impulse plays, in time order: impacts are one pulse, notifications a short rhythm.
std::span<const HapticPulse> PatternOf(HapticImpulse impulse);
std::string_view NameOf(HapticImpulse impulse);

class Haptics {
public:
    /// Opens the first device that can rumble, unless openDevice is false.
    explicit Haptics(bool openDevice = true);
    /// Sends pulses to a function instead of a device (a debug overlay, a test); it returns whether it took them.
    explicit Haptics(std::function<bool(const HapticPulse&)> sink);
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    bool HasDevice() const;
    std::string DeviceName() const;  ///< "" without a device.

    /// Counts the request and, on a device, starts its pattern (a new pattern replaces one still playing).
    void Play(HapticImpulse impulse);
    /// Sends the pattern's later pulses when they are due; deltaSeconds is unscaled frame time.
    void Update(float deltaSeconds);

    int Requested(HapticImpulse impulse) const;
    int TotalRequested() const;
    int PulsesSent() const;  ///< Pulses the device (or sink) accepted.
    void ResetCounts();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hearth

HEARTH_ENUM_NAMES(hearth::HapticImpulse, Light, Medium, Heavy, Rigid, Soft, Success, Warning, Failure, Selection);

/*
 * Turns game events into haptic impulses of three sorts: a single tap, a counted series and an
 * endless rolling rhythm. Both routines go through Tap, which asks Allowed again each time, so
 * switching haptics off silences a running routine without ending it. The rolling rhythm needs a
 * held finger to start, and rolling_ and _isActive together keep a second copy from starting.
 * StopVibration and a new speed step clear that pair.
 */
#include "core/audio/vibration_initiator.h"

#include "core/saves/player_data.h"

#include "platform/app/application.h"
#include "platform/input/input_queue.h"
#include "platform/scene/time.h"

HEARTH_COMPONENT(VibrationInitiator);

namespace {
bool FingerHeld() { return hearth::input::ThisTick().down; }
}  // namespace

void VibrationInitiator::Describe(hearth::Fields& f) {
    f("isActive", isActive);
    f("isOnAndroidEnabled", isOnAndroidEnabled);
    f("isOnIosEnabled", isOnIosEnabled);
    f("androidRollingVibration", androidRollingVibration);
    f("_sharpness", _sharpness);
    f("_intensity", _intensity);
    f("_x1IosFrameDelay", _x1IosFrameDelay);
    f("_x2IosFrameDelay", _x2IosFrameDelay);
    f("_x3IosFrameDelay", _x3IosFrameDelay);
    f("_x4IosFrameDelay", _x4IosFrameDelay);
    f("_hapticType", _hapticType);
    f("_x1AndroidFrameDelay", _x1AndroidFrameDelay);
    f("_x2AndroidFrameDelay", _x2AndroidFrameDelay);
    f("_x3AndroidFrameDelay", _x3AndroidFrameDelay);
    f("_x4AndroidFrameDelay", _x4AndroidFrameDelay);
    f("vibrationTypes", vibrationTypes);
}

bool VibrationInitiator::Allowed() const {
    return isActive && PlayerData::Instance().settings.Value().isVibrationEnable && isOnAndroidEnabled;
}

void VibrationInitiator::Tap() {
    if (!Allowed()) return;
    if (hearth::Haptics* haptics = hearth::app::HapticsDevice()) haptics->Play(_hapticType);
}

void VibrationInitiator::QuickVibrate() { Tap(); }

void VibrationInitiator::QuickVibrate(float, float) { Tap(); }

void VibrationInitiator::VibrateByType(hearth::HapticImpulse) {
    if (!Allowed()) return;
    if (hearth::Haptics* haptics = hearth::app::HapticsDevice()) haptics->Play(hearth::HapticImpulse::Light);
}

void VibrationInitiator::AmountOfQuickVibrate(int amount, float delay) {
    if (_isInDoubleVibrateProcess) return;
    StartRoutine(Series(amount, delay));
}

// With amount 3 and delay 0.1 the taps fall at about 0, 0.1 and 0.2 seconds; the wait after the
// last tap keeps a new series out until about 0.3. An amount of 0 or less taps nothing.
hearth::Routine VibrationInitiator::Series(int amount, float delay) {
    _isInDoubleVibrateProcess = true;
    for (int i = 0; i < amount; ++i) {
        QuickVibrate();
        co_await hearth::Wait(delay);
    }
    _isInDoubleVibrateProcess = false;
}

// The first row for the ingredient wins. Without one, currentIngredient still changes, but
// sharpness and intensity stay as they were and nothing starts.
void VibrationInitiator::UpdateVibrationByType(IngredientTypes ingredientType) {
    if (!RollingAllowed()) return;
    currentIngredient = ingredientType;
    for (const VibrationPallete& row : vibrationTypes) {
        if (row.ingredientType != ingredientType) continue;
        _sharpness = row.sharpness;
        _intensity = row.intensity;
        if (FingerHeld()) LaunchRolling();
        return;
    }
}

void VibrationInitiator::UpdateVibrationByX(int x) {
    if (!RollingAllowed()) return;
    StopRoutine(rolling_);
    // LaunchRolling refuses while the handle has an id or _isActive is set, so both must be
    // cleared before the restart below.
    rolling_.Reset();
    _currentX = x;
    _isActive = false;
    if (FingerHeld()) LaunchRolling();
}

void VibrationInitiator::StopVibration() {
    StopRoutine(rolling_);
    rolling_.Reset();
    _isActive = false;
}

void VibrationInitiator::LaunchRolling() {
    if (!RollingAllowed() || rolling_.Id() != 0 || _isActive) return;
    rolling_ = StartRoutine(Rolling());
}

// Steps outside 1 to 3 share the fourth delay, including the 0 that _currentX holds before the
// first UpdateVibrationByX.
unsigned VibrationInitiator::FramesBetweenTaps() const {
    switch (_currentX) {
        case 1:
            return _x1AndroidFrameDelay;
        case 2:
            return _x2AndroidFrameDelay;
        case 3:
            return _x3AndroidFrameDelay;
        default:
            return _x4AndroidFrameDelay;
    }
}

hearth::Routine VibrationInitiator::Rolling() {
    _isActive = true;
    // Frames of this frame's length: the rhythm is set once, when the vibration starts.
    const float interval = hearth::time::Delta() * static_cast<float>(FramesBetweenTaps());
    // Lifting the finger mutes the taps, but the loop keeps its beat. At step 1 with the default
    // delay and a frame of 1/60 second, the wait is 9 / 60 = 0.15 seconds.
    for (;;) {
        if (FingerHeld()) Tap();
        co_await hearth::Wait(interval);
    }
}

void VibrationInitiator::UpdateIntensityOfIngredient(VibrationPallete& pallete, float newIntensity) {
    pallete.intensity = newIntensity;
}

void VibrationInitiator::UpdateSharpnessOfIngredient(VibrationPallete& pallete, float newSharpness) {
    pallete.sharpness = newSharpness;
}

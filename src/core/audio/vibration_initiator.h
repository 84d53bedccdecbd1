#pragma once
// The game's haptics: single taps, short counted series, and the rolling vibration, which taps in a rhythm set by
// the roll's speed step for as long as the finger is held. Every tap and every start passes one gate: the scene's
// switch (isActive), the player's vibration setting and the platform's permission; stopping is never gated.

#include "core/items/ingredient_types.h"
#include "core/singleton.h"

#include "platform/audio/haptics.h"
#include "platform/scene/fields.h"
#include "platform/scene/routine.h"

#include <vector>

class VibrationInitiator : public Singleton<VibrationInitiator> {
public:
    /// How an ingredient should feel; kept and edited, though the impulse itself takes only its type.
    struct VibrationPallete {
        IngredientTypes ingredientType = IngredientTypes::Avocado;
        float intensity = 0.45f;
        float sharpness = 0.8f;
        void Describe(hearth::Fields& f) {
            f("ingredientType", ingredientType);
            f("intensity", intensity);
            f("sharpness", sharpness);
        }
    };

    void Describe(hearth::Fields& fields) override;
    void Setup() override {}

    /// One impulse of the configured type.
    void QuickVibrate();
    /// The same; the arguments do not change the impulse.
    void QuickVibrate(float intetns, float sharpnes);
    /// One light impulse, whatever type is named: every call site feels alike.
    void VibrateByType(hearth::HapticImpulse hapticType);
    /// `amount` taps `delay` game seconds apart, unless a series is already running.
    void AmountOfQuickVibrate(int amount, float delay);

    /// Takes the ingredient's palette row and, while the finger is held, starts the rolling vibration.
    void UpdateVibrationByType(IngredientTypes ingredientType);
    /// Sets the speed step 1 to 4: ends the rolling vibration, and starts it again at once while the finger is held.
    void UpdateVibrationByX(int x);
    void StopVibration();

    std::vector<VibrationPallete>& VibrationPalletes() { return vibrationTypes; }
    void UpdateIntensityOfIngredient(VibrationPallete& pallete, float newIntensity);
    void UpdateSharpnessOfIngredient(VibrationPallete& pallete, float newSharpness);

    bool isActive = false;  ///< The scene switches haptics on.
    bool isOnAndroidEnabled = true;
    bool isOnIosEnabled = true;  ///< Kept; this platform tests the one above.
    bool androidRollingVibration = false;
    float _sharpness = 0.8f;
    float _intensity = 0.45f;
    unsigned _x1IosFrameDelay = 8, _x2IosFrameDelay = 4, _x3IosFrameDelay = 2, _x4IosFrameDelay = 1;  ///< Kept.
    hearth::HapticImpulse _hapticType = hearth::HapticImpulse::Light;
    /// Frames between the rolling vibration's taps at speed step 1 to 4.
    unsigned _x1AndroidFrameDelay = 9, _x2AndroidFrameDelay = 7, _x3AndroidFrameDelay = 5, _x4AndroidFrameDelay = 3;
    int _currentX = 0;
    bool _isActive = false;  ///< The rolling vibration runs.
    IngredientTypes currentIngredient = IngredientTypes::Avocado;
    bool _isInDoubleVibrateProcess = false;  ///< A counted series runs.
    std::vector<VibrationPallete> vibrationTypes;

private:
    bool Allowed() const;
    bool RollingAllowed() const { return Allowed() && androidRollingVibration; }
    void Tap();
    void LaunchRolling();
    unsigned FramesBetweenTaps() const;
    hearth::Routine Series(int amount, float delay);
    hearth::Routine Rolling();

    hearth::RoutineHandle rolling_;  ///< Held from its start until StopVibration or a new step.
};

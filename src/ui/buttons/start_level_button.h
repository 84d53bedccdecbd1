#pragma once
// The start screen's start-level buttons: one per kind of order, each with a short animation of its own that plays
// when tapped and invokes OnClickAction at its end, so that the level starts as the button leaves. A button is armed
// when enabled and disarmed by its first start, and shows its resting frame again each time it is enabled.
//
// Waits are real time (the animation plays on while the game is stopped); the moves are tweens on game time.

#include "core/audio/sounds.h"
#include "core/screens/custom_button.h"

#include "platform/scene/routine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"

#include <memory>
#include <vector>

class StartLevelButton : public CustomButton {
public:
    void Describe(hearth::Fields& fields) override;
    /// Rests again and listens to the order bubble's start target.
    void OnEnable() override;
    void OnDisable() override;
    /// A tap: the start with its sound. It takes the place of the base's click: no input lock, and the action waits
    /// for the animation's end.
    void OnClick() override;
    /// The start without its sound (the order bubble's way to start); it stops every listener of the bubble, so
    /// no other button starts from the same tap.
    void Play();

    std::vector<std::shared_ptr<hearth::ui::Sprite>> buttonAnimation;  ///< Its frames; the first is its resting look.

protected:
    /// Puts the button back in its resting look.
    virtual void ResetLook() = 0;
    virtual hearth::Routine Animate() = 0;
    virtual Sounds::Slot Sounds::* StartSound() const = 0;

    /// Frame i of the animation at its native size; nothing when there is no such frame.
    void ShowFrame(std::size_t i);
    /// The roll and squeeze start: a short pause, its frames, then a slide away to the right before the action.
    hearth::Routine PlayThenSlideRight();
    hearth::ui::RectTransform* Rect() const;

private:
    bool Begin(bool withSound);
};

/// A sushi mat that rolls up and away to the right.
class RollButton : public StartLevelButton {
protected:
    void ResetLook() override;
    hearth::Routine Animate() override;
    Sounds::Slot Sounds::* StartSound() const override { return &Sounds::startRoll; }
};

/// Rice pressed into shape, then pushed away to the right; it rests at anchored x 205.
class SqueezeButton : public StartLevelButton {
protected:
    void ResetLook() override;
    hearth::Routine Animate() override;
    Sounds::Slot Sounds::* StartSound() const override { return &Sounds::startNigiri; }
};

/// A bowl that drops away downwards while its frames run.
class WokButton : public StartLevelButton {
protected:
    void ResetLook() override;
    hearth::Routine Animate() override;
    Sounds::Slot Sounds::* StartSound() const override { return &Sounds::startNoodles; }
};

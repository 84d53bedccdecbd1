#pragma once
// How the level widgets come and go: placed off at an anchored y, they slide to y 0 in half a second of real time
// (they keep moving while the game is stopped), and slide back before switching off. Showing again while the slide
// out runs takes over, so the widget stays on.

#include "platform/motion/tween.h"
#include "platform/scene/object.h"

class HudSlide {
public:
    /// On at once, sliding in from anchored y `awayY` (x kept).
    void In(hearth::Object& widget, float awayY);
    /// Off at once, or after sliding back to anchored y `awayY`.
    void Out(hearth::Object& widget, float awayY, bool immediately);
    /// On and not on its way out.
    bool Showing(const hearth::Object& widget) const;

    static constexpr float kSeconds = 0.5f;

private:
    hearth::TweenHandle slide_;
    bool leaving_ = false;
};

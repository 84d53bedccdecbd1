#pragma once
// Turns the window system's events into input and window changes. The mouse is the finger; Escape is the back key.

#include "platform/input/input_queue.h"
#include "platform/input/viewport.h"

namespace hearth {

struct WindowChanges {
    bool resized = false;
    bool minimized = false;  ///< Currently minimised or hidden.
    bool restored = false;
    bool quit = false;
};

/// Drains pending events into the queue; the viewport maps pointer positions. Returns what happened to the window.
WindowChanges PumpEvents(InputQueue& input, const Viewport& viewport, bool& minimized);
/// Lets an input field receive text (and, on a phone, shows the keyboard).
void SetTextInput(bool on);

}  // namespace hearth

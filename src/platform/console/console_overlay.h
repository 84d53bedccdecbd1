#pragma once
// Draws the debug console over the game and feeds it the pointer and keys while it is shown.

#include "platform/input/input_queue.h"
#include "platform/input/viewport.h"

#include <memory>

namespace hearth {

class Renderer;
class Console;

class ConsoleOverlay {
public:
    /// Needs a live renderer (it uploads the console's font).
    explicit ConsoleOverlay(Console& console);
    ~ConsoleOverlay();
    ConsoleOverlay(const ConsoleOverlay&) = delete;
    ConsoleOverlay& operator=(const ConsoleOverlay&) = delete;

    /// Lays out the console for this tick from the tick's input. True when the console takes the pointer, so the
    /// game must not see it.
    bool Update(const InputTick& tick, const Viewport& viewport, IVec2 drawablePixels);
    /// Draws what Update laid out, on top of the frame.
    void Draw(Renderer& renderer, IVec2 drawablePixels);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace hearth

#pragma once
// Draws the playtest's frames inside the world's tick, in its Draw stage, as the game does. Drawing after the tick
// would read the texts of UI parts that the frame's destruction has just freed, as the UI's draw list points at
// them. Pictures are read there too, and the drawing is timed, so that the tick's own time can be told apart.

#include "platform/render/image.h"

#include <functional>
#include <vector>

namespace hearth {
class Engine;
}

namespace playtest {

class TickDrawing {
public:
    /// Hooks into `engine`'s world, which must outlive this.
    explicit TickDrawing(hearth::Engine& engine);
    ~TickDrawing();
    TickDrawing(const TickDrawing&) = delete;
    TickDrawing& operator=(const TickDrawing&) = delete;

    /// Draws every frame (to a window, which the caller presents after the tick); otherwise only for pictures.
    bool everyFrame = false;
    /// A picture of the next tick's frame, handed to `take` during that tick.
    void Picture(std::function<void(hearth::Image)> take) { pictures_.push_back(std::move(take)); }
    /// Whether the last tick drew, and the milliseconds its drawing and pictures took (finished on the renderer, so
    /// that none of it spills into the next tick).
    bool Drew() const { return drew_; }
    double LastMs() const { return lastMs_; }
    /// Call before each tick.
    void BeginTick() {
        drew_ = false;
        lastMs_ = 0.0;
    }

private:
    void Draw();

    hearth::Engine& engine_;
    int hook_ = 0;
    std::vector<std::function<void(hearth::Image)>> pictures_;
    bool drew_ = false;
    double lastMs_ = 0.0;
};

}  // namespace playtest

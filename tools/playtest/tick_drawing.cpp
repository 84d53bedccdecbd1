/*
 * Renders a frame from a Draw-stage hook only when a visible window or a queued picture needs one,
 * and includes the picture callbacks in the measured time.
 */
#include "tick_drawing.h"

#include "platform/app/engine.h"
#include "platform/graphics/graphics_system.h"
#include "platform/scene/world.h"

#include <chrono>

namespace playtest {

using namespace hearth;

TickDrawing::TickDrawing(Engine& engine) : engine_(engine) {
    // Added after the engine's own Draw hooks, so it runs once the UI has built this frame's draw list.
    hook_ = engine.GetWorld().AddHook(Stage::Draw, [this] { Draw(); });
}

// The hook's lambda holds `this`, so it must not outlive the object.
TickDrawing::~TickDrawing() { engine_.GetWorld().RemoveHook(hook_); }

void TickDrawing::Draw() {
    const bool toWindow = everyFrame && !engine_.Minimized();
    if (!toWindow && pictures_.empty()) return;
    const auto begin = std::chrono::steady_clock::now();
    engine_.GetWorld().Service<GraphicsSystem>().DrawFrame();
    if (!pictures_.empty()) {
        Image picture = engine_.GetWindow().ReadPixels();
        std::vector<std::function<void(Image)>> takers;
        // Emptied before the calls, so a taker may ask for another picture: it waits for the next
        // draw.
        takers.swap(pictures_);
        // With three takers, the first two get copies and the last takes the original.
        for (std::size_t i = 0; i + 1 < takers.size(); ++i) takers[i](picture);
        takers.back()(std::move(picture));
    } else {
        engine_.GetRenderer().Finish();
    }
    drew_ = true;
    lastMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

}  // namespace playtest

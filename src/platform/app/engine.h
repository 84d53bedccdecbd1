#pragma once
// The running engine: window, renderer, input, sound, haptics, web requests, saves, content and the world, wired
// together, with the frame loop. The game, the preview tool and the playtest tool all start one.

#include "platform/audio/audio_output.h"
#include "platform/audio/haptics.h"
#include "platform/content/content.h"
#include "platform/input/input_queue.h"
#include "platform/input/viewport.h"
#include "platform/net/http_client.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"
#include "platform/storage/instance_lock.h"
#include "platform/storage/settings_store.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hearth {

namespace ui {
class UiSystem;
}
class UiText;
class UiPresenter;
class ConsoleOverlay;

struct EngineOptions {
    std::string title = "Kelbrindo";
    IVec2 size{540, 960};  ///< Window size in points.
    bool visible = true;   ///< False: a hidden window, drawing only when asked (tools, tests).
    bool realTime = true;  ///< Pace frames to the clock; false runs ticks as fast as asked.
    std::string contentRoot = KEL_CONTENT_DIR;      ///< The content folder.
    std::string generatedRoot = KEL_GENERATED_DIR;  ///< Pictures made from SVG by the build.
    /// Folder of saves and logs; empty keeps nothing on disk.
    std::filesystem::path dataDir;
    bool sound = true;          ///< False: no sound device at all.
    bool offlineSound = false;  ///< Mix into memory (tools that record).
    std::uint64_t seed = 1;
    /// The device clock at start, in Unix seconds; unset uses the wall clock.
    std::optional<std::int64_t> clockStart;
};

/// A hidden window ticking as fast as asked, without sound: for tools and tests.
inline EngineOptions ToolOptions(IVec2 size = {540, 960}) {
    EngineOptions options;
    options.size = size;
    options.visible = false;
    options.realTime = false;
    options.sound = false;
    return options;
}

class Engine {
public:
    /// Null with one line saying why in `error` (no display, no OpenGL ES 3.0, data folder in use).
    static std::unique_ptr<Engine> Create(const EngineOptions& options, std::string* error);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    World& GetWorld() { return *world_; }
    Content& GetContent() { return *content_; }
    Window& GetWindow() { return *window_; }
    Renderer& GetRenderer() { return *renderer_; }
    InputQueue& Input() { return input_; }
    AudioOutput& Audio() { return *audio_; }
    Haptics& GetHaptics() { return *haptics_; }
    HttpClient& Http() { return *http_; }
    /// Null when the engine keeps nothing on disk.
    SettingsStore* Settings() { return settings_.get(); }
    ui::UiSystem& Ui() { return *ui_; }
    UiPresenter& Presenter() { return *presenter_; }
    /// The input this tick handed to the game (empty of pointer events while the console takes them).
    const InputTick& CurrentInput() const { return tick_; }
    const Viewport& View() const { return viewport_; }
    const EngineOptions& Options() const { return options_; }

    /// One tick: window events (unless `pumpEvents` is false, when input comes only from Input()), the world's frame,
    /// web requests, sound; draws when `draw`. False once the window was asked to close.
    bool Tick(bool draw, bool pumpEvents = true);
    /// Runs until the window closes: a fixed tick of 1/60 s of real time, a few catch-up ticks after a hitch, one
    /// drawing per batch, sleeping between frames and nearly stopping while minimised.
    void Run();
    /// Draws the current frame and reads it back.
    Image Capture();
    void RequestQuit() { quit_ = true; }
    bool Minimized() const { return minimized_; }

private:
    Engine() = default;
    void UpdateViewport();
    void FeedInput();

    EngineOptions options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<World> world_;
    std::unique_ptr<ui::UiSystem> ui_;
    std::unique_ptr<UiText> text_;
    std::unique_ptr<UiPresenter> presenter_;
    std::unique_ptr<ConsoleOverlay> console_;
    std::unique_ptr<Content> content_;
    InputTick tick_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<Haptics> haptics_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<InstanceLock> lock_;
    std::unique_ptr<SettingsStore> settings_;
    InputQueue input_;
    Viewport viewport_;
    bool minimized_ = false;
    bool quit_ = false;
};

}  // namespace hearth

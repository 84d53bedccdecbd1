#include "platform/app/engine.h"

#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/materials.h"
#include "platform/graphics/render_targets.h"
#include "platform/graphics/scene_camera.h"
#include "platform/console/console.h"
#include "platform/console/console_overlay.h"
#include "platform/input/sdl_events.h"
#include "platform/screen/ui_presenter.h"
#include "platform/screen/ui_text.h"
#include "platform/sound/sound_asset.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_system.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

namespace hearth {

std::unique_ptr<Engine> Engine::Create(const EngineOptions& options, std::string* error) {
    std::unique_ptr<Engine> engine(new Engine());
    engine->options_ = options;
    auto fail = [&](std::string why) -> std::unique_ptr<Engine> {
        if (error) *error = std::move(why);
        return nullptr;
    };

    // Saves first: a second copy on the same data must be refused before it opens a window.
    if (!options.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
        engine->lock_ = std::make_unique<InstanceLock>(options.dataDir);
        if (!engine->lock_->Held()) return fail(engine->lock_->Error());
        log::OpenFile((options.dataDir / "kelbrindo.log").string());
        engine->settings_ = std::make_unique<SettingsStore>(options.dataDir);
    }

    WindowOptions windowOptions;
    windowOptions.title = options.title;
    windowOptions.width = options.size.x;
    windowOptions.height = options.size.y;
    windowOptions.hidden = !options.visible;
    windowOptions.vsync = false;  // The frame loop paces itself.
    std::string why;
    engine->window_ = Window::Create(windowOptions, &why);
    if (!engine->window_) return fail(why);
    engine->renderer_ = std::make_unique<Renderer>(*engine->window_);
    HouseShaders::Set(engine->renderer_->LitShader(), engine->renderer_->UnlitShader());

    WorldOptions worldOptions;
    worldOptions.seed = options.seed;
    if (options.clockStart) worldOptions.deviceClock = std::make_shared<TickClock>(*options.clockStart * 1000);
    engine->world_ = std::make_unique<World>(worldOptions);
    engine->content_ = std::make_unique<Content>(options.contentRoot, options.generatedRoot);
    // The UI's hooks go first: its input and its draw list are ready before the frame is drawn.
    Engine* self = engine.get();
    engine->world_->AddHook(Stage::Input, [self] {
        self->FeedInput();
        // Answers arrive inside the frame, so that what they change is saved with it.
        self->http_->Poll();
    });
    engine->ui_ = std::make_unique<ui::UiSystem>(*engine->world_);
    GraphicsSystem& graphics = engine->world_->Service<GraphicsSystem>();
    graphics.SetRenderer(engine->renderer_.get());
    graphics.drawEveryFrame = false;
    engine->text_ = std::make_unique<UiText>();
    engine->presenter_ = std::make_unique<UiPresenter>(*engine->ui_, graphics, *engine->text_);
    engine->console_ = std::make_unique<ConsoleOverlay>(Console::Instance());
    graphics.AddPass(1e9f, [self](Renderer& renderer) { self->console_->Draw(renderer, self->window_->DrawableSize()); });
    log::SetListener([](log::Level level, std::string_view message, void*) {
        Console::Instance().AddLog(static_cast<int>(level), std::string(message));
    }, nullptr);
    if (engine->settings_) {
        SettingsStore* settings = engine->settings_.get();
        engine->world_->AddHook(Stage::Commit, [settings] { settings->Commit(); });
    }

    OutputOptions sound;
    sound.silent = !options.sound;
    sound.offline = options.offlineSound;
    engine->audio_ = std::make_unique<AudioOutput>(sound);
    sound::SetOutput(engine->audio_.get());
    engine->haptics_ = std::make_unique<Haptics>(options.visible);
    engine->http_ = std::make_unique<HttpClient>();
    app::SetServices({engine->settings_.get(), engine->http_.get(), engine->haptics_.get()});
    engine->UpdateViewport();
    app::SetDataFolder(options.dataDir);
    app::SetQuitHandler([self] { self->RequestQuit(); });
    return engine;
}

Engine::~Engine() {
    app::SetQuitHandler({});
    app::SetServices({});
    log::SetListener(nullptr, nullptr);
    sound::SetOutput(nullptr);
    // The world goes first: its components release their sounds, meshes and requests.
    presenter_.reset();
    console_.reset();
    if (world_) world_->ClearScene();
    ui_.reset();
    world_.reset();
    content_.reset();
    // What lives on the GPU goes before the window that holds the context.
    render_targets::Clear();
    HouseShaders::Set(nullptr, nullptr);
}

void Engine::UpdateViewport() {
    IVec2 drawable = window_->DrawableSize();
    IVec2 points = window_->WindowSize();
    float pixelsPerPoint = points.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(points.x) : 1.f;
    viewport_ = Viewport::Fit(drawable, pixelsPerPoint);
    GraphicsSystem& graphics = world_->Service<GraphicsSystem>();
    float w = static_cast<float>(std::max(1, drawable.x)), h = static_cast<float>(std::max(1, drawable.y));
    graphics.picture = {viewport_.pixels.x / w, viewport_.pixels.y / h, viewport_.pixels.width / w,
                        viewport_.pixels.height / h};
    // The UI sees the picture as its window, so that it is always 1080 x 1920 units.
    if (ui_) ui_->SetWindowSize({viewport_.pixels.width, viewport_.pixels.height});
}

void Engine::FeedInput() {
    // Asked before the UI runs: a modal card closed by this tick's back key must not pass that key on.
    const bool held = input::GameInputHeld();
    InputTick tick = input_.Next();
    if (console_ && console_->Update(tick, viewport_, window_->DrawableSize())) {
        // The console has the pointer: the game sees it let go, and nothing else.
        InputTick quiet;
        quiet.position = tick.position;
        quiet.released = tick_.down;
        quiet.quit = tick.quit;
        tick = quiet;
    }
    tick_ = tick;
    if (held) {
        // A modal card has the input: the game sees the finger let go, and nothing else.
        InputTick quiet;
        quiet.position = tick.position;
        quiet.released = input::ThisTick().down;
        quiet.quit = tick.quit;
        input::SetThisTick(quiet);
    } else {
        input::SetThisTick(tick);
    }
    ui::PointerFrame frame;
    frame.position = tick.position;
    frame.pressed = tick.pressed;
    frame.released = tick.released;
    frame.back = tick.back;
    frame.focusLost = tick.focusLost;
    ui_->Events().Feed(frame);
    if (!tick.text.empty()) ui_->Events().FeedText(tick.text);
    for (EditKey key : tick.keys) ui_->Events().FeedKey(key);
}

bool Engine::Tick(bool draw, bool pumpEvents) {
    if (pumpEvents) {
        WindowChanges changes = PumpEvents(input_, viewport_, minimized_);
        if (changes.resized || changes.restored) UpdateViewport();
        if (changes.quit) quit_ = true;
    }
    GraphicsSystem& graphics = world_->Service<GraphicsSystem>();
    graphics.drawEveryFrame = draw && !minimized_;
    world_->Tick();
    // Sound is heard from the main camera.
    if (SceneCamera* camera = SceneCamera::Main()) audio_->SetListener(camera->Position(), camera->Rotation());
    audio_->Update(world_->RealDelta());
    haptics_->Update(world_->RealDelta());
    if (draw && !minimized_) window_->Present();
    return !quit_;
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    const auto tick = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(world_->RealDelta()));
    auto next = Clock::now();
    while (!quit_) {
        if (minimized_) {
            // Nearly stopped: look at the window now and then, tick nothing.
            WindowChanges changes = PumpEvents(input_, viewport_, minimized_);
            if (changes.quit) quit_ = true;
            if (changes.restored || changes.resized) UpdateViewport();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            next = Clock::now();
            continue;
        }
        auto now = Clock::now();
        if (now < next) {
            std::this_thread::sleep_until(next);
            continue;
        }
        // Catch up a few ticks after a hitch and drop the rest.
        int due = static_cast<int>((now - next) / tick) + 1;
        if (due > 4) {
            next = now - tick * 3;
            due = 4;
        }
        for (int i = 0; i < due && !quit_; ++i) {
            bool last = i == due - 1;
            Tick(last, i == 0);
            next += tick;
        }
    }
}

Image Engine::Capture() {
    world_->Service<GraphicsSystem>().DrawFrame();
    return window_->ReadPixels();
}

}  // namespace hearth

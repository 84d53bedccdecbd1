/*
 * Opens an SDL window with an OpenGL ES 3 context, and offers its sizes, title, vsync, frame swap
 * and pixel readback. Create runs in a fixed order: start video, set the context attributes, open
 * the window, make the context current, check the version, then set vsync. Each failing step
 * returns null, and whatever was already built is released by the destructor. The later methods
 * use the SDL handles in State unchecked, which holds because Create hands out only fully built
 * windows.
 */
#include "platform/render/window.h"

#include <cstdlib>
#include <string_view>

#include "platform/base/log.h"
#include "platform/render/image.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstring>

namespace hearth {

// Defined here so that the header needs no SDL types. Null members mark steps that Create did not
// reach, which the destructor checks.
struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
    // Appends SDL's latest error, so call it straight after the failing call. The text is read
    // before `self` is destroyed on return, so cleanup cannot overwrite it.
    auto fail = [&](const std::string& what) -> std::unique_ptr<Window> {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display");
    // With no display the window system quietly falls back to drawing offscreen: fine for a hidden window, but a
    // window that someone should see must say there is nowhere to show it (unless that driver was asked for).
    const char* driver = SDL_GetCurrentVideoDriver();
    bool headless = driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    if (!options.hidden && headless && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (error) *error = "no display (set DISPLAY or WAYLAND_DISPLAY)";
        return nullptr;
    }

    // SDL reads these attributes while creating the window and context, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Multisampling is done by the renderer's own framebuffer, which works on every driver.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    std::unique_ptr<Window> self(new Window());
    self->state_ = std::make_unique<State>();
    State& s = *self->state_;
    s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
    if (!s.window) return fail("cannot open a window");
    s.context = SDL_GL_CreateContext(s.window);
    if (!s.context) return fail("no OpenGL ES 3.0");
    SDL_GL_MakeCurrent(s.window, s.context);

    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // A context can be created and still report another version. The match covers 3.0 as well as
    // later 3.x, such as "OpenGL ES 3.2".
    if (!version || !std::strstr(version, "OpenGL ES 3")) {
        if (error) *error = std::string("no OpenGL ES 3.0 (got ") + (version ? version : "nothing") + ")";
        return nullptr;
    }
    // The swap interval belongs to the current context, so this must come after
    // SDL_GL_MakeCurrent.
    self->SetVsync(options.vsync);
    log::Info("window {}x{}, {} on {}", options.width, options.height, version,
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return self;
}

Window::~Window() {
    if (!state_) return;
    // The context goes first, while the window it was made for still exists.
    if (state_->context) SDL_GL_DeleteContext(state_->context);
    if (state_->window) SDL_DestroyWindow(state_->window);
}

IVec2 Window::DrawableSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(state_->window, &size.x, &size.y);
    return size;
}

IVec2 Window::WindowSize() const {
    IVec2 size;
    SDL_GetWindowSize(state_->window, &size.x, &size.y);
    return size;
}

void Window::SetVsync(bool on) {
    // Adaptive first: a late frame tears rather than waiting a whole refresh.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    // Reached with `on` set when the driver refuses -1, which then means ordinary vsync.
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(state_->window, title.c_str()); }

void Window::Present() { SDL_GL_SwapWindow(state_->window); }

// Call before Present: after a swap the back buffer's contents are undefined. The default
// framebuffer stays bound for reading.
Image Window::ReadPixels() const {
    IVec2 size = DrawableSize();
    Image image;
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads bottom row first; images are top row first.
    std::size_t stride = static_cast<std::size_t>(size.x) * 4;
    // Swaps rows in place from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, while
    // the middle row stays put.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(image.rgba.begin() + y * stride, image.rgba.begin() + (y + 1) * stride,
                         image.rgba.begin() + (size.y - 1 - y) * stride);
    return image;
}

// Ownership stays with the Window; the pointer is dead once the Window is destroyed.
void* Window::NativeHandle() const { return state_->window; }

}  // namespace hearth

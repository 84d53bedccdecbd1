#pragma once
// The one window and its OpenGL ES 3.0 context. Everything that uploads or draws needs a live window.

#include "platform/math/types.h"

#include <memory>
#include <string>

namespace hearth {

struct Image;

struct WindowOptions {
    std::string title = "Kelbrindo";
    int width = 540;  ///< Window units (points on high-DPI screens).
    int height = 960;
    bool hidden = false;  ///< For tests, tools and screenshots.
    bool resizable = true;
    bool vsync = true;
};

class Window {
public:
    /// Null with a one-line reason in `error` when there is no display or no OpenGL ES 3.0.
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Size of the drawing surface in pixels; larger than WindowSize on high-DPI screens.
    IVec2 DrawableSize() const;
    IVec2 WindowSize() const;
    void SetVsync(bool on);
    void SetTitle(const std::string& title);
    /// Shows the drawn frame.
    void Present();
    /// The window's pixels as drawn so far this frame, top row first.
    Image ReadPixels() const;

    /// The platform window, for input and other platform modules; an SDL_Window*.
    void* NativeHandle() const;

private:
    Window() = default;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace hearth

#pragma once
// The game's named channel events.

struct TJ {
    TJ() = delete;
    /// Loading has started.
    static void AppLoading();
    /// The main scene has been let through.
    static void AppHomeShow();
};

#pragma once
// Scenes: a template whose root's children become the world's roots. Loading one replaces every root that is not
// kept across loads. A scene can be built in the background with its activation held, so that a loading screen
// decides when it takes over.

#include "platform/scene/handle.h"

#include <memory>
#include <string>

namespace hearth {

class SceneLoading {
public:
    /// 0 to 0.9 while building, 0.9 while activation is held, 1 once it took over.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    /// While false, a built scene waits.
    void AllowActivation(bool allow) { allow_ = allow; }
    bool ActivationAllowed() const { return allow_; }
    const std::string& Path() const { return path_; }

private:
    friend class SceneLoader;
    std::string path_;
    float progress_ = 0.f;
    bool done_ = false;
    bool failed_ = false;
    bool allow_ = true;
    Handle<Object> holder_;
};

class SceneLoader {
public:
    /// Builds and activates a scene now. False (logged) when it cannot be loaded.
    static bool Load(const std::string& path);
    /// Builds the scene over the next frame, then activates it once allowed (checked every frame).
    static std::shared_ptr<SceneLoading> LoadAsync(const std::string& path);
    /// Loads the running scene again: its objects start over from the content and the saved values.
    static bool ReloadActive();
    static const std::string& ActiveScene();
    static void Reset();
};

}  // namespace hearth

/*
 * Builds a scene from content as a switched-off object tree, then swaps it in for the running one
 * once the frame is over. Build puts the tree under an inactive holder; Activate clears the world,
 * turns the tree's inner objects into roots and records the path. Load and LoadAsync both go
 * through this pair, but the async form builds in a routine and can hold back the swap. The active
 * path lives in one function-local static and changes only on a swap or on Reset.
 */
#include "platform/content/scene_loader.h"
#include "platform/base/statics.h"

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/scene/world.h"

namespace hearth {

namespace {

std::string& Active() {
    static std::string active;
    return active;
}

/// Builds the scene switched off under a holder object; empty when it cannot be built.
Handle<Object> Build(const std::string& path) {
    World& world = World::Current();
    Handle<Object> holder = world.CreateInactive("[loading " + path + "]");
    if (!Content::Current().Instantiate(path, holder)) {
        world.Destroy(holder);
        log::Error("The scene '{}' cannot be loaded", path);
        return {};
    }
    return holder;
}

/// The old scene goes, the built one's objects become roots and wake.
void Activate(const std::string& path, Handle<Object> holder) {
    World& world = World::Current();
    // The holder must be marked before ClearScene, which would otherwise destroy the new scene
    // along with the old.
    world.KeepAcrossLoads(holder);
    world.ClearScene();
    Handle<Object> scene = holder->Child(0);
    if (!scene->Components().empty() || scene->LocalPosition() != Vec3(0.f) || scene->LocalScale() != Vec3(1.f) ||
        scene->LocalRotation() != kIdentity)
        log::Error("{}: a scene's root only holds its objects; its components and pose are not kept", path);
    // Copied first, because reparenting changes the child list being walked.
    std::vector<Handle<Object>> roots(scene->Children().begin(), scene->Children().end());
    for (Handle<Object> root : roots) root->SetParent({}, false);
    world.Destroy(holder);
    Active() = path;
}

}  // namespace

bool SceneLoader::Load(const std::string& path) {
    Handle<Object> holder = Build(path);
    if (!holder) return false;
    // Built now; it takes over between frames, so that nothing is destroyed under a running component.
    World::Current().AfterFrame([path, holder] {
        if (holder) Activate(path, holder);
    });
    // True means built: ActiveScene still names the previous scene until the swap.
    return true;
}

std::shared_ptr<SceneLoading> SceneLoader::LoadAsync(const std::string& path) {
    auto loading = std::make_shared<SceneLoading>();
    loading->path_ = path;
    struct Runner {
        // The loading state comes as a parameter, so the routine's frame keeps its own share of it
        // while suspended.
        static Routine Run(std::shared_ptr<SceneLoading> loading) {
            co_await NextFrame();
            loading->holder_ = Build(loading->path_);
            if (!loading->holder_) {
                // Failure also counts as done, so a caller polling IsDone stops waiting and can
                // then ask Failed.
                loading->failed_ = true;
                loading->done_ = true;
                co_return;
            }
            loading->progress_ = 0.9f;
            while (!loading->allow_) co_await NextFrame();
            World::Current().AfterFrame([loading] {
                if (!loading->holder_) return;
                Activate(loading->path_, loading->holder_);
                loading->progress_ = 1.f;
                loading->done_ = true;
            });
        }
    };
    World::Current().StartRoutine(Runner::Run(loading));
    return loading;
}

bool SceneLoader::ReloadActive() {
    if (Active().empty()) {
        log::Error("No scene is running to load again");
        return false;
    }
    std::string path = Active();
    return Load(path);
}

const std::string& SceneLoader::ActiveScene() { return Active(); }

void SceneLoader::Reset() { Active().clear(); }

}  // namespace hearth

HEARTH_STATIC_RESET(::hearth::SceneLoader::Reset);

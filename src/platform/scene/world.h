#pragma once
// The world: every scene object and component, the frame loop and its clocks.
//
// A frame runs: input, pending starts, physics steps (FixedUpdate, the step, its contacts), Update, routines and
// delayed calls, tweens, animators, LateUpdate, layout, drawing, end-of-frame waits, destruction, and one commit of
// the frame's saves. Systems outside the scene (physics, motion, drawing, storage) attach to their stage as hooks.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/time.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace hearth {

class World;

/// A system that lives as long as its world, made on first use: World::Current().Service<TweenRunner>().
class WorldService {
public:
    virtual ~WorldService() = default;
};

struct WorldOptions {
    std::uint64_t seed = 1;
    /// The device clock; null uses the wall clock.
    std::shared_ptr<DeviceClock> deviceClock;
    /// Real seconds per frame.
    float tickSeconds = 1.f / 60.f;
    /// Game seconds per physics step.
    float fixedStepSeconds = 1.f / 60.f;
    /// At most this many physics steps in one frame; the rest of the time is dropped.
    int maxStepsPerFrame = 4;
};

enum class Stage {
    Input,
    PhysicsStep,  ///< Once per physics step, after FixedUpdate.
    Tweens,
    Animators,
    Layout,
    Draw,
    Commit,        ///< After destruction: the frame's saves.
    SceneCleared,  ///< After ClearScene destroyed the scene's objects.
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The running world. Handles resolve against it.
    static World& Current();
    static World* TryCurrent();

    // ---- objects
    Handle<Object> Create(std::string name, Handle<Object> parent = {});
    /// An object that starts switched off: nothing in it wakes until it is activated.
    Handle<Object> CreateInactive(std::string name, Handle<Object> parent = {});
    /// Destroyed at the end of the frame, with everything below it.
    void Destroy(Handle<Object> object);
    void Destroy(Component& component);
    /// A copy of a live object or template with its subtree: described fields copied, references inside the
    /// subtree remapped to the copy, references outside kept.
    Handle<Object> Clone(Handle<Object> original, Handle<Object> parent = {}, bool keepWorldPose = false);
    const std::vector<Handle<Object>>& Roots() const { return roots_; }
    Handle<Object> FindRoot(std::string_view name) const;
    /// "Root/Child" from the roots.
    Handle<Object> Find(std::string_view path) const;
    template <class T>
    T* FindFirst(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const;

    /// Keeps a root out of FindRoot, Find, FindFirst and FindAll (the engine's own holders, like template sources).
    void HideFromSearches(Handle<Object> root);
    bool IsHiddenFromSearches(Handle<Object> root) const;
    /// Survives ClearScene (the objects of the running scene are destroyed, these stay).
    void KeepAcrossLoads(Handle<Object> root);
    bool IsKeptAcrossLoads(Handle<Object> root) const;
    /// Destroys every root not kept across loads, at once; for loading or reloading a scene between frames. Asked
    /// during a frame, it waits for the frame's end (and says so): objects never vanish while components run.
    void ClearScene();
    /// Runs after the frame, once its destruction and saves are done (or at once between frames).
    void AfterFrame(std::function<void()> work);
    bool IsTicking() const { return ticking_; }

    // ---- frame
    void Tick();
    int AddHook(Stage stage, std::function<void()> hook);
    void RemoveHook(int id);
    RoutineRunner& Routines() { return routines_; }
    /// Routines owned by no component: they end only by themselves or by Stop.
    RoutineHandle StartRoutine(Routine routine) { return routines_.Start(std::move(routine), {}, false); }
    /// Runs a callback as the frame loop runs component code: a dead handle or other error is logged and ends it.
    template <class F>
    void Guarded(const char* what, const Component* component, F&& call);

    /// The world's one T (a WorldService constructed from World&), made on first use, destroyed with the world.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

    // ---- clocks
    /// Game seconds of this frame; inside FixedUpdate and the physics step, of one step.
    float Delta() const { return inFixedStep_ ? options_.fixedStepSeconds : gameDelta_; }
    float RealDelta() const { return options_.tickSeconds; }
    double Now() const { return gameTime_; }
    double RealNow() const { return realTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
    float FixedDelta() const { return options_.fixedStepSeconds; }
    void SetFixedDelta(float seconds) { options_.fixedStepSeconds = seconds; }
    std::uint64_t FrameCount() const { return frame_; }
    Instant DeviceNow() const { return clock_->Now(); }
    DeviceClock& Clock() { return *clock_; }
    Random& Rng() { return random_; }
    /// Whether the frame loop is inside FixedUpdate or a physics step (delta reads the step then).
    bool InFixedStep() const { return inFixedStep_; }

    // ---- statistics
    std::size_t ObjectCount() const { return liveObjects_; }
    std::size_t ComponentCount() const { return liveComponents_; }
    std::size_t CallbackErrors() const { return callbackErrors_; }
    /// Changes whenever what a search could find may have changed (objects or components made or destroyed,
    /// parents, sibling order, hidden roots), never to a value any world had before: a search kept with it can be
    /// reused until it changes. Switching objects on and off does not change it.
    std::uint64_t StructureSerial() const { return structureSerial_; }

    // ---- used by Object, Component and handles
    Object* ResolveObject(SlotId id) const;
    Component* ResolveComponent(SlotId id) const;
    void RegisterComponent(Component& component);
    void OnEnabled(Component& component);
    void OnDisabled(Component& component);
    void QueueStart(Component& component);
    void AddRoot(Handle<Object> root);
    void RemoveRoot(Handle<Object> root);
    void StructureChanged();
    void ScheduleCall(Component& component, const Component::CallKey& key, std::function<void()> call, float delay,
                      float interval);
    void CancelCalls(const Component& component, const Component::CallKey* key);
    bool HasCall(const Component& component, const Component::CallKey& key) const;

private:
    struct ObjectSlot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 1;
    };
    struct ComponentSlot {
        Component* component = nullptr;
        std::uint32_t generation = 1;
    };
    struct DelayedCall {
        SlotId component;
        Component::CallKey key;
        std::function<void()> call;
        float remaining = 0.f;
        float interval = -1.f;
        bool cancelled = false;
    };
    struct Hook {
        int id;
        Stage stage;
        std::function<void()> call;
    };

    Handle<Object> NewObject(std::string name, Handle<Object> parent, bool active);
    void RunStage(Stage stage);
    void RunStarts();
    void RunCallbacks(std::uint32_t bit, void (Component::*method)(), const char* what);
    void RunDelayedCalls();
    void RunDestruction();
    void DestroyNow(Object& object);
    void ReportError(const char* what, const Component* component, const char* message);
    void CompactCallbacks();

    WorldOptions options_;
    std::shared_ptr<DeviceClock> clock_;
    Random random_;
    RoutineRunner routines_;
    std::vector<ObjectSlot> objects_;
    std::vector<std::uint32_t> freeObjects_;
    std::vector<ComponentSlot> components_;
    std::vector<std::uint32_t> freeComponents_;
    std::vector<Handle<Object>> roots_;
    std::vector<Handle<Object>> kept_;
    std::vector<Handle<Object>> hidden_;
    std::vector<Component*> updateList_, fixedList_, lateList_;
    std::vector<SlotId> pendingStarts_;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<Hook> hooks_;
    std::vector<std::pair<const std::type_info*, std::unique_ptr<WorldService>>> services_;
    int nextHookId_ = 1;
    std::uint64_t nextOrder_ = 1;
    std::size_t liveObjects_ = 0;
    std::size_t liveComponents_ = 0;
    std::size_t callbackErrors_ = 0;
    bool listsDirty_ = false;
    std::uint64_t frame_ = 0;
    std::uint64_t structureSerial_ = 0;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    float gameDelta_ = 0.f;
    float timeScale_ = 1.f;
    float fixedAccumulator_ = 0.f;
    bool inFixedStep_ = false;
    bool ticking_ = false;
    std::vector<std::function<void()>> afterFrame_;
    World* previous_ = nullptr;
};

/// Shortcuts on the running world.
inline Handle<Object> CreateObject(std::string name, Handle<Object> parent = {}) {
    return World::Current().Create(std::move(name), parent);
}
inline void Destroy(Handle<Object> object) { World::Current().Destroy(object); }
inline Handle<Object> Clone(Handle<Object> original, Handle<Object> parent = {}) {
    return World::Current().Clone(original, parent);
}

template <class T>
T& World::Service() {
    if (T* found = FindService<T>()) return *found;
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    services_.emplace_back(&typeid(T), std::move(made));
    return ref;
}

template <class T>
T* World::FindService() const {
    for (const auto& [type, service] : services_)
        if (*type == typeid(T)) return static_cast<T*>(service.get());
    return nullptr;
}

template <class F>
void World::Guarded(const char* what, const Component* component, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportError(what, component, error.what());
    }
}

template <class T>
T* World::FindFirst(bool includeInactive) const {
    for (const Handle<Object>& root : roots_)
        if (Object* o = root.Get(); o && !IsHiddenFromSearches(root))
            if (T* found = o->GetInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> World::FindAll(bool includeInactive) const {
    std::vector<T*> out;
    for (const Handle<Object>& root : roots_)
        if (Object* o = root.Get(); o && !IsHiddenFromSearches(root)) {
            auto found = o->GetAllInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    return out;
}

// Component shortcuts need the whole Object.
template <class T>
T* Component::Get() const {
    return owner_->Get<T>();
}
template <class T>
T* Component::GetInChildren(bool includeInactive) const {
    return owner_->GetInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetInParent(bool includeInactive) const {
    return owner_->GetInParent<T>(includeInactive);
}

}  // namespace hearth

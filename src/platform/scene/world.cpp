/*
 * Holds the objects, components, services and hooks of a running game and steps them through
 * frames of fixed length. Objects and components are reached through slots whose generation is
 * renewed when a slot is freed, so stale handles stop resolving. Tick drives a frame from starts
 * and physics steps through updates, routines and drawing to the queued destruction. Enabling a
 * component enters it in the callback lists and queues its Start; entries dropped during a pass
 * are nulled or marked and compacted afterwards. Worlds nest: the newest is current until its
 * destructor restores the one before.
 */
#include "platform/scene/world.h"

#include "platform/base/log.h"

#include <cxxabi.h>
#include <algorithm>

namespace hearth {

namespace {
World* gCurrentWorld = nullptr;

/// Generations are unique across every world of the run, so that a handle kept from an earlier world (in a static,
/// say) never names an object of a later one.
std::uint32_t NextGeneration() {
    static std::uint32_t next = 0;
    // Skips 0 when the counter wraps, since generation 0 stands for an owner that is no component.
    if (++next == 0) ++next;
    return next;
}
}  // namespace

namespace detail {
// Handles carry no world of their own: they resolve in the current world, and to null when there
// is none.
Object* ResolveObject(SlotId id) { return gCurrentWorld ? gCurrentWorld->ResolveObject(id) : nullptr; }
Component* ResolveComponent(SlotId id) { return gCurrentWorld ? gCurrentWorld->ResolveComponent(id) : nullptr; }
SlotId SlotOf(const Object* object) { return object->slot_; }
SlotId SlotOf(const Component* component) { return component->slot_; }

std::string Demangle(const char* name) {
    int status = 0;
    // The returned buffer is malloc'd and belongs to the caller, hence the free below, which also
    // accepts null. A name that can't be demangled is used as it is.
    char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && text ? text : name;
    std::free(text);
    return out;
}

void ThrowDead(const char* typeName) { throw DeadHandle("use of an empty handle to " + Demangle(typeName)); }
}  // namespace detail

// Without a device clock in the options the wall clock is used. The world makes itself current and
// remembers the one before, so nested worlds must be destroyed in reverse order.
World::World(WorldOptions options)
    : options_(options),
      clock_(options.deviceClock ? options.deviceClock : std::make_shared<SystemClock>()),
      random_(options.seed),
      previous_(gCurrentWorld) {
    gCurrentWorld = this;
    objects_.reserve(1024);
    components_.reserve(4096);
}

World::~World() {
    // Tear down while handles still resolve, then stop resolving.
    for (Handle<Object> root : std::vector<Handle<Object>>(roots_))
        if (Object* o = root.Get()) DestroyNow(*o);
    routines_.Clear();
    // Services go last, newest first: later ones may use earlier ones.
    while (!services_.empty()) services_.pop_back();
    gCurrentWorld = previous_;
}

World& World::Current() {
    // Throws instead of returning null; TryCurrent is the variant for code that may run without a
    // world.
    if (!gCurrentWorld) throw std::logic_error("no world is running");
    return *gCurrentWorld;
}

World* World::TryCurrent() { return gCurrentWorld; }

// ---- slots

Object* World::ResolveObject(SlotId id) const {
    if (id.index >= objects_.size()) return nullptr;
    const ObjectSlot& slot = objects_[id.index];
    // The index finds the slot and the generation proves that it still holds the same object. If
    // slot 5 was generation 40 and its object was destroyed, a handle {5, 40} no longer matches
    // and gives null, even after the slot is reused.
    return slot.generation == id.generation ? slot.object.get() : nullptr;
}

Component* World::ResolveComponent(SlotId id) const {
    if (id.index >= components_.size()) return nullptr;
    const ComponentSlot& slot = components_[id.index];
    return slot.generation == id.generation ? slot.component : nullptr;
}

void World::StructureChanged() {
    // One count for every world, so that a new world never repeats a serial an old one had.
    static std::uint64_t serials = 0;
    // A changed serial tells that objects, components, roots or hidden roots may have changed
    // since it was last read.
    structureSerial_ = ++serials;
}

Handle<Object> World::NewObject(std::string name, Handle<Object> parent, bool active) {
    StructureChanged();
    std::uint32_t index;
    if (!freeObjects_.empty()) {
        // The slot freed last is reused first; the list grows only when no slot is free.
        index = freeObjects_.back();
        freeObjects_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(objects_.size());
        objects_.emplace_back();
    }
    ObjectSlot& slot = objects_[index];
    slot.generation = NextGeneration();
    // The constructor is private to Object and its friends, so make_unique could not call it.
    slot.object.reset(new Object(*this, std::move(name)));
    Object& object = *slot.object;
    object.slot_ = {index, slot.generation};
    object.activeSelf_ = active;
    ++liveObjects_;
    Handle<Object> handle = object.Self();
    Object* p = parent.Get();
    // An empty or dead parent makes the new object a root.
    object.parent_ = p ? parent : Handle<Object>();
    if (p)
        p->children_.push_back(handle);
    else
        roots_.push_back(handle);
    // Set directly, without waking anything, because the new object has no components yet.
    object.activeInHierarchy_ = active && (!p || p->activeInHierarchy_);
    return handle;
}

Handle<Object> World::Create(std::string name, Handle<Object> parent) {
    return NewObject(std::move(name), parent, true);
}

Handle<Object> World::CreateInactive(std::string name, Handle<Object> parent) {
    // Components added to an inactive object don't wake at once, so they can be set up first.
    return NewObject(std::move(name), parent, false);
}

void World::RegisterComponent(Component& component) {
    StructureChanged();
    std::uint32_t index;
    if (!freeComponents_.empty()) {
        index = freeComponents_.back();
        freeComponents_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(components_.size());
        components_.emplace_back();
    }
    ComponentSlot& slot = components_[index];
    slot.generation = NextGeneration();
    // The slot holds a bare pointer; the object's component list owns the component. Both teardown
    // paths must therefore clear the slot before the component is freed.
    slot.component = &component;
    component.slot_ = {index, slot.generation};
    component.order_ = nextOrder_++;
    ++liveComponents_;
}

void World::AddRoot(Handle<Object> root) {
    StructureChanged();
    roots_.push_back(root);
}

void World::RemoveRoot(Handle<Object> root) {
    StructureChanged();
    roots_.erase(std::remove(roots_.begin(), roots_.end(), root), roots_.end());
}

Handle<Object> World::FindRoot(std::string_view name) const {
    for (const Handle<Object>& root : roots_)
        if (Object* o = root.Get(); o && o->Name() == name && !IsHiddenFromSearches(root)) return root;
    return {};
}

void World::HideFromSearches(Handle<Object> root) {
    StructureChanged();
    if (!IsHiddenFromSearches(root)) hidden_.push_back(root);
}

bool World::IsHiddenFromSearches(Handle<Object> root) const {
    return !hidden_.empty() && std::find(hidden_.begin(), hidden_.end(), root) != hidden_.end();
}

Handle<Object> World::Find(std::string_view path) const {
    // "Stage/Lamp/Bulb" looks for the root "Stage" and then for "Lamp/Bulb" below it. Without a
    // slash the whole path is the root's name.
    std::size_t slash = path.find('/');
    Handle<Object> root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

// ---- enabling and the callback lists

void World::OnEnabled(Component& component) {
    // Set before the callback, so that OnEnable can switch the component off again and the test
    // below notices it.
    component.enabledCalled_ = true;
    Guarded("OnEnable", &component, [&] { component.OnEnable(); });
    if (!component.enabledCalled_ || component.destroyed_) return;  // OnEnable switched it off again.
    std::uint32_t calls = component.type_->callbacks;
    std::vector<Component*>* lists[3] = {&updateList_, &fixedList_, &lateList_};
    const std::uint32_t bits[3] = {kCallsUpdate, kCallsFixedUpdate, kCallsLateUpdate};
    for (int i = 0; i < 3; ++i) {
        // The type's bits keep components without a callback out of its list. An index of 0 or
        // more means already listed, which prevents a second entry if OnEnable switched the
        // component off and on.
        if ((calls & bits[i]) && component.listIndex_[i] < 0) {
            component.listIndex_[i] = static_cast<int>(lists[i]->size());
            lists[i]->push_back(&component);
        }
    }
    if (!component.started_) QueueStart(component);
}

void World::OnDisabled(Component& component) {
    component.enabledCalled_ = false;
    std::vector<Component*>* lists[3] = {&updateList_, &fixedList_, &lateList_};
    for (int i = 0; i < 3; ++i) {
        // The entry is nulled, not erased, because a pass may be walking the list and the other
        // components' stored indices must stay right. CompactCallbacks closes the gap later.
        if (component.listIndex_[i] >= 0) {
            (*lists[i])[component.listIndex_[i]] = nullptr;
            component.listIndex_[i] = -1;
            listsDirty_ = true;
        }
    }
    Guarded("OnDisable", &component, [&] { component.OnDisable(); });
}

void World::QueueStart(Component& component) {
    if (component.startQueued_ || component.started_) return;
    component.startQueued_ = true;
    // Keeps the slot id, not a pointer, so a component destroyed before its Start simply fails to
    // resolve.
    pendingStarts_.push_back(component.slot_);
}

void World::CompactCallbacks() {
    if (!listsDirty_) return;
    std::vector<Component*>* lists[3] = {&updateList_, &fixedList_, &lateList_};
    for (int i = 0; i < 3; ++i) {
        auto& list = *lists[i];
        std::size_t out = 0;
        for (Component* c : list) {
            if (!c) continue;
            // Survivors keep their order and get their new index: in [A, null, C], C moves from 2
            // to 1. This must not run during a pass over the lists, as it shifts entries.
            c->listIndex_[i] = static_cast<int>(out);
            list[out++] = c;
        }
        list.resize(out);
    }
    listsDirty_ = false;
}

void World::RunStarts() {
    // Starts may enable further components; those start in this pass too.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* component = ResolveComponent(pendingStarts_[i]);
        if (!component) continue;
        // Cleared even when the component is inactive now, so that enabling it later can queue it
        // again.
        component->startQueued_ = false;
        if (component->started_ || !component->IsActiveAndEnabled()) continue;
        // Set before the call, so that a Start that switches its own component off and on doesn't
        // queue a second one.
        component->started_ = true;
        Guarded("Start", component, [&] { component->Start(); });
    }
    pendingStarts_.clear();
}

void World::RunCallbacks(std::uint32_t bit, void (Component::*method)(), const char* what) {
    std::vector<Component*>& list = bit == kCallsUpdate        ? updateList_
                                    : bit == kCallsFixedUpdate ? fixedList_
                                                               : lateList_;
    // Components enabled during the pass wait for their Start, which comes in the next frame.
    std::size_t count = list.size();
    // Walks by index because callbacks may append to the list and move its storage. The list
    // doesn't shrink meanwhile, since disabling only nulls entries.
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component || !component->started_) continue;
        Guarded(what, component, [&] { (component->*method)(); });
    }
    CompactCallbacks();
}

void World::ReportError(const char* what, const Component* component, const char* message) {
    // Counts failures with and without a component; one that has no owner yet gets the shorter
    // message.
    ++callbackErrors_;
    if (component && component->owner_)
        log::Error("{} of {} on '{}' failed: {}", what, component->TypeName(), component->owner_->Path(), message);
    else
        log::Error("{} failed: {}", what, message);
}

// ---- delayed calls

void World::ScheduleCall(Component& component, const Component::CallKey& key, std::function<void()> call, float delay,
                         float interval) {
    // A negative delay counts as 0. An interval of 0 or less makes the call run once.
    delayedCalls_.push_back({component.slot_, key, std::move(call), std::max(0.f, delay), interval, false});
}

void World::CancelCalls(const Component& component, const Component::CallKey* key) {
    // Only marks, because a delayed call may cancel others while RunDelayedCalls walks the list. A
    // null key cancels all calls of the component.
    for (DelayedCall& call : delayedCalls_)
        if (call.component == component.slot_ && (!key || call.key == *key)) call.cancelled = true;
}

bool World::HasCall(const Component& component, const Component::CallKey& key) const {
    for (const DelayedCall& call : delayedCalls_)
        if (!call.cancelled && call.component == component.slot_ && call.key == key) return true;
    return false;
}

void World::RunDelayedCalls() {
    // Calls scheduled by a call in this pass wait for the next frame, even with delay 0.
    std::size_t count = delayedCalls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        DelayedCall& call = delayedCalls_[i];
        if (call.cancelled) continue;
        Component* component = ResolveComponent(call.component);
        if (!component) {
            call.cancelled = true;
            continue;
        }
        call.remaining -= gameDelta_;
        if (call.remaining > 1e-6f) continue;
        // The overshoot carries over, which keeps the average rate: with interval 0.5 and
        // remaining -0.1, the next call is due in 0.4. A call runs at most once a frame.
        if (call.interval > 0.f)
            call.remaining += call.interval;
        else
            call.cancelled = true;
        std::function<void()> run = call.call;  // The list may grow while it runs.
        Guarded("a delayed call", component, run);
    }
    delayedCalls_.erase(
        std::remove_if(delayedCalls_.begin(), delayedCalls_.end(), [](const DelayedCall& c) { return c.cancelled; }),
        delayedCalls_.end());
}

// ---- destruction

void World::Destroy(Handle<Object> handle) {
    Object* object = handle.Get();
    if (!object || object->destroying_) return;
    // Marks the whole subtree at once, so that IsDestroying is true below the object too. A later
    // Destroy on a descendant then returns early, and only the top object is queued. The lambda
    // takes itself as a parameter in order to recurse.
    auto mark = [](auto& self, Object& o) -> void {
        o.destroying_ = true;
        for (const Handle<Object>& child : o.children_)
            if (Object* c = child.Get()) self(self, *c);
    };
    mark(mark, *object);
    destroyQueue_.push_back(handle);
}

void World::Destroy(Component& component) {
    if (component.destroyed_) return;
    // Counted as a change already here, because Get and the other searches skip the component from
    // now on, although it is freed later.
    StructureChanged();
    component.destroyed_ = true;
    componentDestroyQueue_.push_back(&component);
}

void World::DestroyNow(Object& object) {
    StructureChanged();
    // Children first would wake nothing; parents are torn down top-down like deactivation.
    Handle<Object> self = object.Self();
    for (auto& component : object.components_) {
        Component* c = component.get();
        // OnDisable comes before OnDestroy and only for a component that is enabled; OnDestroy
        // only for one that woke. Its routines and delayed calls end in between, while its slot
        // still resolves.
        if (c->enabledCalled_) OnDisabled(*c);
        routines_.StopOwnedBy(c->slot_);
        CancelCalls(*c, nullptr);
        if (c->awoken_) Guarded("OnDestroy", c, [&] { c->OnDestroy(); });
    }
    // Works on a copy, as tearing down a child may change the list of children.
    for (Handle<Object> child : std::vector<Handle<Object>>(object.children_))
        if (Object* c = child.Get()) DestroyNow(*c);
    if (!self) return;
    object.Unlink();
    for (auto& component : object.components_) {
        ComponentSlot& slot = components_[component->slot_.index];
        slot.component = nullptr;
        // With the new generation, handles to the component stop resolving before its destructor
        // runs.
        slot.generation = NextGeneration();
        freeComponents_.push_back(component->slot_.index);
        --liveComponents_;
    }
    kept_.erase(std::remove(kept_.begin(), kept_.end(), self), kept_.end());
    hidden_.erase(std::remove(hidden_.begin(), hidden_.end(), self), hidden_.end());
    ObjectSlot& slot = objects_[object.slot_.index];
    std::uint32_t index = object.slot_.index;
    slot.generation = NextGeneration();
    freeObjects_.push_back(index);
    --liveObjects_;
    // Comes last because it frees the object and its components, which the steps above still read.
    slot.object.reset();
}

void World::RunDestruction() {
    // OnDestroy may destroy more: run until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> components;
        // Swapping empties the queue first, so whatever the callbacks destroy lands in a fresh
        // list and is taken by the next round of the loop.
        components.swap(componentDestroyQueue_);
        for (Component* c : components) {
            if (!c->owner_ || c->owner_->destroying_) continue;  // Goes with its object.
            Object& owner = *c->owner_;
            if (c->enabledCalled_) OnDisabled(*c);
            routines_.StopOwnedBy(c->slot_);
            CancelCalls(*c, nullptr);
            if (c->awoken_) Guarded("OnDestroy", c, [&] { c->OnDestroy(); });
            ComponentSlot& slot = components_[c->slot_.index];
            slot.component = nullptr;
            slot.generation = NextGeneration();
            freeComponents_.push_back(c->slot_.index);
            --liveComponents_;
            StructureChanged();
            auto& list = owner.components_;
            // Erasing the owning pointer frees the component, so c must not be used after this.
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        std::vector<Handle<Object>> objects;
        objects.swap(destroyQueue_);
        for (Handle<Object> handle : objects)
            if (Object* o = handle.Get()) DestroyNow(*o);
    }
    CompactCallbacks();
}

void World::KeepAcrossLoads(Handle<Object> root) {
    Object* o = root.Get();
    if (!o) return;
    // Only roots are kept, so a child is first moved to the top with its world pose unchanged.
    if (o->Parent()) o->SetParent({}, true);
    if (!IsKeptAcrossLoads(root)) kept_.push_back(root);
}

bool World::IsKeptAcrossLoads(Handle<Object> root) const {
    return std::find(kept_.begin(), kept_.end(), root) != kept_.end();
}

void World::AfterFrame(std::function<void()> work) {
    // Between frames the work runs inside this call; during a frame it waits until Tick has
    // finished its stages.
    if (!ticking_) {
        Guarded("work between frames", nullptr, work);
        return;
    }
    afterFrame_.push_back(std::move(work));
}

void World::ClearScene() {
    if (ticking_) {
        log::Error("The scene was cleared during a frame; it is cleared at the frame's end instead");
        AfterFrame([this] { ClearScene(); });
        return;
    }
    for (Handle<Object> root : std::vector<Handle<Object>>(roots_))
        if (!IsKeptAcrossLoads(root)) Destroy(root);
    RunDestruction();
    RunStage(Stage::SceneCleared);
}

// ---- hooks and the frame

int World::AddHook(Stage stage, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, stage, std::move(hook)});
    return id;
}

void World::RemoveHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
                 hooks_.end());
}

void World::RunStage(Stage stage) {
    for (std::size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].stage == stage) {
            // Runs a copy, since the hook may add or remove hooks and so move or destroy the
            // stored one.
            std::function<void()> hook = hooks_[i].call;
            Guarded("a frame hook", nullptr, hook);
        }
}

void World::Tick() {
    ticking_ = true;
    ++frame_;
    // Frames have a set length instead of a measured one, which makes runs repeatable. At time
    // scale 0 game time stands still, yet Update still runs and real time goes on.
    gameDelta_ = options_.tickSeconds * timeScale_;
    gameTime_ += gameDelta_;
    realTime_ += options_.tickSeconds;
    // Only a TickClock has to be moved on by hand; other clocks advance by themselves.
    if (auto* tickClock = dynamic_cast<TickClock*>(clock_.get())) tickClock->Advance(options_.tickSeconds);
    routines_.BeginFrame(frame_, gameDelta_, options_.tickSeconds);

    RunStage(Stage::Input);
    // Starts come before the callbacks, so a component enabled late in the previous frame has
    // started before its first update.
    RunStarts();

    // What is left over carries to the next frame. With 0.03 s of game time a frame and steps of
    // 0.02 s, the first frame runs one step and keeps 0.01; the second reaches 0.04 and runs two.
    fixedAccumulator_ += gameDelta_;
    int steps = 0;
    // The tolerance lets a step run when float sums fall just short of it. A step length of 0
    // disables physics steps, as the loop would otherwise not use up any time.
    while (fixedAccumulator_ >= options_.fixedStepSeconds - 1e-6f && options_.fixedStepSeconds > 0.f) {
        if (steps == options_.maxStepsPerFrame) {
            fixedAccumulator_ = 0.f;  // After a hitch the rest is dropped.
            break;
        }
        inFixedStep_ = true;
        RunCallbacks(kCallsFixedUpdate, &Component::FixedUpdate, "FixedUpdate");
        RunStage(Stage::PhysicsStep);
        inFixedStep_ = false;
        routines_.ResumeFixedStepWaits();
        fixedAccumulator_ -= options_.fixedStepSeconds;
        ++steps;
    }

    RunCallbacks(kCallsUpdate, &Component::Update, "Update");
    // Routines and delayed calls run after Update and before tweens, so what they change is seen
    // by LateUpdate, layout and drawing in the same frame.
    routines_.ResumeFrameWaits();
    RunDelayedCalls();
    RunStage(Stage::Tweens);
    RunStage(Stage::Animators);
    RunCallbacks(kCallsLateUpdate, &Component::LateUpdate, "LateUpdate");
    RunStage(Stage::Layout);
    RunStage(Stage::Draw);
    routines_.ResumeEndOfFrameWaits();
    // Objects destroyed during the frame exist until here, so pointers to them hold through the
    // stages above.
    RunDestruction();
    RunStage(Stage::Commit);
    // Cleared before the queued work runs, so that a postponed ClearScene really clears instead of
    // postponing itself again.
    ticking_ = false;
    // Work that must not happen while components run: scene loads, mostly. It may queue more for the next frame.
    std::vector<std::function<void()>> work;
    // The work runs from a separate list, so afterFrame_ is free to change meanwhile.
    work.swap(afterFrame_);
    for (auto& w : work) Guarded("work after the frame", nullptr, w);
}

}  // namespace hearth

#pragma once
// The base of everything attached to a scene object. The world calls the lifecycle operations in a fixed order:
// Awake and OnEnable inside creation or first activation, Start once before the first Update, then per frame
// FixedUpdate (each physics step), Update and LateUpdate while enabled, OnDisable and OnDestroy at the end.
// Calls on a component that never woke are legal. Disabling stops updates, not routines or delayed calls.

#include "platform/math/types.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hearth {

class Object;
class Fields;
struct Collision;
class Collider;

/// Which per-frame callbacks a component type overrides, so that the world only calls those.
enum CallbackBits : std::uint32_t {
    kCallsUpdate = 1,
    kCallsFixedUpdate = 2,
    kCallsLateUpdate = 4,
};

/// What the world knows of one component type.
struct ComponentType {
    std::string name;
    std::uint32_t callbacks = 0;
    std::function<std::unique_ptr<Component>()> make;
};

template <class T>
ComponentType& ComponentTypeOf();

/// Component types by the names content uses. HEARTH_COMPONENT(Type) registers one.
struct ComponentRegistry {
    static void Add(ComponentType& type);
    static const ComponentType* Find(std::string_view name);
    static std::vector<const ComponentType*> All();
};

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// Lists the fields that content sets and that copies take, a line each: fields("speed", speed);
    virtual void Describe(Fields& fields) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// After this component was made as a copy of original and its fields copied and remapped: take own copies
    /// of what must not be shared (generated meshes, per-object shader values).
    virtual void OnCopied(const Component& original) {}

    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

    const ComponentType& Type() const { return *type_; }
    const std::string& TypeName() const { return type_->name; }
    Object& Owner() const { return *owner_; }
    Handle<Object> OwnerHandle() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasWoken() const { return awoken_; }
    bool IsDestroyed() const { return destroyed_; }

    // Shortcuts to the owner, for components that read like the rule they carry out.
    const std::string& Name() const;
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 Forward() const;
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetInParent(bool includeInactive = false) const;

    // ---- routines: they die when the owner is deactivated or destroyed; the running step finishes.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& routine);
    void StopAllRoutines();

    // ---- delayed calls of one of the component's own operations, on game time.
    template <class T>
    void Invoke(void (T::*method)(), float delaySeconds) {
        ScheduleCall(KeyOf(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delaySeconds, -1.f);
    }
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delaySeconds, float intervalSeconds) {
        ScheduleCall(KeyOf(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delaySeconds,
                     intervalSeconds);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelCalls(KeyOf(method));
    }
    void CancelInvoke();  ///< Every delayed call of this component.
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return HasCall(KeyOf(method));
    }

    template <class T>
    static std::unique_ptr<Component> Make();

    using CallKey = std::array<unsigned char, 16>;

private:
    friend class Object;
    friend class World;
    friend SlotId detail::SlotOf(const Component* component);

    template <class M>
    static CallKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(CallKey));
        CallKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    void ScheduleCall(const CallKey& key, std::function<void()> call, float delay, float interval);
    void CancelCalls(const CallKey& key);
    bool HasCall(const CallKey& key) const;

    const ComponentType* type_ = nullptr;
    Object* owner_ = nullptr;
    SlotId slot_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  ///< OnEnable ran and OnDisable has not yet.
    bool destroyed_ = false;
    std::uint64_t order_ = 0;  ///< Creation order.
    int listIndex_[3] = {-1, -1, -1};  ///< Places in the world's update, fixed-update and late-update lists.
};

template <class T>
ComponentType& ComponentTypeOf() {
    static ComponentType type = [] {
        ComponentType t;
        t.name = detail::Demangle(typeid(T).name());
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) t.callbacks |= kCallsUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            t.callbacks |= kCallsFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            t.callbacks |= kCallsLateUpdate;
        if constexpr (std::is_default_constructible_v<T>) t.make = [] { return Component::Make<T>(); };
        return t;
    }();
    return type;
}

template <class T>
std::unique_ptr<Component> Component::Make() {
    static_assert(std::is_base_of_v<Component, T>);
    std::unique_ptr<Component> component = std::make_unique<T>();
    component->type_ = &ComponentTypeOf<T>();
    return component;
}

namespace detail {
template <class T>
bool RegisterComponent(const char* name) {
    ComponentType& type = ComponentTypeOf<T>();
    type.name = name;
    ComponentRegistry::Add(type);
    return true;
}
}  // namespace detail

}  // namespace hearth

/// Makes a component type known to content by its unqualified name. Once, in the type's .cpp, in its namespace.
#define HEARTH_COMPONENT(T) \
    [[maybe_unused]] static const bool hearthRegistered_##T = ::hearth::detail::RegisterComponent<T>(#T)
/// The same under a name of its own ("Trevanola.UVScroll" for a type in a namespace).
#define HEARTH_COMPONENT_NAMED(T, name) \
    [[maybe_unused]] static const bool hearthRegistered_##T = ::hearth::detail::RegisterComponent<T>(name)

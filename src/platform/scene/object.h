#pragma once
// A scene object: a name, a layer, an active flag, a place in the tree, a transform and its components.
// Objects are made and destroyed through the World; game code holds them as Handle<Object>.

#include "platform/math/math.h"
#include "platform/math/types.h"
#include "platform/scene/handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hearth {

class World;
class TweenHandle;
enum class PathKind;

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    Handle<Object> Self() const { return Handle<Object>(this); }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    /// Sets the layer of this object and all below it.
    void SetLayerRecursively(int layer);

    // ---- activity
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Switching on wakes and enables the components below that become active; switching off disables them and
    /// ends their routines.
    void SetActive(bool active);
    /// Destroyed at the end of the frame (Destroy was called on it or an ancestor).
    bool IsDestroying() const { return destroying_; }

    // ---- tree
    Handle<Object> Parent() const { return parent_; }
    /// Re-parents; with keepWorldPose the world position, rotation and (as far as it can) scale stay.
    void SetParent(Handle<Object> parent, bool keepWorldPose = true);
    std::size_t ChildCount() const { return children_.size(); }
    Handle<Object> Child(std::size_t index) const;
    const std::vector<Handle<Object>>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by a path of child names separated by '/'; ".." steps up. Empty when absent.
    Handle<Object> Find(std::string_view path) const;
    Handle<Object> Root() const;
    bool IsChildOf(Handle<Object> ancestor) const;
    /// "Root/Child/Grandchild", for messages.
    std::string Path() const;

    // ---- transform (local)
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Vec3 LocalEulerAngles() const { return hearth::EulerAngles(localRotation_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }
    void SetLocalPose(Vec3 position, Quat rotation);

    // ---- transform (world)
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const { return hearth::EulerAngles(Rotation()); }
    /// World scale as far as a vector can hold it.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetForward(Vec3 forward) { SetRotation(LookRotation(forward)); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }
    /// Moves by a vector in world space (or local space when local is true).
    void Translate(Vec3 delta, bool local = false);
    /// Turns by Euler degrees about the local axes (or world axes when local is false).
    void Rotate(Vec3 degrees, bool local = true);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 target, Vec3 up = kUp);

    // ---- components
    /// Adds a component; on an active object it wakes and is enabled at once.
    template <class T>
    T& Add();
    /// The first component that is a T (interfaces and base classes included), or nullptr.
    template <class T>
    T* Get() const;
    template <class T>
    T& GetOrAdd();
    template <class T>
    std::vector<T*> GetAll() const;
    /// Searches this object, then its descendants depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    /// Searches this object, then its ancestors.
    template <class T>
    T* GetInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Adds a component made elsewhere (by type name, or as a copy); woken like Add.
    Component& Attach(std::unique_ptr<Component> component);

    // ---- tweens of the transform (motion module); the default easing is out-quad, on game time.
    TweenHandle Move(Vec3 to, float seconds);
    TweenHandle MoveX(float to, float seconds);
    TweenHandle MoveY(float to, float seconds);
    TweenHandle MoveZ(float to, float seconds);
    TweenHandle MoveLocal(Vec3 to, float seconds);
    TweenHandle MoveLocalX(float to, float seconds);
    TweenHandle MoveLocalY(float to, float seconds);
    TweenHandle MoveLocalZ(float to, float seconds);
    /// To Euler degrees by the shortest way; with beyond360 the angles themselves are tweened (whole turns).
    TweenHandle Rotate(Vec3 degrees, float seconds, bool beyond360 = false);
    TweenHandle RotateLocal(Vec3 degrees, float seconds, bool beyond360 = false);
    TweenHandle RotateTo(Quat to, float seconds);
    TweenHandle RotateLocalTo(Quat to, float seconds);
    TweenHandle Scale(Vec3 to, float seconds);
    TweenHandle Scale(float to, float seconds);
    TweenHandle ScaleX(float to, float seconds);
    TweenHandle ScaleY(float to, float seconds);
    TweenHandle ScaleZ(float to, float seconds);
    TweenHandle PunchScale(Vec3 strength, float seconds, int vibrato = 10, float elasticity = 1.f);
    TweenHandle PunchPosition(Vec3 strength, float seconds, int vibrato = 10, float elasticity = 1.f);
    TweenHandle PunchRotation(Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1.f);
    TweenHandle ShakePosition(Vec3 strength, float seconds, int vibrato = 10, float randomness = 90.f);
    TweenHandle ShakeRotation(Vec3 degrees, float seconds, int vibrato = 10, float randomness = 90.f);
    TweenHandle ShakeScale(Vec3 strength, float seconds, int vibrato = 10, float randomness = 90.f);
    /// Along points (world, or local when local is true) at an even speed.
    TweenHandle MovePath(std::vector<Vec3> points, float seconds, PathKind kind, bool local = false);
    /// Kills this object's tweens; with complete they jump to their ends first.
    int KillTweens(bool complete = false);

    /// Marks or bumps a change counter read by systems that cache world poses (physics, drawing).
    std::uint64_t TransformVersion() const { return transformVersion_; }

private:
    friend class World;
    friend class Component;
    friend SlotId detail::SlotOf(const Object* object);
    explicit Object(World& world, std::string name);

    void MarkDirty();
    void RefreshActiveInHierarchy(bool parentActive, bool wake);
    void Unlink();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    World& world_;
    SlotId slot_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    Handle<Object> parent_;
    std::vector<Handle<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0.f};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1.f};
    mutable Mat4 localToWorld_{1.f};
    mutable bool worldDirty_ = true;
    std::uint64_t transformVersion_ = 1;
};

}  // namespace hearth

#include "platform/scene/component.h"

namespace hearth {

template <class T>
T& Object::Add() {
    static_assert(std::is_base_of_v<Component, T>, "Add takes a component type");
    return static_cast<T&>(Attach(Component::Make<T>()));
}

template <class T>
T* Object::Get() const {
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed()) return match;
    return nullptr;
}

template <class T>
T& Object::GetOrAdd() {
    if (T* existing = Get<T>()) return *existing;
    return Add<T>();
}

template <class T>
std::vector<T*> Object::GetAll() const {
    std::vector<T*> out;
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed()) out.push_back(match);
    return out;
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed()) {
            out.push_back(match);
            if (firstOnly) return;
        }
    }
    for (const Handle<Object>& child : children_) {
        if (Object* c = child.Get()) {
            c->CollectInChildren(out, includeInactive, firstOnly);
            if (firstOnly && !out.empty()) return;
        }
    }
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Object::GetInParent(bool includeInactive) const {
    for (const Object* o = this; o; o = o->parent_.Get())
        if (includeInactive || o->activeInHierarchy_)
            if (T* match = o->Get<T>()) return match;
    return nullptr;
}

namespace detail {
template <class T>
Handle<T> FindComponentOn(Handle<Object> object) {
    Object* o = object.Get();
    return o ? Handle<T>(o->Get<T>()) : Handle<T>();
}
}  // namespace detail

}  // namespace hearth

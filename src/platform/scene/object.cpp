/*
 * Keeps a tree of scene objects linked by handles and carries active state and transforms down it.
 * Changes to the active state wake components, or disable them and stop their routines. Setters
 * store local position, rotation and scale and mark the subtree dirty; LocalToWorld rebuilds a
 * matrix when next asked. Reparenting and sibling moves tell the world that the structure changed,
 * and an object without a parent sits in the world's root list.
 */
#include "platform/scene/object.h"

#include "platform/scene/world.h"

#include <algorithm>

namespace hearth {

Object::Object(World& world, std::string name) : world_(world), name_(std::move(name)) {}

Object::~Object() = default;

void Object::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (const Handle<Object>& child : children_)
        if (Object* c = child.Get()) c->SetLayerRecursively(layer);
}

// A root counts as having an active parent. Beneath an inactive parent only activeSelf_ changes,
// and components wake when the parent's refresh arrives.
void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Object* parent = parent_.Get();
    RefreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true, true);
}

// An unchanged flag ends the walk for the whole subtree: a child that is itself switched off stays
// inactive when its parent turns on, so nothing beneath it needs visiting.
void Object::RefreshActiveInHierarchy(bool parentActive, bool wake) {
    bool nowActive = parentActive && activeSelf_;
    if (nowActive == activeInHierarchy_) return;
    activeInHierarchy_ = nowActive;
    // Callbacks below can destroy this object. The handle then reads as empty, and the checks test
    // it before touching any member.
    Handle<Object> self = Self();
    if (nowActive) {
        // Components added during Awake or OnEnable are woken by Attach itself.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* component = components_[i].get();
            if (component->destroyed_) continue;
            if (!component->awoken_) {
                // Set before the call, so a nested refresh from inside Awake can't run it a second
                // time.
                component->awoken_ = true;
                world_.Guarded("Awake", component, [&] { component->Awake(); });
            }
            if (!self || !activeInHierarchy_) return;  // Awake may switch its own object off or destroy it.
            if (component->enabled_ && !component->enabledCalled_) world_.OnEnabled(*component);
            if (!self || !activeInHierarchy_) return;
        }
    } else {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* component = components_[i].get();
            if (component->enabledCalled_) world_.OnDisabled(*component);
            world_.Routines().StopOwnedBy(component->slot_);
        }
    }
    // Children get the current flag rather than nowActive, because a callback above may have
    // changed it.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (Object* child = children_[i].Get()) child->RefreshActiveInHierarchy(activeInHierarchy_, wake);
}

// Owner, list entry and registration come before Awake, so the callback already finds its object.
// On an inactive object Awake waits for the refresh that turns it on.
Component& Object::Attach(std::unique_ptr<Component> owned) {
    Component& component = *owned;
    component.owner_ = this;
    components_.push_back(std::move(owned));
    world_.RegisterComponent(component);
    if (activeInHierarchy_) {
        component.awoken_ = true;
        world_.Guarded("Awake", &component, [&] { component.Awake(); });
        if (component.enabled_ && activeInHierarchy_ && !component.destroyed_) world_.OnEnabled(component);
    }
    return component;
}

Handle<Object> Object::Child(std::size_t index) const {
    return index < children_.size() ? children_[index] : Handle<Object>();
}

void Object::SetParent(Handle<Object> newParent, bool keepWorldPose) {
    Object* parent = newParent.Get();
    if (parent == parent_.Get()) return;
    for (Object* p = parent; p; p = p->parent_.Get())
        if (p == this) return;  // Never under its own descendant.
    // World values must be taken while parent_ is still the old parent; Rotation, for one, walks
    // up through it.
    Vec3 worldPosition = Position();
    Quat worldRotation = Rotation();
    Vec3 worldScale = LossyScale();
    Mat4 worldMatrix = LocalToWorld();

    Unlink();
    parent_ = newParent;
    world_.StructureChanged();
    if (parent)
        parent->children_.push_back(Self());
    else
        world_.AddRoot(Self());

    // Without keepWorldPose the local values stay, so the object jumps into the new frame: local
    // (1,0,0) under an unturned, unscaled parent at (5,0,0) ends at (6,0,0).
    if (keepWorldPose) {
        if (parent) {
            // The world matrix seen from the new parent, read back in the child's own axes: exact for any parent
            // whose scale the child's turn keeps apart, and as near as a scale vector can be under a squashed one.
            Mat4 local = parent->WorldToLocal() * worldMatrix;
            localPosition_ = Vec3(local[3]);
            localRotation_ = glm::normalize(Inverse(parent->Rotation()) * worldRotation);
            Mat3 unturned = glm::mat3_cast(Inverse(localRotation_)) * Mat3(local);
            localScale_ = {unturned[0][0], unturned[1][1], unturned[2][2]};
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    // Cached matrices still reflect the old parent, so they are invalidated before the refresh,
    // whose callbacks may ask for positions.
    MarkDirty();
    RefreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true, true);
}

// Must run while parent_ is still the old parent, since that decides which list holds the object;
// clearing it first would search the roots.
void Object::Unlink() {
    world_.StructureChanged();
    if (Object* parent = parent_.Get()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), Self()), siblings.end());
    } else {
        world_.RemoveRoot(Self());
    }
    parent_ = {};
}

int Object::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : world_.Roots();
    auto it = std::find(siblings.begin(), siblings.end(), Self());
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    Object* parent = parent_.Get();
    if (!parent) return;  // Root order is creation order.
    world_.StructureChanged();
    auto& siblings = parent->children_;
    // Removed first, so the index counts the remaining siblings. With A, B, C, moving A to 2
    // leaves B, C, clamps to 0..2 and gives B, C, A.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), Self()), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, Self());
}

void Object::SetAsLastSibling() {
    if (Object* parent = parent_.Get()) SetSiblingIndex(static_cast<int>(parent->children_.size()));
}

// An empty path gives this object, and leading or doubled slashes are skipped. Going above a root
// or missing a name gives an empty handle; among children of the same name the first wins.
Handle<Object> Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current->parent_.Get();
            continue;
        }
        const Object* next = nullptr;
        for (const Handle<Object>& child : current->children_)
            if (Object* c = child.Get(); c && c->name_ == part) {
                next = c;
                break;
            }
        current = next;
    }
    return current ? current->Self() : Handle<Object>();
}

Handle<Object> Object::Root() const {
    const Object* o = this;
    while (Object* p = o->parent_.Get()) o = p;
    return o->Self();
}

bool Object::IsChildOf(Handle<Object> ancestor) const {
    for (const Object* o = this; o; o = o->parent_.Get())
        if (o->Self() == ancestor) return true;
    return false;
}

std::string Object::Path() const {
    std::string path = name_;
    for (const Object* o = parent_.Get(); o; o = o->parent_.Get()) path = o->name_ + "/" + path;
    return path;
}

void Object::MarkDirty() {
    worldDirty_ = true;
    ++transformVersion_;
    for (const Handle<Object>& child : children_)
        if (Object* c = child.Get()) c->MarkDirty();
}

void Object::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkDirty();
}

void Object::SetLocalRotation(Quat rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkDirty();
}

void Object::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkDirty();
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
    localPosition_ = position;
    localRotation_ = glm::normalize(rotation);
    MarkDirty();
}

// The recursion stops at the first clean ancestor. That relies on MarkDirty reaching all
// descendants: a clean matrix means nothing above it has changed.
const Mat4& Object::LocalToWorld() const {
    if (worldDirty_) {
        Mat4 local = Compose(localPosition_, localRotation_, localScale_);
        const Object* parent = parent_.Get();
        localToWorld_ = parent ? parent->LocalToWorld() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

// World is parent times local, so the inverse takes the factors in reverse order. Nothing is
// cached here; each call walks to the root.
Mat4 Object::WorldToLocal() const {
    Mat4 inverse = ComposeInverse(localPosition_, localRotation_, localScale_);
    const Object* parent = parent_.Get();
    return parent ? inverse * parent->WorldToLocal() : inverse;
}

Vec3 Object::Position() const { return Vec3(LocalToWorld()[3]); }

Quat Object::Rotation() const {
    const Object* parent = parent_.Get();
    return parent ? glm::normalize(parent->Rotation() * localRotation_) : localRotation_;
}

Vec3 Object::LossyScale() const {
    // The world matrix in the object's own axes: each axis's length, with its sign.
    Mat3 unturned = glm::mat3_cast(Inverse(Rotation())) * Mat3(LocalToWorld());
    return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

void Object::SetPosition(Vec3 position) {
    const Object* parent = parent_.Get();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    const Object* parent = parent_.Get();
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    const Object* parent = parent_.Get();
    if (parent)
        SetLocalPose(parent->InverseTransformPoint(position), Inverse(parent->Rotation()) * rotation);
    else
        SetLocalPose(position, rotation);
}

Vec3 Object::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1.f)); }

Vec3 Object::InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1.f)); }

void Object::Translate(Vec3 delta, bool local) { SetPosition(Position() + (local ? Rotation() * delta : delta)); }

void Object::Rotate(Vec3 degrees, bool local) {
    Quat turn = Euler(degrees);
    if (local)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * Rotation());
}

// Offset and facing turn together, so the object orbits: 180 degrees about y takes (3,0,0) around
// (1,0,0) to (-1,0,0).
void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat turn = AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Object::LookAt(Vec3 target, Vec3 up) {
    Vec3 direction = target - Position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(direction) > 1e-6f) SetRotation(LookRotation(direction, up));
}

}  // namespace hearth

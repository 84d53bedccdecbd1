// Copying a live object or template: the subtree is rebuilt switched off, fields are copied by each type's own
// field list, references into the subtree are pointed at the copy, and only then does the copy wake.

#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"

namespace hearth {

namespace {

// One original component beside its copy. The list is filled parents first, and Clone walks it in
// that order for both passes.
struct Pair {
    Component* original;
    Component* copy;
};

// Builds the copy of one object, then recurses into its children. It creates objects and
// components and records who became whom, but copies no described field, because a field may refer
// to an object that is built later in the walk.
void CopyTree(World& world, const Object& original, Handle<Object> parent, bool active, Remapper& remapper,
              std::vector<Pair>& pairs) {
    Handle<Object> copy = active ? world.Create(original.Name(), parent) : world.CreateInactive(original.Name(), parent);
    Object& o = *copy;
    o.SetLayer(original.Layer());
    o.SetLocalPose(original.LocalPosition(), original.LocalRotation());
    o.SetLocalScale(original.LocalScale());
    remapper.objects[Remapper::Key(original.Self().Id())] = copy.Id();
    for (const auto& component : original.Components()) {
        // A destroyed component gets no entry in the remapper, so a reference to it keeps pointing
        // at the original.
        if (component->IsDestroyed()) continue;
        const ComponentType& type = component->Type();
        if (!type.make) {
            log::Error("Cannot copy {} on '{}': it has no default constructor", type.name, original.Path());
            continue;
        }
        Component& made = o.Attach(type.make());
        made.SetEnabled(component->Enabled());
        remapper.components[Remapper::Key(Handle<Component>(component.get()).Id())] = Handle<Component>(&made).Id();
        pairs.push_back({component.get(), &made});
    }
    // Children keep their own active flag. They still do not wake, since the root above them is
    // off.
    for (const Handle<Object>& child : original.Children())
        if (const Object* c = child.Get()) CopyTree(world, *c, copy, c->ActiveSelf(), remapper, pairs);
}

}  // namespace

Handle<Object> World::Clone(Handle<Object> originalHandle, Handle<Object> parent, bool keepWorldPose) {
    const Object* original = originalHandle.Get();
    if (!original) {
        log::Error("Clone of an object that no longer exists");
        return {};
    }
    Remapper remapper;
    std::vector<Pair> pairs;
    // The root starts switched off so that nothing wakes before every field and reference is in place.
    CopyTree(*this, *original, parent, false, remapper, pairs);
    // CopyTree records the root before anything else, so this entry exists.
    Handle<Object> copy = Handle<Object>::FromId(remapper.objects[Remapper::Key(originalHandle.Id())]);
    for (const Pair& pair : pairs) {
        Fields copier = Fields::Copier(pair.original, pair.copy);
        Guarded("copying fields", pair.copy, [&] { pair.copy->Describe(copier); });
    }
    // Remapping needs a second pass over the fields, because copying has just filled them with the
    // original's references. When OnCopied runs, fields are copied everywhere, but components
    // later in the list are not yet remapped.
    Fields remap = Fields::RemapperOf(remapper);
    for (const Pair& pair : pairs) {
        Guarded("remapping references", pair.copy, [&] { pair.copy->Describe(remap); });
        Guarded("OnCopied", pair.copy, [&] { pair.copy->OnCopied(*pair.original); });
    }
    if (keepWorldPose) {
        Vec3 scale = original->LossyScale();
        Object* parentObject = parent.Get();
        Vec3 parentScale = parentObject ? parentObject->LossyScale() : Vec3(1.f);
        // Local scale is the wanted world scale divided by the parent's: 2 under a parent of 4
        // gives 0.5. An axis the parent flattens to 0 gives 0 instead of infinity.
        auto safeDivide = [](float a, float b) { return std::abs(b) < 1e-12f ? 0.f : a / b; };
        copy->SetPose(original->Position(), original->Rotation());
        copy->SetLocalScale({safeDivide(scale.x, parentScale.x), safeDivide(scale.y, parentScale.y),
                             safeDivide(scale.z, parentScale.z)});
    }
    copy->SetActive(original->ActiveSelf());
    return copy;
}

}  // namespace hearth

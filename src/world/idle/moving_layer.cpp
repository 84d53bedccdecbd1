#include "world/idle/moving_layer.h"

#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/layers.h"

#include <algorithm>

namespace Idle {

namespace {

// The footprint of everything drawn below the object, in the object's own space.
bool Footprint(hearth::Object& object, hearth::Box& into) {
    const hearth::Mat4 toObject = object.WorldToLocal();
    bool any = false;
    for (hearth::MeshFilter* filter : object.GetAllInChildren<hearth::MeshFilter>()) {
        const hearth::Box local = filter->LocalBounds().Transformed(toObject * filter->Owner().LocalToWorld());
        if (any) {
            into.Encapsulate(local);
        } else {
            into = local;
            any = true;
        }
    }
    return any;
}

}  // namespace

void PutOnMovingLayer(hearth::Object& object, const std::shared_ptr<hearth::Template>& shadow) {
    hearth::Box footprint;
    const bool sized = Footprint(object, footprint);
    if (shadow)
        if (hearth::Handle<hearth::Object> shade = shadow->Instantiate(object.Self())) {
            const hearth::Vec3 half = sized ? footprint.extents : hearth::Vec3(0.5f);
            shade->SetLocalPosition({footprint.center.x, 0.f, footprint.center.z});
            // A little wider than the body, as a soft shade reaches.
            shade->SetLocalScale({std::max(half.x, 0.2f) * 1.1f, 1.f, std::max(half.z, 0.2f) * 1.1f});
        }
    if (const int layer = hearth::layers::Find("Moving"); layer >= 0) object.SetLayerRecursively(layer);
}

}  // namespace Idle

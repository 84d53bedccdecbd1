/*
 * Implements the material calls that do more than pass a value on.
 */
#include "platform/render/material.h"

namespace hearth {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

void Material::SetHighlight(float strength) { values_.SetFloat(PropertyIdOf("_Highlight"), strength); }

float Material::Highlight() const { return values_.GetFloat(PropertyIdOf("_Highlight")); }

void Material::SetBlend(BlendMode blend) {
    state.blend = blend;
    bool transparent = blend != BlendMode::Opaque;
    state.depthWrite = !transparent;
    // Only a queue on the wrong side of 3000 moves: 4000 stays when turning transparent, but drops
    // to 2000 when turning opaque.
    if (transparent && state.queue < kQueueTransparent) state.queue = kQueueTransparent;
    if (!transparent && state.queue >= kQueueTransparent) state.queue = kQueueOpaque;
}

}  // namespace hearth

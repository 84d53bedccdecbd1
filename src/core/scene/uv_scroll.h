#pragma once
// Holds a texture scroll speed for its object's renderer. The scroll itself is not run: the speed is kept for the
// content that sets it, and the renderer is taken when the component starts.

#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace Trevanola {

class UVScroll : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override { fields("m_uvScrollSpeed", m_uvScrollSpeed); }
    void Start() override;

    hearth::Vec2 ScrollSpeed() const { return m_uvScrollSpeed; }
    hearth::MeshRenderer* Renderer() const { return m_renderer.Get(); }

private:
    hearth::Vec2 m_uvScrollSpeed{0.f, -0.24f};  ///< Texture units a second.
    hearth::Handle<hearth::MeshRenderer> m_renderer;
};

}  // namespace Trevanola

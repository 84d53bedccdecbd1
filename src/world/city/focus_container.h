#pragma once
// A group of city scenery that the city tutorial dims to a third of its colour and brings back.

#include "platform/graphics/mesh_renderer.h"
#include "platform/math/types.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <vector>

class FocusContainer : public hearth::Component {
public:
    static constexpr float kSeconds = 0.3f;
    static constexpr float kDim = 0.3f;

    void Describe(hearth::Fields& fields) override;
    /// Gives every renderer its own colour back at once.
    void OnDisable() override;

    void InitializeRenderes();
    void HideObjects(bool immediatly, bool ignoreCanHide);
    void ShowObjects(bool immediatly);

    bool CanHide() const { return _canHide; }
    bool IsHided() const { return _isHided; }
    bool IsFading() const { return tween_.IsActive(); }
    const std::vector<hearth::Handle<hearth::MeshRenderer>>& Renderers() const { return _renderers; }

    bool _canHide = true;

private:
    /// The colour a renderer draws with now: its own, else its material's, else white.
    static hearth::Color ColorOf(hearth::MeshRenderer& renderer);
    void Blend(float c);

    std::vector<hearth::Handle<hearth::MeshRenderer>> _renderers;
    std::vector<hearth::Color> _colors;
    std::vector<hearth::Color> _hideColors;
    bool _isHided = false;
    hearth::TweenHandle tween_;
};

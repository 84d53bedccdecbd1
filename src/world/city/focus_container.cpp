/*
 * Dims a group of renderers and restores them from remembered colours. InitializeRenderes fills
 * three lists that share one index, and HideObjects and ShowObjects do nothing until it has found
 * a renderer. Both drive Blend, either at once or through the single tween_, which is killed
 * before a new fade starts.
 */
#include "world/city/focus_container.h"

#include "platform/graphics/materials.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"

HEARTH_COMPONENT(FocusContainer);

void FocusContainer::Describe(hearth::Fields& fields) { fields("_canHide", _canHide); }

hearth::Color FocusContainer::ColorOf(hearth::MeshRenderer& renderer) {
    const hearth::PropertyId id = hearth::PropertyIdOf("_Color");
    // A colour set on the renderer itself goes before the material's; of the materials only the
    // first is asked.
    if (renderer.Properties().Find(id)) return renderer.Properties().GetVector(id);
    if (hearth::Material* material = renderer.MaterialFor(0); material && material->Values().Find(id))
        return material->Values().GetVector(id);
    return hearth::Color(1.f);
}

void FocusContainer::InitializeRenderes() {
    _renderers.clear();
    _colors.clear();
    _hideColors.clear();
    // The colours of this moment become the ones to return to, so this belongs before any dimming.
    // A component of 0.5 gets 0.15 as its dimmed value.
    for (hearth::MeshRenderer* renderer : Owner().GetAllInChildren<hearth::MeshRenderer>(true)) {
        _renderers.emplace_back(renderer);
        const hearth::Color color = ColorOf(*renderer);
        _colors.push_back(color);
        _hideColors.push_back(color * kDim);
    }
}

void FocusContainer::Blend(float c) {
    // 0 is the remembered colour, 1 the dimmed one; a renderer gone meanwhile is passed over.
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        hearth::MeshRenderer* renderer = _renderers[i].Get();
        if (!renderer) continue;
        // Halfway, at c = 0.5, a component remembered as 1 is drawn at 0.65.
        renderer->SetColor(_colors[i] + (_hideColors[i] - _colors[i]) * c);
    }
}

void FocusContainer::HideObjects(bool immediatly, bool ignoreCanHide) {
    // ignoreCanHide overrides _canHide only; a group already dimmed is still left alone.
    if ((!_canHide && !ignoreCanHide) || _isHided || _renderers.empty()) return;
    tween_.Kill();
    if (immediatly) {
        Blend(1.f);
        _isHided = true;
        return;
    }
    hearth::Handle<FocusContainer> self(this);
    tween_ = hearth::tween::Value(0.f, 1.f, kSeconds,
                                  [self](float c) {
                                      if (self) self->Blend(c);
                                  })
                 .Target(hearth::TweenTarget(this))
                 .OnComplete([self] {
                     // The flag turns when the fade completes, not when it starts; IsFading covers
                     // the time between.
                     if (self) self->_isHided = true;
                 });
}

void FocusContainer::ShowObjects(bool immediatly) {
    // _canHide is not asked here: a group dimmed by override can still come back.
    if (_renderers.empty()) return;
    tween_.Kill();
    if (immediatly) {
        Blend(0.f);
        _isHided = false;
        return;
    }
    hearth::Handle<FocusContainer> self(this);
    tween_ = hearth::tween::Value(1.f, 0.f, kSeconds,
                                  [self](float c) {
                                      if (self) self->Blend(c);
                                  })
                 .Target(hearth::TweenTarget(this))
                 .OnComplete([self] {
                     if (self) self->_isHided = false;
                 });
}

void FocusContainer::OnDisable() {
    tween_.Kill();
    if (_renderers.empty()) return;
    Blend(0.f);
    // With the flag cleared, the next HideObjects after enabling is not refused.
    _isHided = false;
}

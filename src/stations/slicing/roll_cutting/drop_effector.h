#pragma once
// What a chop leaves behind: the knife model's drop effect, a burst of juice in the piece's colour, and its drop
// sprites, flat splashes that take the colour at once and then fade out.

#include "platform/motion/curve.h"
#include "platform/motion/tween.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <vector>

namespace hearth {
class MeshRenderer;
}

/// The drop sprites of a cut piece: every renderer below this object is one splash.
class DropPartiecle : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    /// Gathers the splashes and makes them all transparent.
    void Awake() override;
    void LateUpdate() override;

    /// Every splash takes the colour at once, then fades over `duration` and a second and a half more.
    void SetColor(hearth::Color color, float duration);
    /// Starts the fade; the amount is not used.
    void SetFill(float amount);

    float CurrentTime() const { return _currentTime; }
    const std::vector<hearth::Handle<hearth::MeshRenderer>>& Sprites() const { return _sprites; }

    float _duration = 3.f;     ///< Game seconds.
    float _currentTime = 3.f;  ///< Since the last colouring, up to `_duration`.
    hearth::Curve _curve;      ///< Easing of the fade; empty fades out-quad.

private:
    void Paint(std::size_t index, float alpha);

    std::vector<hearth::Handle<hearth::MeshRenderer>> _sprites;
    std::vector<hearth::Color> colors_;
    std::vector<hearth::TweenHandle> tweener;
};

/// On a knife model: its drop effect and drop sprites.
class DropEffector : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    hearth::ParticleEffect* DropEffect() const { return _dropEffect.Get(); }
    DropPartiecle* GetDropPartiecle() const { return _dropPartiecle.Get(); }

    hearth::Handle<hearth::ParticleEffect> _dropEffect;
    hearth::Handle<DropPartiecle> _dropPartiecle;
};

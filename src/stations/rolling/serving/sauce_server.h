#pragma once
// Sauce on the dish: one drop falls onto each sauce spot in turn, from high above, and stays on the dish.
//
//     co_await server->Surv(spots, dish->OwnerHandle());

#include "platform/content/content.h"
#include "platform/motion/curve.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>
#include <vector>

/// One sauce drop.
class Souce : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    /// Falls onto the target; when it lands it sounds, taps, splashes and stays under `parent`.
    void LaunchTo(hearth::Vec3 target, hearth::Handle<hearth::Object> parent);

    float _moveDuration = 1.f;  ///< Game seconds of the fall.
    hearth::Curve _dropCurve;   ///< Easing of the fall; empty falls in-quad.
    std::shared_ptr<hearth::Template> _dropEffect;
};

/// The sauce server of a serving stage.
class SouceSurving : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    /// A drop onto each spot, the templates taken in turn, `_delayBetweenSpawnes` apart; then `_exitDelay` more.
    hearth::Routine Surv(std::vector<hearth::Handle<hearth::Object>> spots, hearth::Handle<hearth::Object> parent);
    const std::vector<std::shared_ptr<hearth::Template>>& Souces() const { return _souces; }

    std::vector<std::shared_ptr<hearth::Template>> _souces;
    float _instantiateYOffset = 20.f;
    float _delayBetweenSpawnes = 0.2f;
    float _exitDelay = 2.f;
};

#pragma once
// Two small parts of a food piece: the smell that rises from it, which the stations that season a dish switch on and
// off, and a bubblegum that bursts when its template's animation says so.
//
//     piece->Get<PieceSmell>()->SetSmell(true);

#include "platform/animation/listeners.h"
#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <memory>

class PieceSmell : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    /// Shows or hides the smell effect.
    void SetSmell(bool visible);

    hearth::Handle<hearth::Object> smell;
};

class Bubblegum : public hearth::Component, public hearth::AnimationEventListener {
public:
    void Describe(hearth::Fields& fields) override;
    /// The boom effect, where the bubblegum stands and turned as it is.
    void Boom();
    /// An animation event "Boom" on this object bursts it.
    void OnAnimationEvent(const hearth::AnimationEvent& event) override;

    std::shared_ptr<hearth::Template> _boomEffect;
};

/*
 * Switches a food piece's smell object on and off, and on the animation event "Boom" spawns a
 * separate effect at the bubblegum's current pose; with no smell or effect set, either call does
 * nothing.
 */
#include "stations/rolling/serving/food_piece.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(PieceSmell);
HEARTH_COMPONENT(Bubblegum);

void PieceSmell::Describe(hearth::Fields& f) { f("smell", smell); }

void PieceSmell::SetSmell(bool visible) {
    if (smell) smell->SetActive(visible);
}

void Bubblegum::Describe(hearth::Fields& f) { f("_boomEffect", _boomEffect); }

void Bubblegum::Boom() {
    if (!_boomEffect) return;
    if (hearth::Handle<hearth::Object> boom = _boomEffect->Instantiate()) boom->SetPose(Position(), Rotation());
}

void Bubblegum::OnAnimationEvent(const hearth::AnimationEvent& event) {
    if (event.name == "Boom") Boom();
}

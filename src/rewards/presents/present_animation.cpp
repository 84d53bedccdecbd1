/*
 * Fires the lid's trigger through an animator handle that Setup caches and that Open looks up
 * again whenever the handle is empty.
 */
#include "rewards/presents/present_animation.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(PresentAnimation);

void PresentAnimation::Setup() {
    if (hearth::Animator* animator = Owner().Get<hearth::Animator>())
        presentAnimator = hearth::Handle<hearth::Animator>(animator);
}

void PresentAnimation::Open() {
    if (!presentAnimator) Setup();
    if (hearth::Animator* animator = presentAnimator.Get()) animator->SetTrigger("GoOpen");
}

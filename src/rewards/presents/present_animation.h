#pragma once
// The gift box's lid: Open fires the box's "GoOpen" trigger.

#include "core/singleton.h"

#include "platform/animation/animator.h"
#include "platform/scene/handle.h"

class PresentAnimation : public Singleton<PresentAnimation> {
public:
    void Setup() override;
    void Open();

    hearth::Handle<hearth::Animator> presentAnimator;
};

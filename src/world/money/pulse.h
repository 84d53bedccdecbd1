#pragma once
// An endless wiggle that calls for a tap: the element punches its scale while tilting and back, every couple of
// seconds, whenever it is enabled.

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class Pulse : public hearth::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    hearth::TweenHandle tweener;

private:
    hearth::Routine Beat();
    hearth::RoutineHandle beat_;
};

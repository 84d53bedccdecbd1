#pragma once
// The idle room's present: the gift box on the stage opens on the open button, and the take button hands the
// present over through the present giver.

#include "ui/screens/present/present_reveal.h"

#include "platform/scene/routine.h"

class ScreenIdlePresent : public GiftBoxReveal {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

private:
    hearth::Routine ShowRoutine();
    hearth::Routine RevealRoutine() override;
    hearth::Routine TakeRoutine() override;
};

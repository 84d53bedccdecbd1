#pragma once
// The idle room's present: the gift box on the stage opens on the open button, and the take button hands the
// present over through the present giver.

#include "ui/screens/present/present_reveal.h"

#include "platform/scene/routine.h"

class ScreenIdlePresent : public PresentReveal {
public:
    void Describe(hearth::Fields& fields) override;
    void Start() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    void GetPresent();
    void TakePresent();

    hearth::Handle<CustomButton> openPresentButton;

private:
    hearth::Routine ShowRoutine();
    hearth::Routine RevealRoutine();
    hearth::Routine TakeRoutine();
    bool resolved_ = false;
    bool revealing_ = false;  ///< The box opens once a showing.
};

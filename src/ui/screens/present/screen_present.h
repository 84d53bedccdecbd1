#pragma once
// The level's present: a gift box on the stage that opens on the open button (a free gift), after a video (a gift
// for a video), or at once with the video offered after (an item for a video). Taking or declining resolves the
// present through the present giver and releases the level's end once.

#include "ui/screens/present/present_reveal.h"

#include "platform/scene/routine.h"

class AdsMediator;

class ScreenPresent : public GiftBoxReveal {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    void SkipPresent();
    void OnAdsMediatorResult(int result);

    hearth::Handle<AdsMediator> adsMediator;
    hearth::Handle<hearth::Object> noThxButton;

private:
    hearth::Routine ShowRoutine();
    hearth::Routine RevealRoutine() override;
    hearth::Routine TakeRoutine() override;
    hearth::Routine SkipRoutine();
    void KnifePresent();
    void MechanicPresent();
    void ShowOffer();
};

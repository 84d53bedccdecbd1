#pragma once
// The level's reward item on show: it steps out onto the stage by itself, then a video offer takes it; declining
// or dismissing lets it go. Either way the level's end goes on once. The item is shown, never owned.

#include "ui/screens/present/present_reveal.h"

#include "platform/scene/routine.h"

class AdsMediator;

class ScreenRewardItem : public PresentReveal {
public:
    void Describe(hearth::Fields& fields) override;
    void Start() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    void TakePresent();
    void DismissPresent();
    void OnAdsMediatorResult(int result);

    hearth::Handle<AdsMediator> adsMediator;
    hearth::Handle<CustomButton> dismissButton;

private:
    hearth::Routine ShowRoutine();
    hearth::Routine TakeRoutine();
    std::shared_ptr<Inventory::Item> item_;
    bool resolved_ = false;
};

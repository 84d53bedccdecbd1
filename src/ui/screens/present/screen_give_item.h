#pragma once
// The shop's reveal: the item bought grows on the stage out of an empty holder, named by its own name, and the take
// button closes it.

#include "ui/screens/present/present_reveal.h"

#include "platform/scene/routine.h"

#include <functional>

class ScreenGiveItem : public PresentReveal {
public:
    void Describe(hearth::Fields& fields) override;
    void Start() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    /// The item to reveal, whose model and name the screen shows.
    void SetItem(std::shared_ptr<Inventory::Item> item);
    void TakePresent();
    void DismissPresent();

    std::shared_ptr<hearth::Template> model;
    std::shared_ptr<Inventory::Item> item;  ///< Names the reveal; none shows no name.
    std::function<void()> OnFinishedScreen;

private:
    hearth::Routine ShowRoutine();
    hearth::Routine TakeRoutine();
};

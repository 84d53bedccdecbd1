#pragma once
// Two places in the level's HUD kept for a stage's progress and rate; for now they only come and go with their
// screens.

#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/object.h"

class WidgetPhaseProgress : public hearth::Component, public IScreenElement {
public:
    void Show(bool) override { Owner().SetActive(true); }
    void Hide(bool) override { Owner().SetActive(false); }
    bool IsShowing() const override { return Owner().ActiveSelf(); }
};

class WidgetPhasesRate : public hearth::Component, public IScreenElement {
public:
    void Show(bool) override { Owner().SetActive(true); }
    void Hide(bool) override { Owner().SetActive(false); }
    bool IsShowing() const override { return Owner().ActiveSelf(); }
    void Clear() {}
};

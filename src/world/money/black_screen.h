#pragma once
// A full-screen black flash the room shows while it swaps the scene behind it: 0.5 s to black, 0.3 s black,
// 0.5 s back.

#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"

class BlackScreen : public hearth::Component, public IScreenElement {
public:
    void Awake() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    hearth::Handle<hearth::ui::Image> image;

private:
    void FadeTo(float alpha, float seconds, float delay, std::function<void()> then);
    bool showing_ = false;
};

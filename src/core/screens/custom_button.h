#pragma once
// The base of every game button: it pops in when enabled, sinks while pressed, and a click runs its action once
// (again only when reusable) and locks the UI for half a second, so that one tap never lands twice.

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"

#include <functional>

class CustomButton : public hearth::Component,
                     public hearth::ui::PointerDownHandler,
                     public hearth::ui::PointerUpHandler,
                     public hearth::ui::PointerClickHandler {
public:
    void Describe(hearth::Fields& fields) override;
    void OnPointerDown(const hearth::ui::PointerEvent& event) override;
    void OnPointerUp(const hearth::ui::PointerEvent& event) override;
    void OnPointerClick(const hearth::ui::PointerEvent& event) override;
    void Awake() override;
    void OnEnable() override;

    virtual void Active();
    virtual void Disable();
    /// What a click does beyond running OnClickAction; subclasses add to it.
    virtual void OnClick();
    /// Clickable again and popping in anew; tweens and routines on the button stop first.
    virtual void ResetState();
    /// Runs the action alone, without the click's other effects.
    void InvokeOnClickAction();

    bool IsClickable() const { return isClickable; }
    void IsClickable(bool clickable) { isClickable = clickable; }

    float scaleOnPress = 0.9f;
    bool reusable = false;
    bool notSetisClickableOnEnable = false;
    bool noShowingAnimation = false;
    std::function<void()> OnClickAction;

protected:
    void PopIn();

    hearth::Handle<hearth::ui::Image> buttonImage;
    bool isClickable = false;
    hearth::TweenHandle scaleTween_;
};

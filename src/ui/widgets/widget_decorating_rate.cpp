/*
 * Makes a new bar from the template at each Show and hands the previous one to a delayed destroy,
 * so two bars can exist side by side for kOldBarSeconds. bar_ refers only to the newest.
 */
#include "ui/widgets/widget_decorating_rate.h"

#include "platform/base/log.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(WidgetDecoratingRate);

void WidgetDecoratingRate::Describe(hearth::Fields& f) { f("barTemplate", barTemplate); }

void WidgetDecoratingRate::Show(bool immediately) {
    Owner().SetActive(true);
    if (bar_) {
        hearth::Handle<hearth::Object> old = bar_->OwnerHandle();
        hearth::tween::DelayedCall(kOldBarSeconds, [old] {
            if (old) hearth::World::Current().Destroy(old);
        }).Target(old);
    }
    // Cleared before anything can fail, so after an early return no old bar passes for the current
    // one.
    bar_ = {};
    if (!barTemplate) {
        hearth::log::Error("The decorating-rate widget has no bar template.");
        return;
    }
    hearth::Handle<hearth::Object> made = barTemplate->Instantiate(OwnerHandle());
    if (!made) return;
    bar_ = made->Get<::DecorateProgressBar>();
    if (!bar_) {
        hearth::log::Error("The decorating-rate bar template holds no DecorateProgressBar.");
        // Without the component nothing here would refer to the object again, so it goes at once.
        hearth::World::Current().Destroy(made);
        return;
    }
    bar_->Show(immediately);
}

void WidgetDecoratingRate::Hide(bool immediately) {
    if (bar_) bar_->Hide(immediately);
}

bool WidgetDecoratingRate::IsShowing() const { return Owner().ActiveSelf() && bar_ && bar_->Owner().ActiveSelf(); }

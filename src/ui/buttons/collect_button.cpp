#include "ui/buttons/collect_button.h"

#include "ui/buttons/reward_button.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

HEARTH_COMPONENT(CollectButton);

void CollectButton::Describe(hearth::Fields& f) {
    CustomButton::Describe(f);
    f("moneyCount", moneyCount);
}

void CollectButton::SetMoneyCount(float count) {
    // Out of an int's range (or not a number) the count saturates rather than wrapping.
    double whole = std::trunc(static_cast<double>(count));
    long long shown = 0;
    if (std::isnan(whole))
        shown = 0;
    else if (whole >= std::numeric_limits<int>::max())
        shown = std::numeric_limits<int>::max();
    else if (whole <= std::numeric_limits<int>::min())
        shown = std::numeric_limits<int>::min();
    else
        shown = static_cast<long long>(whole);
    if (hearth::ui::Label* label = moneyCount.Get()) label->SetText(fmt::format("+{}", shown));
}

void CollectButton::Show() {
    hearth::tween::Kill(hearth::TweenTarget(&Owner()));  // a hide on its way must not switch it off after this
    Owner().SetLocalScale(1.f);
    _isInteractible = true;
    Owner().SetActive(true);
    StopRoutine(pulse_);
    pulse_ = StartRoutine(PulseLoop(OwnerHandle()));
}

void CollectButton::Hide() {
    StopRoutine(pulse_);
    hearth::Handle<hearth::Object> self = OwnerHandle();
    Owner().Scale(0.f, 0.4f).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

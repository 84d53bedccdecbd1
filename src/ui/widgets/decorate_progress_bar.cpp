/*
 * Eases two bar images toward the targets stored by SetGreenFill and SetBlueFill, and answers each
 * threshold with a punch and a fade. Update judges the fill the image shows, not the target, so a
 * smile waits until the bar has visibly arrived. level_ makes the thresholds fire in order and
 * once each, since nothing here lowers it. Show and Hide animate the scale of one object and
 * switch the owner on or off, each first killing the tween the other may have left running.
 */
#include "ui/widgets/decorate_progress_bar.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_tweens.h"

#include <algorithm>

HEARTH_COMPONENT(DecorateProgressBar);

void DecorateProgressBar::Describe(hearth::Fields& f) {
    f("greenFillImage", greenFillImage);
    f("blueFillImage", blueFillImage);
    f("defaultSmile", defaultSmile);
    f("happySmile", happySmile);
    f("specialSmile", specialSmile);
    f("defaultSmileDamper", defaultSmileDamper);
    f("happySmileDamper", happySmileDamper);
    f("specialSmileDamper", specialSmileDamper);
    f("finalSmile", finalSmile);
    f("parentTransform", parentTransform);
}

// With parentTransform set, its object is the one that grows and shrinks, while Show and Hide
// still switch the owner itself.
hearth::Object& DecorateProgressBar::Scaled() { return parentTransform ? parentTransform->Owner() : Owner(); }

void DecorateProgressBar::Update() {
    // A share of the remaining gap, capped at 1 so that a long frame lands on the target instead
    // of overshooting. At 0.02 s the step is 0.1 and a gap of 0.5 closes by 0.05; from 0.2 s up it
    // closes whole.
    const float step = std::min(1.f, 5.f * hearth::World::Current().Delta());
    hearth::ui::Image* green = greenFillImage.Get();
    hearth::ui::Image* blue = blueFillImage.Get();
    if (green) green->fillAmount += (greenFillAmount - green->fillAmount) * step;
    if (blue) blue->fillAmount += (blueFillAmount - blue->fillAmount) * step;

    const float greenFill = green ? green->fillAmount : 0.f;
    const float blueFill = blue ? blue->fillAmount : 0.f;
    if (greenFill >= kFirstSmile && level_ == 0) {
        level_ = 1;
        Reach(defaultSmile.Get(), defaultSmileDamper.Get(), 0.4f, 0.2f);
    } else if (greenFill >= kSecondSmile && level_ == 1) {
        level_ = 2;
        Reach(happySmile.Get(), happySmileDamper.Get(), 0.4f, 0.2f);
        // The smile fires at about 0.657, so the green bar is then steered to exactly two thirds,
        // up or down, until SetGreenFill sets another target.
        greenFillAmount = 2.f / 3.f;
    } else if (blueFill >= kSpecialSmile && level_ == 2) {
        level_ = 3;
        Reach(specialSmile.Get(), specialSmileDamper.Get(), 0.8f, 0.4f);
        if (finalSmile) finalSmile->SetActive(true);
    }
    // The blue bar grows only over a full green one.
    if (blue && (green ? green->fillAmount : 0.f) < kSecondSmile) blue->fillAmount = 0.f;
}

void DecorateProgressBar::Reach(hearth::ui::RectTransform* smile, hearth::ui::Image* damper, float punchSeconds,
                                float fadeSeconds) {
    if (smile) smile->Owner().PunchScale(hearth::Vec3(0.4f), punchSeconds, 10, 1.f);
    if (damper) hearth::ui::FadeAlpha(*damper, 0.f, fadeSeconds);
}

void DecorateProgressBar::Show(bool immediately) {
    hearth::Object& scaled = Scaled();
    // A shrink left over from Hide would switch the owner off when it completes, even after this
    // call.
    hearth::tween::Kill(hearth::TweenTarget(&scaled));
    if (immediately) {
        scaled.SetLocalScale(1.f);
        Owner().SetActive(true);
        return;
    }
    // Zeroed before the owner is switched on, so the bar is not seen at its old size first.
    scaled.SetLocalScale(0.f);
    Owner().SetActive(true);
    scaled.Scale(1.f, 0.2f);
}

void DecorateProgressBar::Hide(bool immediately) {
    hearth::Object& scaled = Scaled();
    hearth::tween::Kill(hearth::TweenTarget(&scaled));
    if (immediately) {
        Owner().SetActive(false);
        return;
    }
    // The callback runs 0.2 s later, so it holds a handle and tests it in case the object has
    // gone.
    hearth::Handle<hearth::Object> self = OwnerHandle();
    scaled.Scale(0.f, 0.2f).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void DecorateProgressBar::SetGreenFill(float amount, bool immediately) {
    greenFillAmount = amount;
    if (immediately && greenFillImage) greenFillImage->fillAmount = amount;
}

void DecorateProgressBar::SetBlueFill(float amount, bool immediately) {
    blueFillAmount = amount;
    if (immediately && blueFillImage) blueFillImage->fillAmount = amount;
}

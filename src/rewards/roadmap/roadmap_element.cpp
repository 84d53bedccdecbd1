/*
 * Dresses one roadmap sheet for its kind and, for a bonus sheet, runs the routines that make it
 * shine. SetOrder first undoes what the previous call left running or visible, then picks the
 * sprites and starts new routines, so the same element can be laid again and again. The routines
 * loop until their target is gone, which is why their handles are kept for the next call to stop
 * them.
 */
#include "rewards/roadmap/roadmap_element.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

HEARTH_COMPONENT(RoadmapElement);

void RoadmapElement::Describe(hearth::Fields& f) {
    f("orderSheetImage", orderSheetImage);
    f("orderIconImage", orderIconImage);
    f("sheetEntroptionImage", sheetEntroptionImage);
    f("flare", flare);
    f("light", light);
    f("defaultSheetSprite", defaultSheetSprite);
    f("giftSheetSprite", giftSheetSprite);
    f("plateGiftSheetSprite", plateGiftSheetSprite);
    f("bonusSheetSprite", bonusSheetSprite);
    f("giftSheetEntroptionSprite", giftSheetEntroptionSprite);
    f("defaultIconSprite", defaultIconSprite);
    f("passedIconSprite", passedIconSprite);
    f("giftIconSprite", giftIconSprite);
    f("bonusIconSprite", bonusIconSprite);
    f("fx", fx);
}

void RoadmapElement::SetOrder(SheetType sheetType, std::shared_ptr<hearth::ui::Sprite> bonusSprite, SheetColor color) {
    // A sheet laid again (the roadmap is rebuilt at every showing) drops the shine of what it showed before.
    StopRoutine(flare_);
    StopRoutine(lightRotation_);
    StopRoutine(lightPulse_);
    if (sheetEntroptionImage) sheetEntroptionImage->Owner().SetActive(false);
    if (flare) {
        // The sweep is a tween on the flare's object, separate from the routine that awaits it, so
        // it is killed as well.
        hearth::tween::Kill(hearth::TweenTarget(&flare->Owner()));
        flare->Owner().SetActive(false);
    }
    if (light) {
        hearth::tween::Kill(hearth::TweenTarget(&light->Owner()));
        light->Owner().SetActive(false);
    }
    // WidgetRoadmap fills this icon up from 0 when a level is passed; a hiding can cut that short,
    // so a relaid sheet starts full.
    if (orderIconImage) orderIconImage->fillAmount = 1.f;
    if (fx) {
        hearth::tween::Kill(hearth::TweenTarget(fx));
        hearth::Color faded = fx->color;
        faded.a = 0.f;
        fx->color = faded;
    }
    auto sheet = [this](const std::shared_ptr<hearth::ui::Sprite>& sprite) {
        if (orderSheetImage) orderSheetImage->sprite = sprite;
    };
    auto icon = [this](const std::shared_ptr<hearth::ui::Sprite>& sprite) {
        if (orderIconImage) orderIconImage->sprite = sprite;
    };
    switch (sheetType) {
        case SheetType::DEFAULT:
            sheet(defaultSheetSprite);
            icon(defaultIconSprite);
            break;
        case SheetType::PASSED:
            sheet(defaultSheetSprite);
            icon(passedIconSprite);
            break;
        case SheetType::GIFT:
            // A blue gift goes without the entroption image, which was switched off above; the
            // other branch alone turns it back on.
            if (color == SheetColor::Blue) {
                sheet(plateGiftSheetSprite);
            } else {
                sheet(giftSheetSprite);
                if (sheetEntroptionImage) {
                    sheetEntroptionImage->sprite = giftSheetEntroptionSprite;
                    sheetEntroptionImage->Owner().SetActive(true);
                }
            }
            // The level's own sprite wins over the general gift icon. No other sheet type reads
            // bonusSprite.
            icon(bonusSprite ? bonusSprite : giftIconSprite);
            break;
        case SheetType::BONUS:
            sheet(bonusSheetSprite);
            icon(bonusIconSprite);
            if (flare) flare_ = StartRoutine(Flare());
            if (light) {
                lightRotation_ = StartRoutine(LightRotation());
                lightPulse_ = StartRoutine(LightPulse());
            }
            break;
    }
}

// Sweeps x to 200 in half a second, snaps back to 0 and rests two seconds, so a round takes about
// 2.5 seconds. The first sweep starts from wherever the flare stands, which may be mid-way if an
// earlier one was killed.
hearth::Routine RoadmapElement::Flare() {
    flare->Owner().SetActive(true);
    for (;;) {
        if (!flare) co_return;
        hearth::Handle<hearth::ui::RectTransform> rect = flare;
        co_await hearth::tween::To<float>(
            hearth::TweenTarget(&flare->Owner()), [rect] { return rect ? rect->AnchoredPosition().x : 0.f; },
            [rect](const float& x) {
                if (rect) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
            },
            200.f, 0.5f)
            .Ease(hearth::Easing::Linear);
        if (!flare) co_return;
        flare->SetAnchoredPosition({0.f, flare->AnchoredPosition().y});
        co_await hearth::WaitRealtime(2.f);
    }
}

hearth::Routine RoadmapElement::LightRotation() {
    light->Owner().SetActive(true);
    for (;;) {
        if (!light) co_return;
        // Scaling by the frame's time keeps the speed independent of the frame rate: a frame of
        // 0.05 s turns the light by -3.
        light->Owner().Rotate({0.f, 0.f, -60.f * hearth::time::Delta()});
        co_await hearth::NextFrame();
    }
}

// Relies on LightRotation to switch the light on. The light is checked again after each 0.8 s
// wait, as it may be gone by then.
hearth::Routine RoadmapElement::LightPulse() {
    for (;;) {
        if (!light) co_return;
        co_await light->Owner().Scale(1.f, 0.8f).Ease(hearth::Easing::Flash);
        if (!light) co_return;
        co_await light->Owner().Scale(0.9f, 0.8f).Ease(hearth::Easing::Flash);
    }
}

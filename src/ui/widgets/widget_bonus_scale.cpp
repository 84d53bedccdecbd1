/*
 * Swings an angle between the first field's start and endAngle while active, turns the pointer to
 * it and reads the multiplier off the same angle. Launch takes the start of the swing from the
 * fields, so they must be filled before it; Show and Hide only switch and scale the object and
 * leave isActive alone.
 */
#include "ui/widgets/widget_bonus_scale.h"

#include "platform/math/math.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(WidgetBonusScale);

void WidgetBonusScale::Describe(hearth::Fields& f) {
    f("speed", speed);
    f("fields", fields);
    f("endAngle", endAngle);
    f("pointerRT", pointerRT);
}

void WidgetBonusScale::Update() {
    if (!isActive) return;
    // The bound is tested before the step, so the angle can pass an end by one frame's step before
    // it turns.
    if (currentAngle > endAngle)
        direction = -1;
    else if (currentAngle < startAngle)
        direction = 1;
    if (hearth::ui::RectTransform* pointer = pointerRT.Get())
        pointer->Owner().SetLocalRotation(hearth::Euler({0.f, 0.f, -currentAngle}));
    currentAngle += speed * static_cast<float>(direction) * hearth::World::Current().Delta();
}

void WidgetBonusScale::Show(bool immediately) {
    hearth::tween::Kill(hearth::TweenTarget(&Owner()));  // a hide on its way must not switch it off after this
    Owner().SetActive(true);
    if (immediately)
        Owner().SetLocalScale(1.f);
    else
        Owner().Scale(1.f, 0.3f);
}

void WidgetBonusScale::Hide(bool immediately) {
    hearth::tween::Kill(hearth::TweenTarget(&Owner()));
    if (immediately) {
        Owner().SetActive(false);
        return;
    }
    hearth::Handle<hearth::Object> self = OwnerHandle();
    Owner().Scale(0.f, 0.3f).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void WidgetBonusScale::Launch() {
    isActive = true;
    startAngle = currentAngle = fields.empty() ? 0.f : fields.front().startFieldAngle;
}

void WidgetBonusScale::Stop() { isActive = false; }

// With starts 0, 30, 60 and values 2, 3, 5, an angle of 45 answers 3; 70 or -1 matches no span and
// answers 5.
int WidgetBonusScale::GetCurrentFieldValue() const {
    if (fields.empty()) return 1;
    int value = fields.back().fieldValue;
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        if (fields[i].startFieldAngle <= currentAngle && currentAngle < fields[i + 1].startFieldAngle)
            value = fields[i].fieldValue;
    return value;
}

/*
 * Shows the current level's order icon in a cloud placed over the queue's head customer. Show sets
 * the icon, scales the cloud to zero and starts PopUp; an animated Hide starts Shrink, which ends
 * in SwitchOff. Both routines share motion_ and the cloud's scale, so each call stops the running
 * routine first, and LateUpdate keeps the cloud in place meanwhile.
 */
#include "ui/widgets/widget_order.h"

#include "world/customers/person.h"
#include "world/customers/persons_queue.h"

#include "core/camera/eye.h"
#include "core/conductors/level/game_cycle.h"
#include "core/conductors/level/runtime.h"

#include "platform/motion/easing.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(WidgetOrder);

void WidgetOrder::Describe(hearth::Fields& f) {
    f("defaultIcons", defaultIcons);
    f("orderCloud", orderCloud);
    f("orderImage", orderImage);
    f("neededOrderIngredientParent", neededOrderIngredientParent);
    f("wrongOrderIngredientParent", wrongOrderIngredientParent);
    f("orderIngredientParent", orderIngredientParent);
    f("bubbleOffset", bubbleOffset);
    f("_startLevelButton", _startLevelButton);
    f("characterHeadBone", characterHeadBone);
    f("neededIngredientTemplate", neededIngredientTemplate);
    f("wrongIngredientTemplate", wrongIngredientTemplate);
}

hearth::Object* WidgetOrder::Cloud() const { return orderCloud ? &orderCloud->Owner() : nullptr; }

std::shared_ptr<UIElements::OrderIcon> WidgetOrder::OrderIconFor(const LevelData* level) const {
    if (!level) return nullptr;
    if (level->OrderIcon()) return level->OrderIcon();
    for (const Order& row : defaultIcons)
        if (row.orderType == level->OrderType()) return row.icon;
    return nullptr;
}

void WidgetOrder::SetOrderIcon() {
    hearth::ui::Image* image = orderImage.Get();
    if (!image) return;
    std::shared_ptr<LevelData> level = Runtime::Instance().CurrentLevelData();
    std::shared_ptr<UIElements::OrderIcon> icon = OrderIconFor(level.get());
    // Without an icon the image keeps the picture it had.
    if (!icon || !icon->iconSprite) return;
    image->sprite = icon->iconSprite;
    image->SetNativeSize();
}

void WidgetOrder::Show(bool) {
    StopRoutine(motion_);
    leaving_ = false;
    SetOrderIcon();
    Owner().SetActive(true);
    if (hearth::Object* cloud = Cloud()) {
        // The cloud's own tweens are killed besides the routine, so none can change the zero scale
        // set next.
        hearth::tween::Kill(cloud);
        cloud->SetLocalScale(0.f);
    }
    // Placed at once, so the bubble does not wait at its old spot for the first LateUpdate.
    FollowHead();
    if (Owner().ActiveInHierarchy()) motion_ = StartRoutine(PopUp());
}

hearth::Routine WidgetOrder::PopUp() {
    co_await hearth::Wait(0.5f);
    if (hearth::Object* cloud = Cloud()) co_await cloud->Scale(1.2f, 0.2f).Ease(hearth::Easing::Flash);
    // The cloud is looked up again after each wait, as it may have gone in the meantime.
    if (hearth::Object* cloud = Cloud()) co_await cloud->Scale(1.f, 0.07f).Ease(hearth::Easing::Flash);
}

void WidgetOrder::Hide(bool immediately) {
    StopRoutine(motion_);
    if (hearth::Object* cloud = Cloud()) hearth::tween::Kill(cloud);
    // No shrink can be played without a cloud or under an inactive parent, so these cases switch
    // off directly, as an immediate hide does.
    if (immediately || !Owner().ActiveInHierarchy() || !Cloud()) {
        SwitchOff();
        return;
    }
    // From here IsShowing answers false, though the object stays active until the shrink ends.
    leaving_ = true;
    motion_ = StartRoutine(Shrink());
}

hearth::Routine WidgetOrder::Shrink() {
    if (hearth::Object* cloud = Cloud()) co_await cloud->Scale(1.2f, 0.05f).Ease(hearth::Easing::OutCubic);
    if (hearth::Object* cloud = Cloud()) co_await cloud->Scale(0.f, 0.1f).Ease(hearth::Easing::InCubic);
    SwitchOff();
}

void WidgetOrder::SwitchOff() {
    leaving_ = false;
    Owner().SetActive(false);
    // A null container is skipped; the containers themselves stay and only their children go.
    for (const hearth::Handle<hearth::Object>& container :
         {neededOrderIngredientParent, wrongOrderIngredientParent, orderIngredientParent}) {
        if (!container) continue;
        for (const hearth::Handle<hearth::Object>& child : container->Children())
            if (child) hearth::World::Current().Destroy(child);
    }
}

void WidgetOrder::LateUpdate() { FollowHead(); }

void WidgetOrder::FollowHead() {
    // A customer who ate walks away and goes; the bubble belongs over whoever waits at the head now.
    if (PersonsQueue* queue = GameCycle::Instance().ActivePersonsQueue())
        if (Person* head = queue->FirstPersonInQueue())
            if (hearth::Object* anchor = head->OrderBubbleAnchor()) characterHeadBone = anchor;
    // With no queue, head or head anchor the last anchor is kept, so the bubble stays over it as
    // long as it exists.
    hearth::Object* anchor = characterHeadBone.Get();
    hearth::ui::RectTransform* cloud = orderCloud.Get();
    if (anchor && cloud) Eye::Instance().PlaceOver(*cloud, anchor->Position() + bubbleOffset);
}

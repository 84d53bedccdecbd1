/*
 * Fills one result row with its stage icon and its smile, and leaves an image that isn't wired up
 * alone.
 */
#include "ui/screens/order_result/order_result_item.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(OrderResultItem);

void OrderResultItem::Describe(hearth::Fields& f) {
    f("_orderPhaseImage", _orderPhaseImage);
    f("_smilePhaseImage", _smilePhaseImage);
}

void OrderResultItem::InitializePhaseSprite(const std::shared_ptr<hearth::ui::Sprite>& sprite) {
    hearth::ui::Image* image = _orderPhaseImage.Get();
    if (!image) return;
    image->sprite = sprite;
    // A real sprite also switches the object back on after an earlier null.
    image->Owner().SetActive(sprite != nullptr);
}

void OrderResultItem::UpdateSmileSprite(const std::shared_ptr<hearth::ui::Sprite>& sprite) {
    if (hearth::ui::Image* image = _smilePhaseImage.Get()) image->sprite = sprite;
}

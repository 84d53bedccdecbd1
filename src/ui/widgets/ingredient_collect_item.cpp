/*
 * Shows the progress of one ingredient through a fill image, its parent frame and a tick.
 * RegisterItem resets the item for a new ingredient, and each later progress update jumps, checks
 * for completion and then stores the fill.
 */
#include "ui/widgets/ingredient_collect_item.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(IngredientCollectItem);

namespace {
constexpr float kTurnSeconds = 0.2f;
}

void IngredientCollectItem::Describe(hearth::Fields& f) {
    f("_ingredientType", _ingredientType);
    f("_progressFill", _progressFill);
    f("_ingredientImage", _ingredientImage);
    f("_crossImage", _crossImage);
    f("okImage", okImage);
}

hearth::Object* IngredientCollectItem::FillFrame() const {
    if (!_progressFill) return nullptr;
    return _progressFill->Owner().Parent().Get();
}

void IngredientCollectItem::RegisterItem(IngredientTypes ingredientType,
                                         std::shared_ptr<hearth::ui::Sprite> ingredientSprite, bool isBad) {
    _ingredientType = ingredientType;
    _isBad = isBad;
    _isCompleted = false;
    if (okImage) okImage->Owner().Scale(0.f, kTurnSeconds);
    hearth::Object* frame = FillFrame();
    // Completion shrinks the frame to 0, so a reused item needs its scale back.
    if (frame) frame->SetLocalScale(1.f);
    if (_crossImage) _crossImage->Owner().SetActive(isBad);
    if (_progressFill) _progressFill->fillAmount = isBad ? 1.f : 0.f;
    if (frame) frame->SetActive(!isBad);
    if (_ingredientImage) _ingredientImage->sprite = std::move(ingredientSprite);
}

void IngredientCollectItem::ProgressFillAmount(float amount) {
    Punch();
    // A bad item is registered with a fill of 1, so going on would complete it and show the tick.
    if (_isBad) return;
    // Reads the fill stored by the previous call: with updates 0.5, 1, 1 the second stores 1 and
    // the third completes.
    if (ProgressFillAmount() >= 1.f && !_isCompleted) {
        _isCompleted = true;
        if (hearth::Object* frame = FillFrame()) frame->Scale(0.f, kTurnSeconds);
        if (okImage) okImage->Owner().Scale(1.f, kTurnSeconds);
    }
    if (_progressFill) _progressFill->fillAmount = amount;
}

void IngredientCollectItem::Punch() {
    if (punch_.IsActive()) return;
    punch_ = Owner().PunchScale(hearth::Vec3(0.2f), 0.2f, 10, 1.f);
}

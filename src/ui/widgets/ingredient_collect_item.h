#pragma once
// One ingredient of the order in the collect widget: a good one fills a ring as it is collected and, once full, gives
// way to a tick; a bad one shows a cross and only jumps when it is hit.

#include "core/items/ingredient_types.h"

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"

#include <memory>

class IngredientCollectItem : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    void RegisterItem(IngredientTypes ingredientType, std::shared_ptr<hearth::ui::Sprite> ingredientSprite, bool isBad);
    /// A bad item only jumps. A good one jumps and takes the new fill; the update after the one that filled it
    /// completes it (once), so a full ring is seen before the tick.
    void ProgressFillAmount(float amount);
    float ProgressFillAmount() const { return _progressFill ? _progressFill->fillAmount : 0.f; }
    void UpdateBadDisplay() { Punch(); }

    bool IsBad() const { return _isBad; }
    bool IsCompleted() const { return _isCompleted; }
    IngredientTypes IngredientType() const { return _ingredientType; }

    hearth::Handle<hearth::ui::Image> _progressFill;  ///< Its parent is the ring's frame.
    hearth::Handle<hearth::ui::Image> _ingredientImage;
    hearth::Handle<hearth::ui::Image> _crossImage;
    hearth::Handle<hearth::ui::RectTransform> okImage;  ///< The tick of a completed ingredient.

private:
    /// Unless a jump is playing.
    void Punch();
    hearth::Object* FillFrame() const;

    IngredientTypes _ingredientType = IngredientTypes::None;
    bool _isCompleted = false;
    bool _isBad = false;
    hearth::TweenHandle punch_;
};

/*
 * Declares a component that is laid by one call, SetOrder, which picks among the sprites described
 * here and, for a bonus sheet, starts the private routines. The image getters give null when their
 * handle is empty, so callers have to test the result.
 */
#pragma once
// One order sheet of the roadmap: a plain, passed, gift or bonus sheet with its icon; a bonus sheet shines with a
// sweeping flare and a turning, pulsing light.

#include "platform/base/enum_names.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"

#include <memory>

class RoadmapElement : public hearth::Component {
public:
    enum class SheetType { DEFAULT = 0, PASSED = 1, GIFT = 2, BONUS = 3 };
    // Matters for gift sheets alone: Blue selects the plate sheet, Pink the usual gift sheet.
    enum class SheetColor { Pink = 0, Blue = 1 };

    void Describe(hearth::Fields& fields) override;

    // bonusSprite may be null; a gift sheet then falls back to giftIconSprite.
    void SetOrder(SheetType sheetType, std::shared_ptr<hearth::ui::Sprite> bonusSprite, SheetColor color);
    hearth::ui::Image* GetIconImage() const { return orderIconImage.Get(); }
    hearth::ui::Image* FX() const { return fx.Get(); }

    hearth::Handle<hearth::ui::Image> orderSheetImage;
    hearth::Handle<hearth::ui::Image> orderIconImage;
    hearth::Handle<hearth::ui::Image> sheetEntroptionImage;
    hearth::Handle<hearth::ui::RectTransform> flare;
    hearth::Handle<hearth::ui::RectTransform> light;
    std::shared_ptr<hearth::ui::Sprite> defaultSheetSprite, giftSheetSprite, plateGiftSheetSprite, bonusSheetSprite;
    std::shared_ptr<hearth::ui::Sprite> giftSheetEntroptionSprite;
    std::shared_ptr<hearth::ui::Sprite> defaultIconSprite, passedIconSprite, giftIconSprite, bonusIconSprite;
    hearth::Handle<hearth::ui::Image> fx;

private:
    hearth::Routine Flare();
    hearth::Routine LightRotation();
    hearth::Routine LightPulse();

    // Held so that SetOrder can stop the shine before it lays the sheet again.
    hearth::RoutineHandle flare_, lightRotation_, lightPulse_;
};

HEARTH_ENUM_NAMES(RoadmapElement::SheetType, DEFAULT, PASSED, GIFT, BONUS);
HEARTH_ENUM_NAMES(RoadmapElement::SheetColor, Pink, Blue);

#pragma once
// A pointer that swings back and forth over a scale of fields, each with a whole-number multiplier: the field under
// the pointer is the live multiplier of an offer's money. It swings on game time, so it stands still while the game
// is paused.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/rect_transform.h"

#include <vector>

class WidgetBonusScale : public hearth::Component {
public:
    struct ScaleField {
        float startFieldAngle = 0.f;  ///< Degrees: where the field begins.
        int fieldValue = 1;           ///< Its multiplier.
        void Describe(hearth::Fields& f) {
            f("startFieldAngle", startFieldAngle);
            f("fieldValue", fieldValue);
        }
    };

    void Describe(hearth::Fields& fields) override;
    void Update() override;

    /// Switches the scale on; at once, or growing to full size in 0.3 s.
    void Show(bool immediately);
    /// Switches it off; at once, or after shrinking away in 0.3 s.
    void Hide(bool immediately);
    /// Starts the swing again from the first field.
    void Launch();
    /// Holds the pointer where it is; its field stays readable.
    void Stop();
    /// The multiplier of the field under the pointer; past either end, the last field's. A scale with no fields
    /// answers 1.
    int GetCurrentFieldValue() const;

    float speed = 5.f;               ///< Degrees a second of game time.
    std::vector<ScaleField> fields;  ///< In ascending order of start angle.
    float endAngle = 0.f;
    hearth::Handle<hearth::ui::RectTransform> pointerRT;
    bool isActive = false;
    float startAngle = 0.f;
    float currentAngle = 0.f;
    int direction = 1;
};

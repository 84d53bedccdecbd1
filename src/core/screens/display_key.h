#pragma once
// A screen that can host the key widget: where the widget stands, the tint of its closed keys, and the widget it
// holds while one is placed there.

#include "platform/math/types.h"
#include "platform/scene/handle.h"
#include "platform/ui/rect_transform.h"

class WidgetKeyProgress;

class IDisplayKey {
public:
    virtual ~IDisplayKey() = default;
    virtual hearth::Color ClosedKeyColor() const = 0;
    virtual void ClosedKeyColor(hearth::Color color) = 0;
    virtual hearth::Handle<::WidgetKeyProgress> WidgetKeyProgress() const = 0;
    virtual void WidgetKeyProgress(hearth::Handle<::WidgetKeyProgress> widget) = 0;
    virtual hearth::ui::RectTransform* KeysTargetTransform() const = 0;
    virtual void KeysTargetTransform(hearth::ui::RectTransform* rect) = 0;
    /// Sends away the widget this screen holds, if any.
    void DeactivateDisplayKey();
};

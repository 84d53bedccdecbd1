#pragma once
// The coin that rises over an earning guest and fades; it follows the guest while it lives.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace IdleRoom {

class Money : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

    /// Keeps the count; the sign shows the coin alone.
    void SetMoneyCount(float count);
    void Activate(hearth::Handle<hearth::Object> target);
    void FollowTarget();

    hearth::Handle<hearth::ui::Label> text;
    hearth::Handle<hearth::ui::Image> moneyImage;
    hearth::Handle<hearth::ui::RectTransform> rect;
    hearth::Handle<hearth::ui::CanvasGroup> canvasGroup;
    float moneyCount = 100.f;
    float addingTime = 1.f;  ///< Not read.
    bool activated = false;
    hearth::Handle<hearth::Object> target;
    /// How far over its guest the sign stands, in world units: the room's scale says how high a guest's head is.
    float heightOverTarget = 30.f;
};

}  // namespace IdleRoom

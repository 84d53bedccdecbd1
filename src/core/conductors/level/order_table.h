#pragma once
// The table where the customer of a level waits for the order: where the queue stands, the view the camera takes and
// the tip jar.

#include "rewards/tea_bank/tea_bank.h"

#include "platform/graphics/scene_camera.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

class OrderTable : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    hearth::Vec3 GetOrderAnchor() const;
    /// A switched-off camera marking the view of the table.
    hearth::SceneCamera* GetEyeAnchor() const { return eyeAnchor.Get(); }

    hearth::Handle<hearth::Object> orderAnchor;
    hearth::Handle<hearth::SceneCamera> eyeAnchor;
    /// The table's tip jar, or none.
    hearth::Handle<TeaBank> teaBank;
};

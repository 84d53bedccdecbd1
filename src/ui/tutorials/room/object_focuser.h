#pragma once
// The room's spotlight: it dims every mesh of the room and every UI graphic of the scene to a share of its colour,
// except one focus object, which it brings back and pulses.

#include "platform/graphics/mesh_renderer.h"
#include "platform/math/types.h"
#include "platform/motion/curve.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"

#include <functional>
#include <vector>

class ObjectFocuser : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    void SetupObjects();
    void FocusOnItem(hearth::Object* focusObject, hearth::ui::Image* additionalObject, bool immediatly,
                     std::function<void()> OnHideObjects, bool extraPulse);
    void ResetAllObjects(bool immediatly);
    float HideDuration() const { return _hideDuration; }

    float _hideItemsMultip = 0.3f;
    float _hideDuration = 2.f;
    float _showDuration = 0.5f;
    hearth::Curve _hideCurve;
};

#pragma once
// The room's spotlight: it dims every mesh of the room and every UI graphic of the scene to a share of its colour,
// except one focus object, which it brings back and pulses. Each material slot of a mesh keeps its own colour, and a
// graphic destroyed since the colours were taken is passed over.

#include "platform/graphics/mesh_renderer.h"
#include "platform/math/types.h"
#include "platform/motion/curve.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/screen/world_label.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"

#include <functional>
#include <vector>

class ObjectFocuser : public hearth::Component {
public:
    /// The colours of a renderer, one per material slot (an empty slot keeps transparent black and is not written).
    using SlotColors = std::vector<hearth::Color>;

    void Describe(hearth::Fields& fields) override;

    /// Takes the graphics to dim and remembers their colours: as they are now, but while the room is dimmed or a
    /// fade runs, those already remembered keep their undimmed colours.
    void SetupObjects();
    /// Leaves the graphics under this object out of the dimming (a tutorial's own panels and finger).
    void Exclude(const hearth::Object& subtree);
    void FocusOnItem(hearth::Object* focusObject, hearth::ui::Image* additionalObject, bool immediatly,
                     std::function<void()> OnHideObjects, bool extraPulse);
    void ResetAllObjects(bool immediatly);
    float HideDuration() const { return _hideDuration; }
    hearth::Object* FocusedObject() const { return _focusedObject.Get(); }
    bool IsPulsing() const { return static_cast<bool>(pulse_); }

    /// A renderer's slot colours as drawn now: its slot's own value, else its shared value, else the material's.
    static SlotColors CurrentColors(const hearth::MeshRenderer& renderer);
    /// Writes one colour per slot; empty slots are left alone.
    static void WriteColors(hearth::MeshRenderer& renderer, const SlotColors& colors);

    float _hideItemsMultip = 0.3f;
    float _hideDuration = 2.f;
    float _showDuration = 0.5f;
    hearth::Curve _hideCurve;

    // The remembered sets, each with its colours (run time).
    std::vector<hearth::Handle<hearth::MeshRenderer>> _allObjectsMeshs;
    std::vector<SlotColors> _allObjectsDefaultColors;
    std::vector<hearth::Handle<hearth::SkinnedMeshRenderer>> _allSkinedMeshs;
    std::vector<SlotColors> _allSkinedDefaultColors;
    std::vector<hearth::Handle<hearth::ui::Label>> texts2;  ///< The UI labels.
    std::vector<hearth::Color> _texts2Colors;
    std::vector<hearth::Handle<hearth::WorldLabel>> texts;  ///< The labels in the room's world.
    std::vector<hearth::Color> _textsColors;
    std::vector<hearth::Handle<hearth::ui::Image>> images;
    std::vector<hearth::Color> _imagesColors;
    std::vector<hearth::Handle<hearth::ui::RawImage>> rImages;
    std::vector<hearth::Color> _rImagesColors;

    // The focus (run time): its meshes, or its UI graphics, with their colours.
    hearth::Handle<hearth::Object> _focusedObject;
    std::vector<hearth::Handle<hearth::MeshRenderer>> _focusMeshRenderers;
    std::vector<SlotColors> _defaultFocusObjectColor;
    std::vector<hearth::Handle<hearth::ui::Image>> _focusImages;
    std::vector<hearth::Color> _defaultFocusImageColor;
    std::vector<hearth::Handle<hearth::ui::RawImage>> _focusRawImages;
    std::vector<hearth::Color> _defaultFocusRawImageColor;
    std::vector<hearth::Handle<hearth::ui::Label>> _focusLabels;
    std::vector<hearth::Color> _defaultFocusLabelColor;
    hearth::Handle<hearth::ui::Image> _additionalFocusObject;
    hearth::TweenHandle tweener;  ///< The pulse's current punch.

private:
    /// Every remembered graphic blended from its colour now toward its remembered colour times `share`, by `t`.
    void BlendAll(float share, float t);
    void BlendFocus(float t);
    void StopPulse();
    void StartPulse();
    void StopTweens();
    hearth::Routine Pulse();

    hearth::RoutineHandle pulse_;
    hearth::TweenHandle dimming_, showing_, resetting_;
    bool dimmed_ = false;  ///< From a focus until every colour is back.
};

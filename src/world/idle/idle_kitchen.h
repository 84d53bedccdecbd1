#pragma once
// The room's kitchen: its items stay hidden until the kitchen is unlocked, and the sign before it counts down the
// upgrades still needed, then shows the kitchen off with the camera when it opens.

#include "world/idle/room_item.h"

#include "core/screens/localization_text.h"

#include "platform/graphics/scene_camera.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <functional>
#include <vector>

class IdleKitchen : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    /// Hides every item while the kitchen is not owned.
    void Awake() override;

    void DeactivateItems();
    void ActivateItems();

    std::vector<hearth::Handle<RoomItem>> _items;
};

class KitchenUnlockDisplay : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    void UpdateInformation(int steps);
    void HideBlockPanel();
    /// The camera visits the sign, its effects play, and the camera comes back; then the action runs.
    void FocusHide(std::function<void()> action);

    hearth::Handle<hearth::Object> _hidePanel;
    std::vector<hearth::Handle<hearth::ParticleEffect>> fx;
    hearth::Handle<LocalizationText> _infoText;
    hearth::Handle<hearth::SceneCamera> _eye;

private:
    hearth::Routine Focusing(std::function<void()> action);
};

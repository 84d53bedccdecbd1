#pragma once
// The stash of finished roll pieces: each roll the gate keeps lands in the next slot, filled from the right; when the
// rolls are cut, the pieces fly back from their slots onto the rolls on screen and fade there.

#include "core/screens/screen_element.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <memory>
#include <vector>

class WidgetSushiStash : public hearth::Component, public IScreenElement {
public:
    /// How long a discarded piece flies, and then how long it fades.
    static constexpr float kFlightSeconds = 0.5f;

    void Describe(hearth::Fields& fields) override;
    /// Makes the slots, each with its picture off.
    void Awake() override;
    void OnDisable() override;

    /// A piece lands in the next free slot, from the last slot backwards. A full stash takes no more (logged).
    void UpdateSushiStash();
    /// Every slot empty again, at once.
    void ResetStash();
    /// Flies the i-th stashed piece onto the screen point of roll i (a roll's body; a piece without a live roll fades
    /// where it is) and empties the stash. Returns the seconds the flight takes, 0 when nothing was stashed.
    float DiscardSushiStash(const std::vector<hearth::Handle<hearth::Object>>& stashRolls);

    void Show(bool) override { Owner().SetActive(true); }
    void Hide(bool) override { Owner().SetActive(false); }
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    int ActiveStashItemsCount() const { return activeStashItemsCount; }
    const std::vector<hearth::Handle<hearth::ui::Image>>& StashItems() const { return stashItems; }

    hearth::Handle<hearth::ui::RectTransform> stashTransform;  ///< The slots' parent.
    std::shared_ptr<hearth::Template> slotTemplate;            ///< An image.
    int maxStashSize = 5;
    float slotGap = 16.f;  ///< Between two slots of the row, which is centred in stashTransform.
    hearth::Handle<hearth::ui::RectTransform> stashAnimRect;  ///< The landing, played over the slot.
    hearth::Handle<hearth::Animator> stashAnimator;
    std::shared_ptr<hearth::Clip> placeClip;
    std::shared_ptr<hearth::Clip> hideClip;

private:
    hearth::Routine Land(hearth::Handle<hearth::ui::Image> slot);
    /// Ends the landings under way and puts their sparkle out.
    void StopLandings();
    /// Empty and white, at its place in the row.
    static void Clear(hearth::ui::Image& slot);

    std::vector<hearth::Handle<hearth::ui::Image>> stashItems;
    std::vector<hearth::Vec3> slotPlaces_;  ///< Each slot's local position while it rests.
    std::vector<hearth::RoutineHandle> landings_;
    int activeStashItemsCount = 0;
};

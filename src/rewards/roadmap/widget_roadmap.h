#pragma once
// The roadmap: one order sheet per level of the current location, the current one beating. On the start screen it
// stands over the scene's roadmap point with the day badge; on the progress screen it shows the level just finished
// being passed. It is rebuilt at every showing; nothing of it is saved.

#include "rewards/roadmap/road_map_ui.h"
#include "rewards/roadmap/roadmap_element.h"

#include "core/level/level_data.h"
#include "core/screens/screen_element.h"

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include <memory>
#include <vector>

class WidgetRoadmap : public hearth::Component, public IScreenElement {
public:
    /// What one level of the location puts on the road.
    struct Sheet {
        int element = 0;    ///< The element it lays (a reward level names the element the next level takes).
        bool laid = false;  ///< False for a reward level: it lays no sheet.
        bool current = false;
        RoadmapElement::SheetType type = RoadmapElement::SheetType::DEFAULT;
        std::shared_ptr<hearth::ui::Sprite> sprite;
        RoadmapElement::SheetColor color = RoadmapElement::SheetColor::Pink;
    };

    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    void CallculatePosition();
    void SetLevelPoints();
    /// The road of a location with the level of index `current` (from 0) being the one to play.
    static std::vector<Sheet> PlanSheets(const Location& location, int current);

    std::vector<hearth::Handle<RoadmapElement>> roadmapElements;
    hearth::Handle<hearth::Object> flare;
    hearth::Handle<hearth::ui::RectTransform> mapRT;
    hearth::Handle<RoadMapUI> _roadMapUI;
    hearth::Handle<hearth::ui::CanvasGroup> canvasGroup;
    hearth::TweenHandle tweener;
    hearth::TweenHandle flareTweener;

private:
    hearth::Routine ShowRoutine();
    hearth::Routine HideRoutine();
    hearth::Routine SheetAnim(int element);
    hearth::Routine TransitionToNextPointAnimation(int element, bool immediately);
    RoadmapElement* Element(int index) const;

    bool showing_ = false;
};

#pragma once
// The order bubble: a cloud over the head customer's head showing what the level's order is. The cloud is also a
// start target: the start-level buttons listen to its button while they are enabled, so a tap on the bubble starts
// the level as the button would.
//
// It follows the head customer of the active queue every frame; when that customer goes (or another takes the
// head), it follows the new one.

#include "core/level/level_data.h"
#include "core/screens/screen_element.h"
#include "core/screens/ui_markers.h"

#include "platform/content/content.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <memory>
#include <vector>

class WidgetOrder : public hearth::Component, public IScreenElement {
public:
    struct Order {
        std::shared_ptr<UIElements::OrderIcon> icon;
        LevelData::LevelOrderType orderType = LevelData::LevelOrderType::NONE;
        void Describe(hearth::Fields& f) {
            f("icon", icon);
            f("orderType", orderType);
        }
    };

    void Describe(hearth::Fields& fields) override;
    void LateUpdate() override;

    /// The level's icon, then the bubble pops up half a second later.
    void Show(bool immediately) override;
    /// At once, or after a little swell and a shrink; either way the ingredient rows are emptied.
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf() && !leaving_; }

    /// The level's own icon, else the default one of its order type; none when neither is there.
    std::shared_ptr<UIElements::OrderIcon> OrderIconFor(const LevelData* level) const;
    /// Takes the head customer's anchor when the one followed is gone or no longer the head's, then places the
    /// bubble over it.
    void FollowHead();

    hearth::ui::Button* StartLevelButton() const { return _startLevelButton.Get(); }
    hearth::Object* CharacterHeadBone() const { return characterHeadBone.Get(); }

    std::vector<Order> defaultIcons;
    hearth::Handle<hearth::ui::RectTransform> orderCloud;
    hearth::Handle<hearth::ui::Image> orderImage;
    hearth::Handle<hearth::Object> neededOrderIngredientParent;
    hearth::Handle<hearth::Object> wrongOrderIngredientParent;
    hearth::Handle<hearth::Object> orderIngredientParent;
    hearth::Vec3 bubbleOffset{0.f};  ///< World units above the head anchor.
    hearth::Handle<hearth::ui::Button> _startLevelButton;
    hearth::Handle<hearth::Object> characterHeadBone;  ///< The anchor followed.
    /// Pictures for the needed and wrong ingredients of an order; kept for content, shown by nothing yet.
    std::shared_ptr<hearth::Template> neededIngredientTemplate;
    std::shared_ptr<hearth::Template> wrongIngredientTemplate;

private:
    void SetOrderIcon();
    void SwitchOff();
    hearth::Routine PopUp();
    hearth::Routine Shrink();
    hearth::Object* Cloud() const;

    hearth::RoutineHandle motion_;
    bool leaving_ = false;
};

#pragma once
// The location maps: one point per level of the current location under the day's caption, the current point marked
// and pulsing, and an event icon on bonus and new-ingredient levels (new-ingredient ones only on the first pass
// through the locations). The progress screen's map looks one level ahead and moves the mark on; the start screen's
// shows the saved level as it stands.

#include "core/level/level_data.h"
#include "core/screens/screen_element.h"

#include "platform/content/content.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

#include <memory>
#include <vector>

class LocationMapBase : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    void SetLevelPoints(int levelInLocation);
    void ClearPoints();
    void SetEventIconToLevelPoint(hearth::Object& point, LevelData::LevelTypes type);
    /// Whether a level of this kind shows an event icon on the given pass (location number counted on).
    static bool HasEventIcon(LevelData::LevelTypes type, int locationCountedOn, int locationCount);

    /// The caption's text key; "{0}" takes the location number.
    std::string dayNumberKey = "map_day";
    hearth::Handle<hearth::ui::Label> dayNumberText;
    std::shared_ptr<hearth::Template> levelPointPrefab;
    std::shared_ptr<hearth::Template> eventIconPrefab;
    hearth::Handle<hearth::Object> levelPointsParent;
    std::shared_ptr<hearth::ui::Sprite> currentLevelSprite, passedLevelSprite, defaultLevelSprite;
    std::shared_ptr<hearth::ui::Sprite> defaultBonusLevelSprite, currentBonusLevelSprite;
    std::shared_ptr<hearth::ui::Sprite> newIngredientSprite, bonusLevelSprite, giftSprite;
    std::vector<hearth::Handle<hearth::Object>> pointsTransforms;
    hearth::TweenHandle curPointTweener;
    hearth::Handle<hearth::Object> curLevelPoint;
    hearth::TweenHandle transitionPunch_;  ///< The current point's one punch at the end of its transition.
    bool transitionDone_ = false;          ///< The pulse starts after it.

protected:
    struct Tuning {
        int levelOffset;  ///< Added to the saved level.
        float startScale, peakScale, restScale;
        float pulseDelay;
        bool transition;
    };
    virtual Tuning Settings() const = 0;

private:
    hearth::Routine ShowAnimation();
    hearth::Routine TransitionToNextPointAnimation(hearth::Handle<hearth::Object> previous,
                                                   hearth::Handle<hearth::Object> current);
    hearth::Object* Map() const;
    static void SetSprite(hearth::Object& point, const std::shared_ptr<hearth::ui::Sprite>& sprite);

    bool showing_ = false;
    int locationCountedOn_ = 1;
};

/// The progress screen's map.
class WidgetLocationMap : public LocationMapBase {
protected:
    Tuning Settings() const override { return {1, 0.5f, 1.1f, 1.f, 2.f, true}; }
};

/// The start screen's map.
class WidgetLocationMapOnStartScreen : public LocationMapBase {
protected:
    Tuning Settings() const override { return {0, 0.4f, 0.9f, 0.8f, 0.3f, false}; }
};

/*
 * Builds a location map from the saved level and animates it. Show turns that level into a
 * location and a level within it, SetLevelPoints rebuilds the points, and ShowAnimation pops them
 * in and starts the current point's pulse. Where Settings asks for a transition,
 * TransitionToNextPointAnimation runs beside the show and raises transitionDone_, which the pulse
 * waits for. The order in Show matters: the location number is stored before the points read it,
 * and the points exist before they are animated. Hide kills the current point's tweens and
 * switches the object off, after a short shrink unless it must be immediate.
 */
#include "rewards/roadmap/widget_location_map.h"

#include "core/conductors/level/runtime.h"
#include "core/saves/player_data.h"
#include "core/screens/localization_text.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"

#include <string>

HEARTH_COMPONENT(WidgetLocationMap);
HEARTH_COMPONENT(WidgetLocationMapOnStartScreen);

void LocationMapBase::Describe(hearth::Fields& f) {
    f("dayNumberKey", dayNumberKey);
    f("dayNumberText", dayNumberText);
    f("levelPointPrefab", levelPointPrefab);
    f("eventIconPrefab", eventIconPrefab);
    f("levelPointsParent", levelPointsParent);
    f("currentLevelSprite", currentLevelSprite);
    f("passedLevelSprite", passedLevelSprite);
    f("defaultLevelSprite", defaultLevelSprite);
    f("defaultBonusLevelSprite", defaultBonusLevelSprite);
    f("currentBonusLevelSprite", currentBonusLevelSprite);
    f("newIngredientSprite", newIngredientSprite);
    f("bonusLevelSprite", bonusLevelSprite);
    f("giftSprite", giftSprite);
}

// The owner's first child is what the show and hide animations scale; without a child they skip
// the scaling.
hearth::Object* LocationMapBase::Map() const {
    return Owner().Children().empty() ? nullptr : Owner().Children().front().Get();
}

void LocationMapBase::Show(bool) {
    showing_ = true;
    Owner().SetActive(true);
    const Tuning tuning = Settings();
    int location = 1, levelInLocation = 1;
    Location::TranslateCurrentLevelNumber(PlayerData::Instance().level.Value() + tuning.levelOffset, location,
                                          levelInLocation, true);
    // Kept for HasEventIcon, which compares it with the number of locations, so it must be set
    // before SetLevelPoints runs.
    locationCountedOn_ = location;
    if (dayNumberText) {
        const std::string format = QuibKit::getLocalizedString(dayNumberKey);
        // An empty lookup falls back to the English caption, so location 3 reads "Day 3".
        dayNumberText->SetText(FormatComposite(format.empty() ? "Day {0}" : format, {std::to_string(location)}));
    }
    SetLevelPoints(levelInLocation);
    StartRoutine(ShowAnimation());
}

void LocationMapBase::ClearPoints() {
    if (levelPointsParent) {
        // The list is copied because destroying children may change the parent's own list while it
        // is walked.
        const std::vector<hearth::Handle<hearth::Object>> children = levelPointsParent->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (*it) hearth::World::Current().Destroy(*it);
    }
    pointsTransforms.clear();
    curLevelPoint = {};
}

void LocationMapBase::SetSprite(hearth::Object& point, const std::shared_ptr<hearth::ui::Sprite>& sprite) {
    if (hearth::ui::Image* image = point.Get<hearth::ui::Image>()) {
        image->sprite = sprite;
        // A null sprite is still assigned, but the image keeps its former size.
        if (sprite) image->SetNativeSize();
    }
}

// With 5 locations, a new ingredient has an icon at location 5 but not at 6, where the second pass
// begins; a bonus level has one on any pass.
bool LocationMapBase::HasEventIcon(LevelData::LevelTypes type, int locationCountedOn, int locationCount) {
    if (type == LevelData::LevelTypes::Bonus) return true;
    return type == LevelData::LevelTypes::NewIngredient && locationCountedOn <= locationCount;
}

void LocationMapBase::SetEventIconToLevelPoint(hearth::Object& point, LevelData::LevelTypes type) {
    const int locations = static_cast<int>(Runtime::Instance().locations.size());
    if (!eventIconPrefab || !HasEventIcon(type, locationCountedOn_, locations)) return;
    hearth::Handle<hearth::Object> icon = eventIconPrefab->Instantiate(point.Self());
    if (!icon) return;
    icon->SetLocalPosition(hearth::Vec3(0.f));
    SetSprite(*icon, type == LevelData::LevelTypes::NewIngredient ? newIngredientSprite : bonusLevelSprite);
}

// m counts from 1 and i from 0: with m = 3, points 0 and 1 are passed, point 2 is current and the
// rest lie ahead. Passed points get no event icon. A null level still gets a point, drawn as a
// common one, so that points stay in step with level numbers.
void LocationMapBase::SetLevelPoints(int m) {
    ClearPoints();
    transitionPunch_.Kill();
    // Reset before a transition can start: a true value left from the last showing would let the
    // pulse begin at once.
    transitionDone_ = false;
    const Location* location = Runtime::Instance().CurrentLocationData();
    if (!location || !levelPointPrefab || !levelPointsParent) return;
    hearth::Handle<hearth::Object> previous;
    for (std::size_t index = 0; index < location->levelContainers.size(); ++index) {
        const int i = static_cast<int>(index);
        const std::shared_ptr<LevelData>& level = location->levelContainers[index];
        const LevelData::LevelTypes type = level ? level->LevelType() : LevelData::LevelTypes::Common;
        const bool bonus = type == LevelData::LevelTypes::Bonus;
        hearth::Handle<hearth::Object> point = levelPointPrefab->Instantiate(levelPointsParent);
        if (!point) continue;
        pointsTransforms.push_back(point);
        point->SetActive(true);
        if (i < m - 1) {
            SetSprite(*point, passedLevelSprite);
            // Ends up as the last passed point, and stays empty when the first level is current.
            previous = point;
        } else if (i == m - 1) {
            SetSprite(*point, bonus ? currentBonusLevelSprite : currentLevelSprite);
            SetEventIconToLevelPoint(*point, type);
            curLevelPoint = point;
            if (Settings().transition) StartRoutine(TransitionToNextPointAnimation(previous, point));
        } else {
            SetSprite(*point, bonus ? defaultBonusLevelSprite : defaultLevelSprite);
            SetEventIconToLevelPoint(*point, type);
        }
    }
}

hearth::Routine LocationMapBase::ShowAnimation() {
    const Tuning tuning = Settings();
    for (const hearth::Handle<hearth::Object>& point : pointsTransforms)
        if (point) point->SetLocalScale(0.f);
    if (hearth::Object* map = Map()) {
        hearth::Handle<hearth::Object> held = map->Self();
        map->SetLocalScale(tuning.startScale);
        co_await map->Scale(tuning.peakScale, 0.2f);
        // Not awaited, so the points begin to pop in while the map settles from its peak to its
        // rest scale.
        if (held) held->Scale(tuning.restScale, 0.1f);
    }
    for (std::size_t i = 0; i < pointsTransforms.size(); ++i) {
        // Points start 0.05 s apart, so the fifth begins about 0.2 s after the first.
        if (i > 0) co_await hearth::WaitRealtime(0.05f);
        hearth::Handle<hearth::Object> point = pointsTransforms[i];
        if (!point) continue;
        point->Scale(1.2f, 0.1f).Ease(hearth::Easing::OutCubic).OnComplete([point] {
            if (point) point->Scale(1.f, 0.05f).Ease(hearth::Easing::InCubic);
        });
    }
    if (curLevelPoint) {
        // Two punches on one scale fight: the pulse waits for the transition's.
        if (tuning.transition) co_await hearth::Until([this] { return transitionDone_ || !curLevelPoint; });
        // ClearPoints may have emptied the handle during the wait, which is also why the wait
        // gives up on an empty point.
        if (!curLevelPoint) co_return;
        curPointTweener.Kill();
        // The loop has no end, so the handle is kept for Hide to kill.
        curPointTweener =
            curLevelPoint->PunchScale(hearth::Vec3(0.1f), 1.2f, 1, 1.f).Loops(-1).Delay(tuning.pulseDelay);
    }
}

hearth::Routine LocationMapBase::TransitionToNextPointAnimation(hearth::Handle<hearth::Object> previous,
                                                                hearth::Handle<hearth::Object> current) {
    // The mark begins on the previous point and reaches the current one after 0.3 s.
    if (current) SetSprite(*current, defaultLevelSprite);
    if (previous) {
        SetSprite(*previous, currentLevelSprite);
        // Runs beside the routine: the previous point keeps the mark until 1.5 s, so for about 1.2
        // s both points carry it.
        hearth::tween::DelayedCall(1.5f,
                                   [this, previous] {
                                       if (!previous) return;
                                       SetSprite(*previous, passedLevelSprite);
                                       previous->PunchScale(hearth::Vec3(0.3f), 0.5f, 1, 1.f);
                                   })
            .RealTime()
            .Target(this);
    }
    co_await hearth::WaitRealtime(0.3f);
    if (!current) co_return;
    SetSprite(*current, currentLevelSprite);
    // The points pop in one after another from nothing: a punch started under the pop-in would take 0 as the
    // point's size and leave it a speck.
    co_await hearth::Until([current] {
        // The scale test covers a point whose turn in the pop-in has not come: it has no tween
        // yet, but still stands at 0.
        return !current ||
               (!hearth::tween::IsTweening(hearth::TweenTarget(current)) && current->LocalScale().x > 0.99f);
    });
    if (!current) co_return;
    // Removes the remainder the 0.99 test lets through, so the punches start from exactly 1.
    current->SetLocalScale(1.f);
    co_await current->PunchScale(hearth::Vec3(0.3f), 0.4f, 2, 1.f);
    if (!current) co_return;
    // Played once, in a handle of its own: the endless pulse of the show lives on until the map hides.
    transitionPunch_ = current->PunchScale(hearth::Vec3(0.2f), 0.8f, 1, 1.f);
    co_await transitionPunch_;
    // The early returns leave this false; a pulse still waiting is then released by its own check
    // for an empty curLevelPoint.
    transitionDone_ = true;
}

void LocationMapBase::Hide(bool immediately) {
    showing_ = false;
    curPointTweener.Kill();
    transitionPunch_.Kill();
    if (immediately || !Owner().ActiveInHierarchy()) {
        Owner().SetActive(false);
        return;
    }
    hearth::Object* map = Map();
    if (!map) {
        Owner().SetActive(false);
        return;
    }
    // The callbacks run after Hide has returned, so they hold handles and test them instead of
    // keeping bare pointers.
    hearth::Handle<LocationMapBase> self(this);
    hearth::Handle<hearth::Object> held = map->Self();
    map->Scale(1.1f, 0.1f).OnComplete([self, held] {
        if (!held) return;
        held->Scale(0.5f, 0.1f).OnComplete([self] {
            // A Show during the 0.2 s shrink sets showing_ again, and the map must then stay on.
            if (self && !self->showing_) self->Owner().SetActive(false);
        });
    });
}

/*
 * Shows the roadmap as a row of sheets, one for each level that is not a reward. On Show,
 * PlanSheets decides what each sheet looks like, SetLevelPoints lays them, ShowRoutine pops them
 * in, and the current sheet's transition leads into the endless beat of SheetAnim. The current
 * screen steers the rest: the start screen places the road over a point of the scene and shows the
 * day badge, the progress screen counts one level ahead, and the room screen hides without a fade.
 * The passing fill and the beat share tweener, so Show and Hide have one handle to stop.
 */
#include "rewards/roadmap/widget_roadmap.h"

#include "core/camera/eye.h"
#include "core/conductors/level/runtime.h"
#include "core/items/item.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_tweens.h"

#include <typeinfo>

HEARTH_COMPONENT(WidgetRoadmap);

void WidgetRoadmap::Describe(hearth::Fields& f) {
    f("roadmapElements", roadmapElements);
    f("flare", flare);
    f("mapRT", mapRT);
    f("_roadMapUI", _roadMapUI);
}

// The group is optional: without one the roadmap appears and disappears without fading.
void WidgetRoadmap::Awake() { canvasGroup = Owner().Get<hearth::ui::CanvasGroup>(); }

// An index out of range and an empty slot both give null, so callers have one result to test.
RoadmapElement* WidgetRoadmap::Element(int index) const {
    if (index < 0 || index >= static_cast<int>(roadmapElements.size())) return nullptr;
    return roadmapElements[static_cast<std::size_t>(index)].Get();
}

void WidgetRoadmap::Show(bool) {
    showing_ = true;
    Owner().SetActive(true);
    // A beat paused by the last hiding never resumes: left alive, it would keep its ticket "tweening" for good and
    // hold this showing's beat back.
    tweener.Kill();
    const bool startScreen = UIScreens::Instance().CurrentScreen() == TypeScreen::START_GAME;
    if (startScreen) CallculatePosition();
    if (_roadMapUI)
        if (hearth::ui::Image* badge = _roadMapUI->DayDisplayBackground()) badge->Owner().SetActive(startScreen);
    if (flare) {
        flareTweener.Kill();
        // A punch killed half way leaves the flare at an in-between size, and the next one would
        // swing about that size.
        flare->SetLocalScale(1.f);
        flareTweener = flare->PunchScale(hearth::Vec3(0.3f), 0.6f, 0, 1.f).Loops(-1);
    }
    SetLevelPoints();
    // SheetAnim may already be waiting by now; its one-frame delay leaves this routine time to set
    // the scales to 0 before they are tested.
    StartRoutine(ShowRoutine());
}

// With the point at (500, 300) on the screen and the holder's corner at (100, 50), the road is
// anchored at (400, 250). If the point, the road or the screen spot is missing, the road stays
// where it was.
void WidgetRoadmap::CallculatePosition() {
    Eye& eye = Eye::Instance();
    hearth::Object* point = eye.RoadmapPosition();
    if (!point || !mapRT) return;
    const std::optional<Eye::ScreenSpot> screen = eye.ScreenSpotOf(point->Position());
    if (!screen) return;
    // The road is anchored at its holder's lower left, so its anchored position is the point measured from there;
    // a holder switched on just now has no layout yet and stands at the screen's origin.
    hearth::Vec2 origin(0.f);
    if (hearth::ui::RectTransform* holder = mapRT->ParentRect().Get(); holder && holder->IsLaidOut())
        origin = holder->ScreenCorners()[0];
    mapRT->SetAnchoredPosition(screen->point - origin);
}

// current counts from 0. element counts sheets, not levels: a null or reward level takes the index
// of the next sheet without using it up. For a common, a reward and a common level the elements
// are 0, 1 and 1, so when the reward level is current, the beat falls on the sheet of the level
// after it.
std::vector<WidgetRoadmap::Sheet> WidgetRoadmap::PlanSheets(const Location& location, int current) {
    std::vector<Sheet> plan;
    int k = 0;
    for (std::size_t index = 0; index < location.levelContainers.size(); ++index) {
        const int i = static_cast<int>(index);
        const std::shared_ptr<LevelData>& level = location.levelContainers[index];
        Sheet sheet;
        sheet.element = k;
        sheet.current = i == current;
        if (!level || level->RewardLevel()) {
            plan.push_back(sheet);
            continue;
        }
        sheet.laid = true;
        // The order of the cases matters: a finished level shows as passed whatever it held, and a
        // bonus level with a chest shows as a bonus.
        if (i < current) {
            sheet.type = RoadmapElement::SheetType::PASSED;
        } else if (level->LevelType() == LevelData::LevelTypes::Bonus) {
            sheet.type = RoadmapElement::SheetType::BONUS;
            sheet.sprite = level->LevelSprite();
        } else if (level->Chest() == LevelData::ChestBox::Chest) {
            sheet.type = RoadmapElement::SheetType::GIFT;
            sheet.sprite = level->LevelSprite();
            // A chest level with no present gets the pink sheet.
            const bool plate = level->present && level->present->Kind() == typeid(Inventory::Plate);
            sheet.color = plate ? RoadmapElement::SheetColor::Blue : RoadmapElement::SheetColor::Pink;
        }
        plan.push_back(sheet);
        ++k;
    }
    return plan;
}

void WidgetRoadmap::SetLevelPoints() {
    // Sheets used by a longer location would otherwise stay on. It also means that the early
    // return below leaves the roadmap empty.
    for (const hearth::Handle<RoadmapElement>& element : roadmapElements)
        if (element) element->Owner().SetActive(false);
    Runtime& runtime = Runtime::Instance();
    int n = PlayerData::Instance().level.Value();
    if (UIScreens::Instance().CurrentScreen() == TypeScreen::GAME_PROGRESS) ++n;
    int locationNumber = 1, levelNumber = 1;
    Location::TranslateCurrentLevelNumber(n, locationNumber, levelNumber, false);
    if (locationNumber < 1 || locationNumber > static_cast<int>(runtime.locations.size())) return;
    const Location& location = runtime.locations[static_cast<std::size_t>(locationNumber - 1)];
    const bool immediately = UIScreens::Instance().CurrentScreen() == TypeScreen::START_GAME;
    bool short_ = false;
    // The level number counts from 1, the plan from 0.
    for (const Sheet& sheet : PlanSheets(location, levelNumber - 1)) {
        RoadmapElement* element = Element(sheet.element);
        if (!element) {
            short_ = true;
            continue;
        }
        element->Owner().SetActive(true);
        if (sheet.laid) element->SetOrder(sheet.type, sheet.sprite, sheet.color);
        if (sheet.current) StartRoutine(TransitionToNextPointAnimation(sheet.element, immediately));
    }
    if (short_) hearth::log::Warning("The roadmap has fewer sheets than the location has levels");
}

// Leads up to the beat. On the start screen the first sheet starts at once and later ones after
// 0.5 s. Elsewhere the first sheet waits 1.5 s, having no sheet before it to fill; later ones wait
// 0.5 s, fill the previous icon in 0.7 s and wait 0.5 s more, about 1.7 s in all.
hearth::Routine WidgetRoadmap::TransitionToNextPointAnimation(int element, bool immediately) {
    if (immediately) {
        if (element > 0) {
            co_await hearth::WaitRealtime(0.5f);
            if (RoadmapElement* previous = Element(element - 1))
                if (hearth::ui::Image* icon = previous->GetIconImage()) icon->fillAmount = 1.f;
        }
        StartRoutine(SheetAnim(element));
        co_return;
    }
    if (element == 0) {
        co_await hearth::WaitRealtime(1.f);
        co_await hearth::WaitRealtime(0.5f);
        StartRoutine(SheetAnim(element));
        co_return;
    }
    // The level just finished fills in as passed, then the next sheet starts beating.
    hearth::Handle<hearth::ui::Image> icon;
    if (RoadmapElement* previous = Element(element - 1))
        if (hearth::ui::Image* image = previous->GetIconImage()) icon = image;
    if (icon) icon->fillAmount = 0.f;
    co_await hearth::WaitRealtime(0.5f);
    if (icon) {
        // Goes through tweener so that Hide can pause the fill and the next Show can kill it.
        tweener = hearth::tween::To<float>(
                      hearth::TweenTarget(icon), [icon] { return icon ? icon->fillAmount : 1.f; },
                      [icon](const float& value) {
                          if (icon) icon->fillAmount = value;
                      },
                      1.f, 0.7f)
                      .RealTime();
        co_await tweener;
    }
    co_await hearth::WaitRealtime(0.5f);
    StartRoutine(SheetAnim(element));
}

hearth::Routine WidgetRoadmap::SheetAnim(int element) {
    RoadmapElement* sheet = Element(element);
    if (!sheet) co_return;
    hearth::Handle<hearth::Object> object = sheet->OwnerHandle();
    // The show routine pops every sheet in from nothing: a beat that started under it would beat about nothing.
    co_await hearth::NextFrame();
    // Later sheets stand at 0 with no tween until their turn comes, so the absence of a tween
    // alone does not prove the pop-in is over.
    co_await hearth::Until([object] {
        return !object || (!hearth::tween::IsTweening(hearth::TweenTarget(object)) && object->LocalScale().x > 0.99f);
    });
    if (!object) co_return;
    object->SetLocalScale(1.f);
    // Two punches make one beat. The second is not awaited and plays within the 1.5 s pause, so a
    // round takes about 2.1 s.
    for (;;) {
        if (!object) co_return;
        tweener = object->PunchScale(hearth::Vec3(0.08f), 0.6f, 0, 1.f);
        co_await tweener;
        if (!object) co_return;
        tweener = object->PunchScale(hearth::Vec3(0.08f), 0.6f, 0, 1.f);
        co_await hearth::WaitRealtime(1.5f);
    }
}

hearth::Routine WidgetRoadmap::ShowRoutine() {
    if (canvasGroup) {
        canvasGroup->alpha = 0.f;
        hearth::ui::FadeAlpha(*canvasGroup, 1.f, 0.4f);
    }
    // Done before the first wait, so that no sheet shows at full size ahead of its turn.
    for (const hearth::Handle<RoadmapElement>& element : roadmapElements)
        if (element) element->Owner().SetLocalScale(0.f);
    for (std::size_t i = 0; i < roadmapElements.size(); ++i) {
        // Slots start 0.08 s apart, so the fourth begins after about 0.24 s; empty slots and
        // sheets switched off take up their share of the delay too.
        if (i > 0) co_await hearth::WaitRealtime(0.08f);
        if (RoadmapElement* element = roadmapElements[i].Get()) element->Owner().Scale(1.f, 0.2f);
    }
}

void WidgetRoadmap::Hide(bool immediately) {
    showing_ = false;
    // Pausing holds the beat and the flare in their present pose while the group fades out.
    tweener.Pause();
    flareTweener.Pause();
    // Has to come before HideRoutine is started, or it would stop that as well.
    StopAllRoutines();
    // The room's camera is elsewhere: the roadmap, placed over the counter, would fade out over the room's floor.
    const bool toRoom = UIScreens::Instance().CurrentScreen() == TypeScreen::ROOM_SCREEN;
    if (immediately || toRoom || !Owner().ActiveInHierarchy()) {
        Owner().SetActive(false);
        return;
    }
    StartRoutine(HideRoutine());
}

hearth::Routine WidgetRoadmap::HideRoutine() {
    if (canvasGroup) co_await hearth::ui::FadeAlpha(*canvasGroup, 0.f, 0.4f);
    // A Show during the 0.4 s fade sets showing_ again, and the roadmap must then stay on.
    if (!showing_) Owner().SetActive(false);
}

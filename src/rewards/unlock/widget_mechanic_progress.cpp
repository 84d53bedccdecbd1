/*
 * Shows how close the player is to the next unlockable item and reveals it when the bar reaches
 * 100. Show starts Fill, which asks FindPersents for the old and new percentages, runs the bar
 * between them and, at exactly 100, starts Reveal beside itself. ScreenProgress is told which
 * state to take along the way: Next while filling or when nothing unlocks, Collect once the reveal
 * is under way. Reveal leaves the silhouette enlarged, faded and switched off, and Fill puts all
 * of that back at the start of the next showing.
 */
#include "rewards/unlock/widget_mechanic_progress.h"

#include "ui/screens/progress/screen_progress.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"
#include "core/conductors/level/runtime.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/motion/easing.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_tweens.h"

#include <algorithm>
#include <string>

HEARTH_COMPONENT(WidgetMechanicProgress);

namespace {
// Does nothing when the progress screen is not registered, so the widget can run without it.
void SetState(ScreenProgress::State state) {
    if (ScreenProgress* screen = UIScreens::Instance().GetElement<ScreenProgress>()) screen->SetState(state);
}

void FadeGroup(const hearth::Handle<hearth::ui::CanvasGroup>& group, float to, float seconds, hearth::Easing easing) {
    if (group) hearth::ui::FadeAlpha(*group, to, seconds).Ease(easing);
}

// The cast cuts the fraction off, so 49.9 reads as 49% and the label never runs ahead of the bar.
void ShowPercent(const hearth::Handle<hearth::ui::Label>& label, float value) {
    if (label) label->SetText(std::to_string(static_cast<int>(value)) + "%");
}

/// Its sprite at its natural size.
void Picture(const hearth::Handle<hearth::ui::Image>& image, const std::shared_ptr<hearth::ui::Sprite>& sprite) {
    if (!image) return;
    // A null sprite clears the picture but leaves the rectangle's size as it was.
    image->sprite = sprite;
    if (sprite)
        if (hearth::ui::RectTransform* rect = image->Owner().Get<hearth::ui::RectTransform>())
            rect->SetSizeDelta({sprite->rect.width, sprite->rect.height});
}
}  // namespace

void WidgetMechanicProgress::Describe(hearth::Fields& f) {
    f("progressIngredientParent", progressIngredientParent);
    f("backIngredientImage", backIngredientImage);
    f("fillImage", fillImage);
    f("persentsText", persentsText);
    f("progressTopTextParent", progressTopTextParent);
    f("unlockLocalizationTitileDish", unlockLocalizationTitileDish);
    f("unlockLocalizationTitileGift", unlockLocalizationTitileGift);
    f("unlockLocalizationMessageDish", unlockLocalizationMessageDish);
    f("unlockLocalizationMessageGift", unlockLocalizationMessageGift);
    f("unlockTitleLabel", unlockTitleLabel);
    f("unlockMessageLabel", unlockMessageLabel);
    f("openParent", openParent);
    f("openedIngredientImage", openedIngredientImage);
    f("ingredientNameText", ingredientNameText);
    f("shyness", shyness);
}

// Measures the level's place between the previous level with an item and the next one, counting
// the current level as a candidate for the next. With items on levels 3 and 7, level 5 gives a
// start of 25 and a target of 50, and level 7 gives 75 and 100. When no item lies ahead it returns
// false, with both numbers at 0 and item untouched.
bool WidgetMechanicProgress::FindPersents(const std::vector<Location>& locations, int level, int& start, int& target,
                                          std::shared_ptr<Inventory::Item>* item) {
    start = target = 0;
    std::vector<std::shared_ptr<LevelData>> levels;  // numbered from 1, through the locations, without wrapping
    for (const Location& location : locations)
        levels.insert(levels.end(), location.levelContainers.begin(), location.levelContainers.end());
    // Numbers are 1-based while the vector is 0-based, so callers must stay within 1 and
    // levels.size(). Null level entries count as having no item.
    auto hasItem = [&](int number) {
        const std::shared_ptr<LevelData>& data = levels[static_cast<std::size_t>(number - 1)];
        return data && data->ProgressItemPresent();
    };
    int next = 0;
    for (int number = std::max(level, 1); number <= static_cast<int>(levels.size()); ++number)
        if (hasItem(number)) {
            next = number;
            break;
        }
    if (next == 0) return false;
    // Stays 0 when no earlier level has an item, so the first stretch counts from zero: with the
    // first item on level 4, level 1 runs from 0 to 25.
    int previous = 0;
    for (int number = next - 1; number >= 1; --number)
        if (hasItem(number)) {
            previous = number;
            break;
        }
    const float span = static_cast<float>(next - previous);
    // The cast truncates, so 100 comes out only when the current level is itself the item's level;
    // two thirds gives 66. Fill relies on this to decide on the reveal.
    target = static_cast<int>(static_cast<float>(level - previous) / span * 100.f);
    start = static_cast<int>(static_cast<float>(level - 1 - previous) / span * 100.f);
    if (item) *item = levels[static_cast<std::size_t>(next - 1)]->ProgressItemPresent();
    return true;
}

bool WidgetMechanicProgress::FindPersents(int& start, int& target) {
    std::shared_ptr<Inventory::Item> item;
    if (!FindPersents(Runtime::Instance().locations, PlayerData::Instance().level.Value(), start, target, &item))
        return false;
    // The item can be dereferenced here because a true result means a level with an item was found
    // and its pointer was stored.
    ShowIngredientSiluet(*item);
    return true;
}

void WidgetMechanicProgress::ShowIngredientSiluet(const Inventory::Item& item) {
    Picture(backIngredientImage, item.progressSprite);
    Picture(openedIngredientImage, item.sprite);
    Picture(fillImage, item.fillSprite);
    if (ingredientNameText) ingredientNameText->SetKey(item.presentName);
    // Compares the item's runtime type: a Mechanic gets the dish texts, and other kinds get the
    // gift texts.
    const bool dish = item.Kind() == typeid(Inventory::Mechanic);
    if (unlockMessageLabel)
        unlockMessageLabel->SetKey(dish ? unlockLocalizationMessageDish : unlockLocalizationMessageGift);
    if (unlockTitleLabel) unlockTitleLabel->SetKey(dish ? unlockLocalizationTitileDish : unlockLocalizationTitileGift);
}

void WidgetMechanicProgress::Show(bool) {
    Owner().SetLocalScale(1.f);
    Owner().SetActive(true);
    StartRoutine(Fill());
}

void WidgetMechanicProgress::Hide(bool) { Owner().SetActive(false); }

// Resets what the last reveal changed, then animates the bar. The percentages are looked up after
// the reset, so the early exit leaves the widget in its starting look as well.
hearth::Routine WidgetMechanicProgress::Fill() {
    SetState(ScreenProgress::State::Next);
    if (shyness) shyness->alpha = 0.f;
    isRotateShyness = false;
    if (progressIngredientParent) {
        progressIngredientParent->Owner().SetActive(true);
        progressIngredientParent->alpha = 1.f;
        progressIngredientParent->Owner().SetLocalScale(1.f);
    }
    if (openParent) openParent->SetActive(false);
    if (ingredientNameText) ingredientNameText->Owner().SetActive(false);
    if (!Owner().Children().empty()) {
        hearth::Object& first = *Owner().Children().front();
        first.SetLocalScale(0.f);
        first.Scale(1.f, 0.5f);
    }
    if (progressTopTextParent) progressTopTextParent->SetActive(true);

    int start = 0, target = 0;
    if (!FindPersents(start, target)) {
        Owner().SetActive(false);  // nothing to unlock: the screen keeps its next button
        co_return;
    }
    float current = static_cast<float>(start);
    if (fillImage) fillImage->fillAmount = current / 100.f;
    ShowPercent(persentsText, current);
    co_await hearth::WaitRealtime(0.5f);
    while (current < static_cast<float>(target)) {
        if (fillImage) fillImage->fillAmount = current / 100.f;
        ShowPercent(persentsText, current);
        // Aims 5 past the target, because an approach aimed at the target itself would slow down
        // endlessly without arriving. From 25 towards 50 with a frame of 0.05 seconds, the step is
        // (55 - 25) * 0.2 = 6. The min limits a long frame to closing the gap once.
        current += (static_cast<float>(target) + 5.f - current) * std::min(1.f, hearth::World::Current().Delta() * 4.f);
        Brevano::AudioManager::PlaySfx(&Sounds::updateMech);
        co_await hearth::NextFrame();
    }
    // The loop ends with current at or past the target, so the exact value is written here.
    if (fillImage) fillImage->fillAmount = static_cast<float>(target) / 100.f;
    ShowPercent(persentsText, static_cast<float>(target));
    if (target != 100) {
        SetState(ScreenProgress::State::Next);
        co_return;
    }
    Brevano::AudioManager::PlaySfx(&Sounds::unlockDefault);
    StartRoutine(Reveal());
    // Reveal runs meanwhile: two punches of 0.3 seconds and a pause of 0.1 bring the opened item
    // up at about 0.7, just before the Collect state is set at 0.8.
    co_await hearth::WaitRealtime(0.8f);
    SetState(ScreenProgress::State::Collect);
}

hearth::Routine WidgetMechanicProgress::Reveal() {
    FadeGroup(shyness, 1.f, 0.5f, hearth::Easing::Linear);
    if (progressIngredientParent) {
        hearth::Object& silhouette = progressIngredientParent->Owner();
        for (int i = 0; i < 2; ++i) {
            hearth::TweenHandle punch = silhouette.PunchScale(hearth::Vec3(0.1f), 0.3f, 1, 1.f);
            // Waiting for each punch keeps the two from running on the same scale at once.
            co_await punch;
        }
    }
    co_await hearth::WaitRealtime(0.1f);
    if (openParent) openParent->SetActive(true);
    if (ingredientNameText) {
        ingredientNameText->Owner().SetActive(true);
        ingredientNameText->Owner().PunchScale(hearth::Vec3(0.1f), 0.2f);
    }
    if (progressTopTextParent) progressTopTextParent->SetActive(false);
    if (openedIngredientImage) openedIngredientImage->Owner().PunchScale(hearth::Vec3(0.3f), 0.6f, 1, 1.f);
    isRotateShyness = true;
    if (progressIngredientParent) {
        // The handle is captured for the completion callback, which runs two seconds later, when
        // the silhouette may already be destroyed.
        hearth::Handle<hearth::Object> silhouette = progressIngredientParent->OwnerHandle();
        FadeGroup(progressIngredientParent, 0.f, 2.f, hearth::Easing::OutExpo);
        silhouette->Scale(5.f, 2.f).Ease(hearth::Easing::Flash).OnComplete([silhouette] {
            if (silhouette) silhouette->SetActive(false);
            VibrationInitiator::Instance().QuickVibrate();
        });
    }
}

void WidgetMechanicProgress::Update() {
    // The turning lasts from the flag's setting in Reveal until the next Fill clears it.
    if (isRotateShyness && shyness) shyness->Owner().Rotate({0.f, 0.f, 0.5f}, true);
}

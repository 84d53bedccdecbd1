/*
 * Shows the room's level, its progress bar and its income as a number with an icon beside it. The
 * level comes from the upgrade count in IdleModel, while the bar and the income are handed in by
 * callers. UpdateLevelDisplay also starts the upgrade guide once the level is high enough and no
 * other tutorial stage is in the way.
 */
#include "ui/screens/room/widget_idle_money.h"

#include "ui/tutorials/room/widget_idle_focus.h"
#include "world/idle/idle_model.h"
#include "world/idle/idle_progress.h"

#include "core/saves/game_data.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/scene/object.h"

#include <string>

HEARTH_COMPONENT(WidgetIdleMoney);

namespace {
constexpr float kFillSeconds = 0.5f;
constexpr float kIconStepPerCharacter = 18.f;
}  // namespace

void WidgetIdleMoney::Describe(hearth::Fields& f) {
    f("_focusItem", _focusItem);
    f("level", level);
    f("fillImage", fillImage);
    f("moneyIcon", moneyIcon);
    f("MPSCount", MPSCount);
}

void WidgetIdleMoney::Show(bool) { Owner().SetActive(true); }

void WidgetIdleMoney::Hide(bool) { Owner().SetActive(false); }

hearth::ui::RectTransform* WidgetIdleMoney::FocusItemParent() const {
    return _focusItem ? _focusItem->ParentRect().Get() : nullptr;
}

// The icon moves right by 18 units for each character after the first, to stay clear of the text:
// "7" leaves it at 0, "1250" puts it at 54.
void WidgetIdleMoney::SetMoneyPerSecondCount(int count) {
    const std::string text = std::to_string(count);
    if (MPSCount) MPSCount->SetText(text);
    if (moneyIcon)
        moneyIcon->SetAnchoredPosition(
            {kIconStepPerCharacter * static_cast<float>(text.size()) - kIconStepPerCharacter, 0.f});
}

void WidgetIdleMoney::SetFillAmount(float amount) {
    if (fillTweener.IsActive()) fillTweener.Kill();
    if (!fillImage) return;
    hearth::Handle<hearth::ui::Image> bar = fillImage;
    // The bar starts from where it stands now, so a call in the middle of a fill goes on without a
    // jump.
    const float from = bar->fillAmount;
    auto set = [bar](float value) {
        if (bar) bar->fillAmount = value;
    };
    // An amount of exactly 0 means a new level and takes the other path below.
    if (amount != 0.f) {
        fillTweener = hearth::tween::Value(from, amount, kFillSeconds, set).Target(bar);
        return;
    }
    // A level was just reached: the bar runs full, then starts again from nothing.
    fillTweener = hearth::tween::Value(from, 1.f, kFillSeconds, set).Target(bar).OnComplete([bar] {
        if (bar) bar->fillAmount = 0.f;
    });
}

void WidgetIdleMoney::SetLevel(int) {}

void WidgetIdleMoney::UpdateLevelDisplay() {
    ::IdleProgress* progress = Idle::IdleModel::Instance().IdleProgress();
    // Levels are counted from 1: no upgrades show 1, and the seventh upgrade shows 8, the first
    // level that can bring the guide.
    const int shown = (progress ? progress->CurrentUpdatesCount() : 0) + 1;
    if (level) level->SetText(std::to_string(shown));
    if (shown < UPGRADE_GUIDE_LEVEL) return;
    // Offered until its button is tapped: a game killed over the guide shows it again. Never over the first-run
    // tutorial, whose step it would take the place of, nor again over itself.
    if (ZQ::GameData::GetBool(UPGRADE_GUIDE_FLAG, false) &&
        PlayerData::Instance().tutorials.Value().isShowedIdleUpgrade)
        return;
    WidgetIdleFocus* focus = UIScreens::Instance().GetElement<WidgetIdleFocus>();
    if (!focus || !WidgetIdleFocus::IsDone() || focus->IsInTutorialProcess() ||
        focus->CurrentStage() != WidgetIdleFocus::Stage::None)
        return;
    // Saved before the guide starts. The flag alone does not stop a later offer, since the test
    // above also wants isShowedIdleUpgrade.
    ZQ::GameData::SetBool(UPGRADE_GUIDE_FLAG, true);
    focus->StartTutorialUpgrade();
}

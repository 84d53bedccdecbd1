/*
 * Passes the level's calls on to one of two result variants and holds that choice steady from one
 * Hide to the next. Calls that need a single variant go through Active, which makes the choice
 * first if this screen has none yet. Show, Hide and Clear deal with both variants, so the idle one
 * neither stays visible nor keeps orders. The border accessors are static and go by the shared
 * flag alone, without triggering a choice.
 */
#include "ui/screens/order_result/screen_order_completion.h"

#include "platform/base/statics.h"
#include "platform/scene/object.h"
#include "platform/sdk/quibkit.h"

HEARTH_COMPONENT(ScreenOrderCompletion);

namespace {
HEARTH_STATIC_RESET([] { ScreenOrderCompletion::useVarloScale = false; });
}  // namespace

void ScreenOrderCompletion::Describe(hearth::Fields& f) {
    f("screenOrderCompletionDefault", screenOrderCompletionDefault);
    f("screenOrderCompletionVarlo", screenOrderCompletionVarlo);
}

void ScreenOrderCompletion::ChooseVariant() const {
    const bool wanted = QuibKit::gameConfig().ads_active_varlo_reward == 1;
    // A missing variant yields to the other: with the switch at 1 and no Varlo handle the flag is
    // false, and with the switch off and no default handle it is true. If both are missing, Active
    // returns null and its callers do nothing or return 0 or null.
    useVarloScale = wanted ? static_cast<bool>(screenOrderCompletionVarlo) : !screenOrderCompletionDefault;
    chosen_ = true;
}

void ScreenOrderCompletion::EnsureChosen() const {
    if (!chosen_) ChooseVariant();
}

OrderCompletionVariant* ScreenOrderCompletion::Active() const {
    EnsureChosen();
    if (useVarloScale) return screenOrderCompletionVarlo.Get();
    return screenOrderCompletionDefault.Get();
}

void ScreenOrderCompletion::Show(bool immediately) {
    showing_ = true;
    Owner().SetActive(true);
    OrderCompletionVariant* active = Active();
    // The casts give the two handle types one element type for the list. The idle variant is
    // hidden before the active one is shown.
    for (OrderCompletionVariant* variant : {static_cast<OrderCompletionVariant*>(screenOrderCompletionDefault.Get()),
                                            static_cast<OrderCompletionVariant*>(screenOrderCompletionVarlo.Get())})
        if (variant && variant != active) variant->Hide(immediately);
    if (active) active->Show(immediately);
}

void ScreenOrderCompletion::Hide(bool immediately) {
    showing_ = false;
    // The choice for the next level may differ from the variant now on screen, so both are hidden
    // below rather than just the active one.
    ChooseVariant();
    if (screenOrderCompletionDefault) screenOrderCompletionDefault->Hide(immediately);
    if (screenOrderCompletionVarlo) screenOrderCompletionVarlo->Hide(immediately);
}

void ScreenOrderCompletion::AddPhaseToScreen(IOrder* order) {
    if (OrderCompletionVariant* active = Active()) active->AddPhaseToScreen(order);
}

void ScreenOrderCompletion::Clear() {
    // Both: the variant not in use must not keep orders of a stage that is gone.
    if (screenOrderCompletionDefault) screenOrderCompletionDefault->Clear();
    if (screenOrderCompletionVarlo) screenOrderCompletionVarlo->Clear();
}

int ScreenOrderCompletion::GetOrderCompleteResult() const {
    OrderCompletionVariant* active = Active();
    return active ? active->GetOrderCompleteResult() : 0;
}

void ScreenOrderCompletion::UpdateMoneyAward(int additionalMoney) {
    if (OrderCompletionVariant* active = Active()) active->UpdateMoneyAward(additionalMoney);
}

void ScreenOrderCompletion::BoostedByPlate(float boostValue) {
    if (OrderCompletionVariant* active = Active()) active->BoostedByPlate(boostValue);
}

hearth::ui::RectTransform* ScreenOrderCompletion::MoneyAwardTransform() const {
    OrderCompletionVariant* active = Active();
    return active ? active->MoneyAwardTransform() : nullptr;
}

float ScreenOrderCompletion::badResultBorder() {
    return useVarloScale ? ScreenOrderCompletionVarlo::badResultBorder : ScreenOrderCompletionDefault::badResultBorder;
}

// Writes to the border of whichever variant the flag selects at this moment; the other variant's
// border keeps its value.
void ScreenOrderCompletion::badResultBorder(float value) {
    (useVarloScale ? ScreenOrderCompletionVarlo::badResultBorder : ScreenOrderCompletionDefault::badResultBorder) =
        value;
}

float ScreenOrderCompletion::defaultResultBorder() {
    return useVarloScale ? ScreenOrderCompletionVarlo::defaultResultBorder
                         : ScreenOrderCompletionDefault::defaultResultBorder;
}

void ScreenOrderCompletion::defaultResultBorder(float value) {
    (useVarloScale ? ScreenOrderCompletionVarlo::defaultResultBorder
                   : ScreenOrderCompletionDefault::defaultResultBorder) = value;
}

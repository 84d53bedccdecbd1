#include "ui/screens/order_result/screen_order_completion.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(ScreenOrderCompletion);

void ScreenOrderCompletion::Describe(hearth::Fields& f) {
    f("screenOrderCompletionDefault", screenOrderCompletionDefault);
}

void ScreenOrderCompletion::Show(bool immediately) {
    showing_ = true;
    Owner().SetActive(true);
    if (screenOrderCompletionDefault) screenOrderCompletionDefault->Show(immediately);
}

void ScreenOrderCompletion::Hide(bool immediately) {
    showing_ = false;
    if (screenOrderCompletionDefault) screenOrderCompletionDefault->Hide(immediately);
}

void ScreenOrderCompletion::AddPhaseToScreen(IOrder* order) {
    if (screenOrderCompletionDefault) screenOrderCompletionDefault->AddPhaseToScreen(order);
}

void ScreenOrderCompletion::Clear() {
    if (screenOrderCompletionDefault) screenOrderCompletionDefault->Clear();
}

int ScreenOrderCompletion::GetOrderCompleteResult() const {
    return screenOrderCompletionDefault ? screenOrderCompletionDefault->GetOrderCompleteResult() : 0;
}

void ScreenOrderCompletion::UpdateMoneyAward(int additionalMoney) {
    if (screenOrderCompletionDefault) screenOrderCompletionDefault->UpdateMoneyAward(additionalMoney);
}

void ScreenOrderCompletion::BoostedByPlate(float boostValue) {
    if (screenOrderCompletionDefault) screenOrderCompletionDefault->BoostedByPlate(boostValue);
}

hearth::ui::RectTransform* ScreenOrderCompletion::MoneyAwardTransform() const {
    return screenOrderCompletionDefault ? screenOrderCompletionDefault->MoneyAwardTransform() : nullptr;
}

#pragma once
// The order-result screen as the screen manager and the level see it: stages register their orders here, the level
// clears it at preparation, and the customers read the result and the borders. It drives its variant.
//
//     if (auto* result = UIScreens::Instance().GetElement<ScreenOrderCompletion>()) result->AddPhaseToScreen(this);

#include "ui/screens/order_result/screen_order_completion_default.h"

#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

class ScreenOrderCompletion : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    void AddPhaseToScreen(IOrder* order);
    void Clear();
    int GetOrderCompleteResult() const;
    void UpdateMoneyAward(int additionalMoney);
    void BoostedByPlate(float boostValue);
    hearth::ui::RectTransform* MoneyAwardTransform() const;

    static float badResultBorder() { return ScreenOrderCompletionDefault::badResultBorder; }
    static void badResultBorder(float value) { ScreenOrderCompletionDefault::badResultBorder = value; }
    static float defaultResultBorder() { return ScreenOrderCompletionDefault::defaultResultBorder; }
    static void defaultResultBorder(float value) { ScreenOrderCompletionDefault::defaultResultBorder = value; }

    /// The multiplier-picker variant is not part of this build: the screen always runs the default one.
    static inline bool useVarloScale = false;

    hearth::Handle<ScreenOrderCompletionDefault> screenOrderCompletionDefault;

private:
    bool showing_ = false;
};

#pragma once
// The order-result screen as the screen manager and the level see it: stages register their orders here, the level
// clears it at preparation, and the customers read the result and the borders. It drives one of its two variants,
// the usual one or the swinging multiplier (the remote switch `ads_active_varlo_reward` at 1).
//
//     if (auto* result = UIScreens::Instance().GetElement<ScreenOrderCompletion>()) result->AddPhaseToScreen(this);
//
// The switch is read when the screen is hidden (the screen manager hides it as the scene starts and as each level's
// result gives way), never when it shows: a level is scored, shown and paid by the variant that took its orders,
// with that variant's borders, however the remote configuration changes while it plays.

#include "ui/screens/order_result/screen_order_completion_default.h"
#include "ui/screens/order_result/screen_order_completion_varlo.h"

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
    /// The variant that takes this level's orders, or none.
    OrderCompletionVariant* Active() const;

    /// The borders of the active variant's kind.
    static float badResultBorder();
    static void badResultBorder(float value);
    static float defaultResultBorder();
    static void defaultResultBorder(float value);

    /// The swinging-multiplier variant is the active one.
    static inline bool useVarloScale = false;

    hearth::Handle<ScreenOrderCompletionDefault> screenOrderCompletionDefault;
    hearth::Handle<ScreenOrderCompletionVarlo> screenOrderCompletionVarlo;

private:
    /// Reads the remote switch; a screen without that variant keeps to the other.
    void ChooseVariant() const;
    /// The first use of a screen that was never hidden chooses too.
    void EnsureChosen() const;

    bool showing_ = false;
    mutable bool chosen_ = false;
};

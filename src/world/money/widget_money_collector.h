#pragma once
// Pays a sum into the wallet with a stream of flying coins. The money is the player's at the call; the coins and the
// counting wallet only show it arriving.

#include "core/screens/screen_element.h"

#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

#include <memory>

class WidgetMoneyCollector : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    /// Pays `moneyCount` into the saved money at once, then flies `walletCount` coins from the spawn point to the
    /// target and counts the wallet up after `walletUpdateDelay` seconds.
    void CollectMoney(hearth::Vec3 moneySpawnPos, hearth::Vec3 moneyTargetPos, int moneyCount, int walletCount,
                      float walletUpdateDelay);

    /// One flying coin, with a MoneyParticlePart and a particle effect whose duration is the flight's plus 1 s.
    std::shared_ptr<hearth::Template> coin;

private:
    hearth::Routine Flight(hearth::Vec3 from, hearth::Vec3 to, int paidFrom, int paid, int coins, float counterDelay);
    /// A coin on its way; none when the template is missing or is no coin.
    void LaunchCoin(hearth::Vec3 from, hearth::Vec3 to, float delay, bool punch);
};

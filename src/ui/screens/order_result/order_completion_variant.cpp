/*
 * Scores a finished order, shows the result and pays for it once. AddPhaseToScreen gathers the
 * stages, Show turns their average into a tier that picks moneyBoost, and AnimateSmiles then opens
 * the video offer or, without one, pays the base money. PayBase and PayAd share
 * StartSpawnMoneyProcess, where _paymentStarted lets one payout through per showing. The coins and
 * the wallet's counter are only a display: the money reaches the player data when the coins are
 * done, in GetReward or CompleteOrder, and CompleteOrder then moves the level's end on.
 */
#include "ui/screens/order_result/order_completion_variant.h"

#include "ui/ads/offer_mediator.h"

#include "rewards/tea_bank/tea_bank.h"
#include "world/money/money_particle_part.h"
#include "world/money/widget_wallet.h"

#include "services/ads/ad.h"

#include "core/audio/vibration_initiator.h"
#include "core/camera/eye.h"
#include "core/conductors/level/game_cycle.h"
#include "core/conductors/level/runtime.h"
#include "core/level/level_data.h"
#include "core/math/counting.h"
#include "core/remote/remote_records.h"
#include "core/saves/game_data.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/motion/tween.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"
#include "platform/ui/ui_tweens.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

namespace {
// Tier returns 0 to 2 and indexes the reward lists directly, so a list needs at least this many
// entries.
constexpr std::size_t kTiers = 3;

bool IsBonusLevel() {
    std::shared_ptr<LevelData> level = Runtime::Instance().CurrentLevelData();
    return level && level->LevelType() == LevelData::LevelTypes::Bonus;
}

/// A remote list is used only when it names every tier.
void TakeList(std::vector<int>& list, const std::vector<int>& remote, const std::vector<int>& builtIn,
              const char* name) {
    // Entries past the third are kept but never picked by a tier.
    if (remote.size() >= kTiers) {
        list = remote;
        return;
    }
    hearth::log::Warning("The remote order money '{}' names {} of 3 amounts: the built-in list is used", name,
                         remote.size());
    list = builtIn;
}
}  // namespace

int OrderCompletionVariant::WholePart(float factor, int amount) {
    const float product = factor * static_cast<float>(amount);
    // Written as a negated comparison so that NaN lands here as well, since every comparison with
    // NaN is false. NaN gives the amount back unchanged.
    if (!(product > static_cast<float>(INT32_MIN))) return product != product ? amount : INT32_MIN;
    // INT32_MAX rounds up to 2147483648 as a float, so the test must include equality: converting
    // that value to int would be undefined.
    if (product >= static_cast<float>(INT32_MAX)) return INT32_MAX;
    return static_cast<int>(product);
}

// The amounts and flags of a showing, such as moneyBoost and _paymentStarted, are not listed,
// since Show and the payout set them.
void OrderCompletionVariant::Describe(hearth::Fields& f) {
    f("orderResultItem", orderResultItem);
    f("_phasesSpawnPoint", _phasesSpawnPoint);
    f("_orderPhasesPalletes", _orderPhasesPalletes);
    f("_smiles", _smiles);
    f("_awardInfoPanel", _awardInfoPanel);
    f("_awardInfoGroup", _awardInfoGroup);
    f("moneyPanel", moneyPanel);
    f("xText", xText);
    f("moneyParticle", moneyParticle);
    f("_moneyImageTransform", _moneyImageTransform);
    f("_moneyBoostImageTransform", _moneyBoostImageTransform);
    f("_walletSpot", _walletSpot);
    f("teaBankTransform", teaBankTransform);
    f("_delayParticleMove", _delayParticleMove);
    f("_moneyPartsCount", _moneyPartsCount);
    f("_moneyPartsBoostCount", _moneyPartsBoostCount);
    f("rewards", rewards);
    f("bonusRewards", bonusRewards);
    f("_boostByPlatePanel", _boostByPlatePanel);
    f("_boostByPlateText", _boostByPlateText);
}

// Once found, the target is kept. If the wallet is not there yet, the next enabling looks again,
// and until then CoinTarget falls back to _walletSpot.
void OrderCompletionVariant::OnEnable() {
    if (_moneyTargetTransform) return;
    if (WidgetWallet* wallet = UIScreens::Instance().GetElement<WidgetWallet>())
        _moneyTargetTransform = wallet->MoneyImageTransform();
}

hearth::ui::RectTransform* OrderCompletionVariant::CoinTarget() const {
    return _moneyTargetTransform ? _moneyTargetTransform.Get() : _walletSpot.Get();
}

// Orders are held as plain pointers and read again when the results are worked out, so they must
// stay alive until Clear. A missing icon or row is logged, but the order still counts toward the
// pay.
void OrderCompletionVariant::AddPhaseToScreen(IOrder* order) {
    if (!order) return;
    _orderPhases.push_back(order);
    const OrderPhaseType type = order->PhaseType();
    std::shared_ptr<hearth::ui::Sprite> icon;
    auto found = std::find_if(_orderPhasesPalletes.begin(), _orderPhasesPalletes.end(),
                              [type](const OrderPhaseDisplay& row) { return row.PhaseType() == type; });
    if (found != _orderPhasesPalletes.end())
        icon = found->PhaseSprite();
    else
        hearth::log::Warning("The order result has no icon for the stage kind {}", static_cast<int>(type));
    hearth::Handle<OrderResultItem> row;
    if (orderResultItem) {
        hearth::Handle<hearth::Object> parent = _phasesSpawnPoint ? _phasesSpawnPoint->OwnerHandle() : OwnerHandle();
        if (hearth::Handle<hearth::Object> made = orderResultItem->Instantiate(parent))
            row = made->Get<OrderResultItem>();
    }
    if (!row) hearth::log::Error("The order result could not make a row for an order");
    // The row list stays aligned with the orders even when a row could not be made.
    _orderResultItems.push_back(row);
    if (row) row->InitializePhaseSprite(icon);
}

// Destroys the rows this screen made but only forgets the orders, which it does not own.
void OrderCompletionVariant::Clear() {
    for (const hearth::Handle<OrderResultItem>& row : _orderResultItems)
        if (row) hearth::World::Current().Destroy(row->OwnerHandle());
    _orderResultItems.clear();
    _orderPhases.clear();
    moneyBoost = 0;
}

// Averages only the orders that count toward the account, whereas the pay in UpdateAllResults
// averages all of them. The fraction is dropped: 70 and 85 give 77. With nothing to count the
// result is 0.
int OrderCompletionVariant::GetOrderCompleteResult() const {
    double sum = 0.0;
    int counted = 0;
    for (IOrder* order : _orderPhases) {
        if (!order || !order->IsAccount()) continue;
        sum += order->GetResult();
        ++counted;
    }
    return counted == 0 ? 0 : static_cast<int>(sum / counted);
}

// A result equal to a border belongs to the higher tier. With borders of 40 and 70, 39 gives 0, 40
// gives 1 and 70 gives 2.
int OrderCompletionVariant::Tier(float result) const {
    if (result < BadResultBorder()) return 0;
    if (result < DefaultResultBorder()) return 1;
    return 2;
}

// Empty text or an unreadable record leaves the current lists as they are. In a readable record
// each list is judged by itself: three rewards and two bonusRewards give the remote rewards beside
// the built-in bonus list.
void OrderCompletionVariant::SetJSON(std::string_view text) {
    if (text.empty()) {
        hearth::log::Info("Null JSON Room Idle");
        return;
    }
    std::optional<JSONFinalOrderMoney> record = ReadRemoteRecord<JSONFinalOrderMoney>(text, "json_final_order_money");
    if (!record) return;
    const JSONFinalOrderMoney builtIn;
    TakeList(rewards, record->rewards, builtIn.rewards, "rewards");
    TakeList(bonusRewards, record->bonusRewards, builtIn.bonusRewards, "bonusRewards");
    hearth::log::Info("JSON Room Idle load done!");
}

// Gives each row its smile and picks the pay from the average. Results of 80, 75 and 60 sum to
// 215, and whole division by 3 gives 71, which Tier then places.
void OrderCompletionVariant::UpdateAllResults() {
    long long sum = 0;
    for (std::size_t i = 0; i < _orderPhases.size(); ++i) {
        const int result = _orderPhases[i] ? _orderPhases[i]->GetResult() : 0;
        // A row can be empty when it could not be made; its order still goes into the sum.
        if (i < _orderResultItems.size() && _orderResultItems[i])
            _orderResultItems[i]->UpdateSmileSprite(
                _smiles[static_cast<std::size_t>(Tier(static_cast<float>(result)))]);
        sum += result;
    }
    // No order at all reads as a result of 0.
    const int average = _orderPhases.empty() ? 0 : static_cast<int>(sum / static_cast<long long>(_orderPhases.size()));
    const bool bonus = IsBonusLevel();
    const std::vector<int>& table = bonus ? bonusRewards : rewards;
    // Lives as long as the function because the reference below may point into it.
    const JSONFinalOrderMoney builtIn;
    const std::vector<int>& safe = table.size() >= kTiers ? table : (bonus ? builtIn.bonusRewards : builtIn.rewards);
    moneyBoost = safe[static_cast<std::size_t>(Tier(static_cast<float>(average)))];
    PriceOffer(bonus);
}

void OrderCompletionVariant::Show(bool) {
    // The remote amounts must be in place before UpdateAllResults reads the lists, or this showing
    // would pay by the old ones.
    SetJSON(QuibKit::gameConfig().json_final_order_money);
    BeforeResults();
    _particlesSpaned = false;
    _isSpawnMoneyProcess = false;
    _paymentStarted = false;
    // These four flags make the screen ready for one new payout. _paymentStarted and _released are
    // lowered nowhere else, so a second payout needs a new Show.
    _released = false;
    UpdateAllResults();

    Owner().SetActive(true);
    if (_boostByPlatePanel) _boostByPlatePanel->Owner().SetActive(false);
    // The offer stays disabled while the smiles play; AnimateSmiles opens it afterwards.
    if (OfferMediator* offer = Offer()) offer->Disable();

    if (hearth::ui::RectTransform* panel = moneyPanel.Get()) {
        hearth::Object& object = panel->Owner();
        // A tween left from an earlier showing would go on writing the scale and undo the reset to
        // 0.
        hearth::tween::Kill(hearth::TweenTarget(&object));
        object.SetLocalScale(0.f);
        object.Scale(1.1f, 0.3f).Delay(1.6f);
    }
    if (hearth::Handle<hearth::ui::CanvasGroup> group = _awardInfoGroup) {
        group->alpha = 0.f;
        hearth::ui::FadeAlpha(*group, 1.f, 0.3f);
    }
    StartRoutine(AnimateSmiles());
    if (_isBoostedByPlatePhase && _boostByPlatePanel) {
        hearth::Object& badge = _boostByPlatePanel->Owner();
        badge.SetLocalScale(0.f);
        badge.SetActive(true);
        // The tween may finish after the badge is gone, so the callback holds a handle it can test
        // instead of a reference.
        hearth::Handle<hearth::Object> held = badge.Self();
        badge.Scale(1.f, 0.3f).OnComplete([held] {
            if (held) held->PunchScale(hearth::Vec3(0.1f), 0.1f, 10, 1.f);
        });
    }
}

void OrderCompletionVariant::Hide(bool) {
    // Whatever still runs of this showing ends with it: the smiles, the coins and their counter.
    StopAllRoutines();
    // Started but not released means the counter may be showing money the player data does not
    // hold. After the release the money is there, and the count may run to its end.
    if (_paymentStarted && !_released) {
        // The wallet stays on other screens: it must not go on counting toward money that was never paid.
        walletCount_.Kill();
        if (WidgetWallet* wallet = UIScreens::Instance().GetElement<WidgetWallet>()) wallet->UpdateCounter(false);
    }
    Owner().SetActive(false);
}

hearth::Routine OrderCompletionVariant::AnimateSmiles() {
    // A copy, because Clear may empty the member list while this routine is waiting. The handles
    // are tested again after the waits, since the rows themselves may be destroyed.
    std::vector<hearth::Handle<OrderResultItem>> rows = _orderResultItems;
    for (const hearth::Handle<OrderResultItem>& row : rows) {
        if (!row) continue;
        row->Owner().SetLocalScale(0.f);
        // The smile is shrunk separately from its row, so that the row can appear first without
        // it.
        if (hearth::ui::Image* smile = row->SmilePhaseImage()) smile->Owner().SetLocalScale(0.f);
    }
    co_await hearth::WaitRealtime(0.1f);
    auto popIn = [](hearth::Object& object) {
        hearth::Handle<hearth::Object> held = object.Self();
        object.Scale(1.f, 0.2f).OnComplete([held] {
            if (held) held->PunchScale(hearth::Vec3(0.1f), 0.25f, 10, 1.f);
        });
    };
    // First all rows, then all smiles, 0.15 seconds apart. Three full rows take 0.1 + 0.45 + 0.45
    // seconds, and the offer opens one second later.
    for (const hearth::Handle<OrderResultItem>& row : rows) {
        if (!row) continue;
        popIn(row->Owner());
        co_await hearth::WaitRealtime(0.15f);
    }
    for (const hearth::Handle<OrderResultItem>& row : rows) {
        if (!row || !row->SmilePhaseImage()) continue;
        popIn(row->SmilePhaseImage()->Owner());
        co_await hearth::WaitRealtime(0.15f);
    }
    co_await hearth::Wait(1.f);
    if (!Offer()) {
        hearth::log::Error("The order result has no video offer: the base money is paid");
        PayBase();
        co_return;
    }
    OpenOffer();
}

void OrderCompletionVariant::PayBase() {
    StartSpawnMoneyProcess(_moneyImageTransform.Get(), CoinTarget(), _moneyPartsCount, [this] { CompleteOrder(); });
}

void OrderCompletionVariant::PayAd() {
    // Must come before the flag below. Raised during a running base payout, _particlesSpaned would
    // make CompleteOrder skip the base money.
    if (_paymentStarted) return;
    _particlesSpaned = true;
    StartSpawnMoneyProcess(_moneyBoostImageTransform.Get(), CoinTarget(), _moneyPartsBoostCount,
                           [this] { GetReward(); });
}

void OrderCompletionVariant::OnResolved() {
    OfferMediator* offer = Offer();
    if (!offer) return;
    offer->Disable();
    // Nothing is awaited any more: a loading indicator would go on turning beside the coins.
    if (offer->progress) offer->progress->SetActive(false);
}

void OrderCompletionVariant::StartSpawnMoneyProcess(hearth::ui::RectTransform* start, hearth::ui::RectTransform* target,
                                                    unsigned count, std::function<void()> completion) {
    // _isSpawnMoneyProcess drops again in CompleteOrder, while _paymentStarted holds until the
    // next Show and so keeps a late button press from paying twice.
    if (_isSpawnMoneyProcess || _paymentStarted) return;
    _isSpawnMoneyProcess = true;
    _paymentStarted = true;
    // The offer is done with: neither of its buttons may start a second payout.
    OnResolved();
    VibrationInitiator::Instance().QuickVibrate();
    // The routine gets handles instead of the raw pointers because the coins are launched over
    // many frames and either end may be destroyed meanwhile.
    StartRoutine(SpawnMoneyProcess(hearth::Handle<hearth::ui::RectTransform>(start),
                                   hearth::Handle<hearth::ui::RectTransform>(target), count, std::move(completion),
                                   true));
    TeaBank* jar = ActiveTeaBank();
    // The jar's share comes on top: the amount paid to the player is not reduced by it.
    if (!jar || jar->IsFull() || !TeaBank::isBankNeeded) return;
    if (teaBankTransform) {
        const hearth::Object& point = jar->moneyPosition ? *jar->moneyPosition : jar->Owner();
        // Without a screen spot for the jar, the target stays where it was and the coins fly
        // there.
        if (std::optional<Eye::ScreenSpot> spot = Eye::Instance().ScreenSpotOf(point.Position()))
            teaBankTransform->SetScreenPosition(spot->point);
    }
    // Three tenths of the coins, rounded down: 12 coins send 3 to the jar.
    const auto tipCoins = static_cast<unsigned>(std::floor(0.3 * static_cast<double>(count)));
    StartRoutine(
        SpawnMoneyProcess(hearth::Handle<hearth::ui::RectTransform>(start), teaBankTransform, tipCoins, {}, false));
    // Takes the full coin count, not tipCoins, because the count is how AddMoneyToTeaBank tells
    // the base payout from the boosted one.
    StartRoutine(AddMoneyToTeaBank(count));
}

TeaBank* OrderCompletionVariant::ActiveTeaBank() {
    OrderTable* table = GameCycle::Instance().ActiveOrderTable();
    return table ? table->teaBank.Get() : nullptr;
}

hearth::Routine OrderCompletionVariant::AddMoneyToTeaBank(unsigned count) {
    const bool base = count == _moneyPartsCount;
    co_await hearth::WaitRealtime(base ? 1.3f : 1.5f);
    // The fraction is dropped when the jar is paid: a payout of 55 gives 16.5 and adds 16.
    const double share = 0.3 * static_cast<double>(base ? moneyBoost : moneyRewardBoost);
    // The jar of the table active now: the level's end may have moved on since the payout started.
    if (TeaBank* jar = ActiveTeaBank()) jar->AddMoney(static_cast<int>(std::trunc(share)));
}

void OrderCompletionVariant::FlyCoin(hearth::ui::RectTransform* start, hearth::ui::RectTransform* target, float delay,
                                     bool punch) {
    if (!moneyParticle) return;
    std::function<void()> arrived;
    if (punch)
        arrived = [] {
            if (WidgetWallet* wallet = UIScreens::Instance().GetElement<WidgetWallet>()) wallet->MoneyPunch();
        };
    // Without a target the coins fly to this screen's own position.
    const hearth::Vec3 to = target ? MoneyParticlePart::CenterOf(*target) : Owner().Position();
    MoneyParticlePart::Launch(*moneyParticle, OwnerHandle(), start, to, _particleDurationMove, _delayParticleMove,
                              delay, std::move(arrived), "The order result");
}

// Launches the coins 0.025 seconds apart, waits a second and then calls the completion. With 12
// coins that is 11 * 0.025 + 1 = 1.275 seconds. When the routine is stopped before that, the
// completion does not run and nothing is paid.
hearth::Routine OrderCompletionVariant::SpawnMoneyProcess(hearth::Handle<hearth::ui::RectTransform> start,
                                                          hearth::Handle<hearth::ui::RectTransform> target,
                                                          unsigned count, std::function<void()> completion,
                                                          bool toWallet) {
    if (!toWallet) hearth::log::Info("Money to Bank - {}", count);
    // Read before the first launch because FlyCoin passes it on; without an effect the earlier
    // value stays.
    if (moneyParticle && moneyParticle->Source())
        if (const hearth::ParticleEffect* effect = moneyParticle->Source()->Get<hearth::ParticleEffect>())
            _particleDurationMove = effect->Settings().duration;
    // Leaves the last coin for after the counter has started. Writing i + 1 < count keeps a count
    // of 0 from wrapping round, as count - 1 would.
    for (unsigned i = 0; i + 1 < count; ++i) {
        // Each coin's delay is 0.01 seconds shorter than the one before: the fourth gets
        // _delayParticleMove - 0.03.
        FlyCoin(start.Get(), target.Get(), _delayParticleMove - 0.01f * static_cast<float>(i), true);
        co_await hearth::Wait(0.025f);
    }
    if (toWallet) {
        if (count == _moneyPartsCount)
            UpdateMoneyWidgetField(moneyBoost, 0.65f, 0.5f);
        else
            UpdateMoneyWidgetField(moneyRewardBoost, 0.8f, 0.35f);
    }
    if (count > 0)
        FlyCoin(start.Get(), target.Get(), _delayParticleMove - 0.01f * static_cast<float>(count - 1), false);
    co_await hearth::Wait(1.f);
    _isBoostedByPlatePhase = false;
    if (_boostByPlatePanel) _boostByPlatePanel->Owner().SetActive(false);
    // The jar's run passes an empty function, and calling that would throw.
    if (completion) completion();
}

// Only the label moves here. It must start before the completion pays, since the starting amount
// is read from the player data and would otherwise include the new money.
void OrderCompletionVariant::UpdateMoneyWidgetField(int amount, float duration, float delay) {
    WidgetWallet* wallet = UIScreens::Instance().GetElement<WidgetWallet>();
    hearth::Handle<hearth::ui::Label> label = wallet ? wallet->moneyCountText : hearth::Handle<hearth::ui::Label>{};
    if (!label) return;
    const int from = PlayerData::Instance().money.Value();
    // Added the same way as the payment itself, so the label ends on the figure that will be
    // stored, even at the top of the range.
    const int total = SaturatingAdd(from, amount);
    // The count runs in float, which cannot hold every whole number above 16777216, so the end of
    // the tween writes the exact total from the int.
    walletCount_ = hearth::tween::Value(static_cast<float>(from), static_cast<float>(total), duration,
                                        [label](float value) {
                                            if (label) label->SetText(std::to_string(static_cast<int>(value)));
                                        })
                       .Target(label)
                       .Delay(delay)
                       .OnComplete([label, total] {
                           if (label) label->SetText(std::to_string(total));
                       });
}

// The boosted amount is paid instead of the base money, not on top of it: PayAd has raised
// _particlesSpaned, so CompleteOrder adds nothing more.
void OrderCompletionVariant::GetReward() {
    PlayerData& player = PlayerData::Instance();
    const int before = player.money.Value();
    player.money = SaturatingAdd(before, moneyRewardBoost);
    QuibKit::trackSoftIncome(moneyRewardBoost, before, "soft_money_place_level_ad_reward_complete");
    CompleteOrder();
}

// The one way out of both payouts. With 500 in the wallet and a moneyBoost of 75, the base route
// stores 575 and reports an income of 75 on a balance of 500.
void OrderCompletionVariant::CompleteOrder() {
    _isSpawnMoneyProcess = false;
    if (_released) return;
    if (!_particlesSpaned) {
        PlayerData& player = PlayerData::Instance();
        const int before = player.money.Value();
        player.money = SaturatingAdd(before, moneyBoost);
        QuibKit::trackSoftIncome(moneyBoost, before, "soft_money_place_level_complete");
    }
    // The level is paid: a restart now moves on instead of paying it again.
    if (MarksLevelPaid()) ZQ::GameData::SetBool(Runtime::LEVEL_FINISHED_KEY, true);
    // Set before moving on, so that a Hide caused by the next call finds the payout finished and
    // leaves the wallet's counter alone.
    _released = true;
    UIScreens::NextSquension();
}

/*
 * Bursts emojis around the customer and turns the touched ones into money. ShowEmoji settles the
 * count and whether this burst teaches, SpawningEmojis makes the emojis, and Fly starts a flight
 * routine on each. An emoji then either outlives its time and is removed by Kill, or is touched
 * and sends coins, the last of which pays into the order result screen when it arrives.
 * `_isSpawnMoneyProcess` keeps these two endings apart. The waits here run on game time, so the
 * money-collect tip, which stops time, holds the emojis in place as well.
 */
#include "ui/widgets/customer_rating.h"

#include "ui/buttons/anchored_move.h"
#include "ui/screens/order_result/screen_order_completion.h"
#include "ui/tutorials/tutorial_overlays.h"
#include "world/money/money_particle_part.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"
#include "core/camera/eye.h"
#include "core/conductors/level/runtime.h"
#include "core/level/level_data.h"
#include "core/level/person_emotion.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/motion/tween.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/raw_image.h"

#include <array>
#include <cmath>
#include <numbers>

HEARTH_COMPONENT(WidgetCustomerRating);
HEARTH_COMPONENT(FinishEmojiPart);

namespace {
constexpr float kRegularMoveSeconds = 4.f;
constexpr float kBonusMoveSeconds = 2.f;
constexpr float kBonusSpawnGap = 0.04f;  ///< Game seconds between the emojis of a bonus spiral.
constexpr float kCoinGap = 0.025f;       ///< Game seconds between two coins of one emoji.
constexpr float kConfettiSeconds = 3.f;

// Takes corners 0 and 2 as opposite ones, so their average is the centre: (100, 50) and (300, 150)
// give (200, 100).
hearth::Vec2 ScreenCenter(const hearth::ui::RectTransform& rect) {
    const std::array<hearth::Vec2, 4> corners = rect.ScreenCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

hearth::Vec3 WorldCenter(const hearth::ui::RectTransform& rect) {
    const std::array<hearth::Vec3, 4> corners = rect.WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

/// Makes a copy of a template under `parent`, standing where `at` is on screen (a new UI element is placed by the
/// next layout pass, so it is placed in screen terms).
hearth::Handle<hearth::Object> MakeAt(const hearth::Template& made, hearth::Handle<hearth::Object> parent,
                                      const hearth::ui::RectTransform& at) {
    // The copy may be null and is returned as such, so a caller that goes on to use it has to test
    // it.
    hearth::Handle<hearth::Object> copy = made.Instantiate(parent);
    if (!copy) return copy;
    if (hearth::ui::RectTransform* rect = copy->Get<hearth::ui::RectTransform>())
        rect->SetScreenPosition(ScreenCenter(at));
    else
        copy->SetPosition(WorldCenter(at));
    return copy;
}

// Missing level data counts as a regular level.
bool IsBonusLevel() {
    std::shared_ptr<LevelData> level = Runtime::Instance().CurrentLevelData();
    return level && level->LevelType() == LevelData::LevelTypes::Bonus;
}

// Without the result screen the burst is sized as for a result of 0.
int OrderResult() {
    ScreenOrderCompletion* result = UIScreens::Instance().GetElement<ScreenOrderCompletion>();
    return result ? result->GetOrderCompleteResult() : 0;
}

WidgetTutorialMoneyCollect* MoneyTutorial() { return UIScreens::Instance().GetElement<WidgetTutorialMoneyCollect>(); }

/// One emoji's flight after it is made: out to `target`, grown, tilted, and after `life` game seconds gone.
hearth::Routine EmojiFlight(hearth::Handle<FinishEmojiPart> emoji, hearth::Vec2 target, float moveSeconds, float tilt,
                            float life) {
    // Used without a test up to the first wait, so the caller must pass a live emoji. After a wait
    // the emoji may have been destroyed, hence the handle checks below.
    hearth::Object& object = emoji->Owner();
    if (hearth::ui::RectTransform* rect = object.Get<hearth::ui::RectTransform>())
        MoveAnchored(*rect, target, moveSeconds).Ease(hearth::Easing::OutExpo);
    // The growth to 1.2 runs from 0.1 to 0.4 s and the return to 1 from 0.2 to 0.4 s, so the two
    // overlap. Fly has set the scale to 0 beforehand.
    object.Scale(1.2f, 0.3f).Delay(0.1f).Ease(hearth::Easing::OutExpo);
    object.Scale(1.f, 0.2f).Delay(0.2f).Ease(hearth::Easing::OutExpo);
    object.RotateLocal(hearth::Vec3(0.f, 0.f, tilt), 2.f).Delay(0.8f).Ease(hearth::Easing::InFlash);
    co_await hearth::Wait(life);
    if (!emoji) co_return;
    // Awaited, so that the face has shrunk away before Kill removes the object. If the emoji is
    // sending coins by then, Kill does nothing and the coin routine removes it.
    hearth::TweenHandle shrink = emoji->Owner().Scale(0.f, 0.2f).Ease(hearth::Easing::OutFlash);
    co_await shrink;
    if (emoji) emoji->Kill();
}
}  // namespace

// ---- the widget

void WidgetCustomerRating::Describe(hearth::Fields& f) {
    f("emojiSpawnPosition", emojiSpawnPosition);
    f("emojiPrefab", emojiPrefab);
    f("goodEmoji", goodEmoji);
    f("notBadEmoji", notBadEmoji);
    f("badEmoji", badEmoji);
    f("confettiPrefab", confettiPrefab);
    f("_bonusEmojiSpawnCount", _bonusEmojiSpawnCount);
    f("radius", radius);
    f("yOffset", yOffset);
}

// Has to come before ShowEmoji, which gives up while the widget is inactive.
void WidgetCustomerRating::Show(bool) {
    showing_ = true;
    Owner().SetActive(true);
    Brevano::AudioManager::PlaySfx(&Sounds::whooshFast);
}

void WidgetCustomerRating::Hide(bool) {
    showing_ = false;
    // Handles of emojis already gone are empty and skipped. The list itself is cleared by the next
    // ShowEmoji.
    for (const hearth::Handle<hearth::ui::RectTransform>& emoji : _spawnedEmojis)
        if (emoji)
            if (FinishEmojiPart* part = emoji->Owner().Get<FinishEmojiPart>()) part->Kill();
    // The tip holds game time at a stop: left behind with its emojis gone, it would hold the next level too.
    if (_isTutorial)
        if (WidgetTutorialMoneyCollect* tutorial = MoneyTutorial();
            tutorial && tutorial->IsShowing() && tutorial->Owner().ActiveInHierarchy())
            tutorial->Hide(false);
    Owner().SetActive(false);
}

// Null for a type outside the three moods; the emojis then keep the picture of their template.
const std::vector<std::string>* WidgetCustomerRating::PicturesFor(int type) const {
    switch (static_cast<PersonEmotionType>(type)) {
        case PersonEmotionType::Default:
            return &notBadEmoji;
        case PersonEmotionType::Happy:
            return &goodEmoji;
        case PersonEmotionType::Sad:
            return &badEmoji;
        default:
            return nullptr;
    }
}

// Clears what the last burst left, so that placement starts again from angle 0 and radius 1 and
// the tip's hand gets this burst's emojis alone.
void WidgetCustomerRating::ShowEmoji(int type) {
    radius = 1.f;
    angle = 0.f;
    _spawnedEmojis.clear();
    _isTutorial = false;
    // Tested before the tutorial flag is touched, so a burst that cannot be seen does not use up
    // the one lesson.
    if (!Owner().ActiveInHierarchy()) {
        hearth::log::Warning("The customer rating is not shown: no emojis");
        return;
    }
    PlayerData& player = PlayerData::Instance();
    if (!player.tutorials.Value().isShowedMoneyDrag) {
        // Saved before anything is taught: leaving the game halfway through the tip does not bring
        // it back.
        player.tutorials.Value().isShowedMoneyDrag = true;
        player.tutorials.Save();
        _isTutorial = true;
        if (WidgetTutorialMoneyCollect* tutorial = MoneyTutorial()) tutorial->Show(false);
    }
    const bool bonus = IsBonusLevel();
    emojiSpawnCount = bonus ? _bonusEmojiSpawnCount : rating::EmojiCount(OrderResult());
    StartRoutine(SpawningEmojis(type, bonus));
    // Comes after the spawning has started, because the hand needs emojis to visit. A regular
    // burst has no wait inside its loop; a bonus burst adds its later emojis to the overlay's own
    // list.
    if (_isTutorial)
        if (WidgetTutorialMoneyCollect* tutorial = MoneyTutorial()) tutorial->MoveHand(_spawnedEmojis);
}

hearth::Routine WidgetCustomerRating::SpawningEmojis(int type, bool bonusLevel) {
    VibrationInitiator::Instance().VibrateByType(hearth::HapticImpulse::Success);
    const std::vector<std::string>* pictures = PicturesFor(type);
    hearth::Handle<hearth::Object> parent = emojiSpawnPosition ? emojiSpawnPosition->OwnerHandle() : OwnerHandle();
    // The widget may be destroyed during a wait, so the routine tests this handle before touching
    // members again.
    hearth::Handle<WidgetCustomerRating> self(this);
    for (int i = 0; i < emojiSpawnCount; ++i) {
        VibrationInitiator::Instance().VibrateByType(hearth::HapticImpulse::Success);
        hearth::Handle<hearth::Object> made =
            emojiPrefab ? emojiPrefab->Instantiate(parent) : hearth::Handle<hearth::Object>{};
        FinishEmojiPart* part = made ? made->Get<FinishEmojiPart>() : nullptr;
        // A template that is missing or lacks the part would fail the same way on the next turn,
        // so the whole burst ends here. The useless copy is destroyed, as nothing else would
        // remove it.
        if (!part) {
            hearth::log::Error("The customer rating's emoji has no FinishEmojiPart");
            if (made) hearth::World::Current().Destroy(made);
            co_return;
        }
        // Set before the emoji can be touched: the touch uses it to tell a tutorial burst and to
        // find where coins are made.
        part->rating = this;
        _spawnedEmojis.push_back(made->Get<hearth::ui::RectTransform>());
        // The hand shares the burst's list: a spiral still being made when the hand set out joins its round.
        if (_isTutorial && i > 0)
            if (WidgetTutorialMoneyCollect* tutorial = MoneyTutorial(); tutorial && !tutorial->_emojis.empty())
                tutorial->_emojis.push_back(_spawnedEmojis.back());
        Brevano::AudioManager::PlaySfx(&Sounds::emojiSpawn);
        // The face has to be the template's first child. The random index runs from 0 to size - 1,
        // and an empty list leaves the texture as it is.
        if (pictures && !pictures->empty() && !made->Children().empty())
            if (hearth::ui::RawImage* face = made->Children().front()->Get<hearth::ui::RawImage>())
                face->texture =
                    (*pictures)[static_cast<std::size_t>(hearth::Rng().Range(0, static_cast<int>(pictures->size())))];
        Fly(*part, bonusLevel ? kBonusMoveSeconds : kRegularMoveSeconds, bonusLevel);
        // A regular burst is made in one go. A bonus burst of 24 spreads over 24 x 0.04 = 0.96
        // game seconds, longer in real time while the tip slows the game.
        if (bonusLevel) {
            co_await hearth::Wait(kBonusSpawnGap);
            if (!self) co_return;
        }
    }
    co_await hearth::NextFrame();
}

void WidgetCustomerRating::Fly(FinishEmojiPart& emoji, float moveSeconds, bool bonusLevel) {
    hearth::Random& random = hearth::Rng();
    // Hidden until the flight's growth begins 0.1 s later.
    emoji.Owner().SetLocalScale(0.f);
    const int d = random.Range(0, 100);
    // Placement carries on from the previous emoji: the widget's angle, radius and side go in, and
    // the moved values are stored back below. Skipping the store would give the next emoji the
    // same starting point.
    rating::Placement placement{angle, radius, _isLastEmojiOnLeftSide};
    if (bonusLevel)
        placement.NextSpiral();
    else
        placement.NextSide(random, d);
    angle = placement.angle;
    radius = placement.radius;
    _isLastEmojiOnLeftSide = placement.lastOnLeft;
    const float radians = angle * std::numbers::pi_v<float> / 180.f;
    // The target lies on an ellipse flattened by `yOffset` and raised by 100. With radius 1, reach
    // 380 and `yOffset` 0.85, angle 0 gives (380, 100) and angle 90 gives (0, 423).
    const float reach = static_cast<float>(random.Range(360, 400));
    const hearth::Vec2 target = hearth::Vec2(std::cos(radians) * radius, std::sin(radians) * yOffset * radius) * reach +
                                hearth::Vec2(0.f, 100.f);
    const float tilt = (random.Chance(0.5f) ? -1.f : 1.f) * static_cast<float>(random.Range(40, 60));
    // Counted from the start of the flight, not its end: a regular emoji moving for 4 s then stays
    // 1 to 3 s, a bonus one moving for 2 s stays 3 to 5 s.
    const float life = random.Range(5.f, 7.f);
    emoji.StartRoutine(EmojiFlight(hearth::Handle<FinishEmojiPart>(&emoji), target, moveSeconds, tilt, life));
}

void WidgetCustomerRating::PlayParticles() {
    if (!confettiPrefab) return;
    hearth::Handle<hearth::Object> confetti = confettiPrefab->Instantiate(Eye::Instance().OwnerHandle());
    if (!confetti) return;
    // The call has the confetti as its target and tests the handle once more, since the confetti
    // may be gone before the 3 s are over.
    hearth::tween::DelayedCall(kConfettiSeconds, [confetti] {
        if (confetti) hearth::World::Current().Destroy(confetti);
    }).Target(confetti);
}

// ---- one emoji

void FinishEmojiPart::Describe(hearth::Fields& f) {
    f("moneyParticle", moneyParticle);
    f("_delayParticleMove", _delayParticleMove);
    f("emojiIcon", emojiIcon);
    f("burstEffect", burstEffect);
}

void FinishEmojiPart::Awake() { _animator = Owner().Get<hearth::Animator>(); }

void FinishEmojiPart::OnPointerEnter(const hearth::ui::PointerEvent&) { OnClickEmoji(); }

// Coins and bursts must outlive the emoji, which is destroyed right after making them, so they go
// under the widget, or beside the emoji when it has no widget.
hearth::Handle<hearth::Object> FinishEmojiPart::EffectsParent() const {
    if (rating) return rating->OwnerHandle();
    return Owner().Parent();
}

// `isEntered` makes an emoji pay once. It is set after the tutorial check, so a touch refused
// there still vibrates and sounds but leaves the emoji free to be touched again.
void FinishEmojiPart::OnClickEmoji() {
    if (isEntered) return;
    VibrationInitiator::Instance().QuickVibrate();
    Brevano::AudioManager::PlaySfx(&Sounds::emojiBurst);
    WidgetTutorialMoneyCollect* tutorial = MoneyTutorial();
    // The touch that takes the tip away does so once; while the tip is in its hide process,
    // further touches leave it alone.
    if (tutorial && tutorial->Owner().ActiveInHierarchy() && !tutorial->IsInHideProcess()) tutorial->Hide(false);
    const bool tutorialBurst = rating && rating->IsTutorial();
    // While the tip still slows time down, the emoji waits to be touched again. A tip that is missing, or went
    // before its hand was ready, would otherwise leave every emoji of the burst untouchable.
    if (tutorialBurst && tutorial && tutorial->Owner().ActiveInHierarchy() && !tutorial->IsReadyToSwipe()) return;
    isEntered = true;
    // Without the result screen there is no target, and the coins stay where they are made.
    ScreenOrderCompletion* result = UIScreens::Instance().GetElement<ScreenOrderCompletion>();
    _targetPosition = result ? result->MoneyAwardTransform() : nullptr;
    _countOfMoney = rating::EmojiMoney(result ? result->GetOrderCompleteResult() : 0);
    hearth::ui::RectTransform* self = Owner().Get<hearth::ui::RectTransform>();
    if (burstEffect && self) MakeAt(*burstEffect, EffectsParent(), *self);
    // Copied for the callback, which must not use this emoji: it is destroyed before the last coin
    // lands. The screen is looked up again on arrival for the same reason, as it may have changed
    // meanwhile.
    const int money = _countOfMoney;
    StartSpawnMoneyProcess(self, _countOfMoney, [money] {
        if (ScreenOrderCompletion* screen = UIScreens::Instance().GetElement<ScreenOrderCompletion>())
            screen->UpdateMoneyAward(money);
    });
}

// Pays the same amount as the callback given in OnClickEmoji, so running both for one emoji would
// pay twice.
void FinishEmojiPart::OnMoneyInRewardPositionHandle() {
    if (ScreenOrderCompletion* screen = UIScreens::Instance().GetElement<ScreenOrderCompletion>())
        screen->UpdateMoneyAward(_countOfMoney);
}

void FinishEmojiPart::Kill() {
    // The coin routine runs on this emoji, so destroying it now would cut off the coins still to
    // be sent and the payment with them.
    if (_isSpawnMoneyProcess) return;
    if (burstEffect)
        if (hearth::ui::RectTransform* self = Owner().Get<hearth::ui::RectTransform>())
            MakeAt(*burstEffect, EffectsParent(), *self);
    hearth::World::Current().Destroy(OwnerHandle());
}

// A second call while coins are being sent returns without running its `completion`. The face is
// hidden at once, but the object has to stay on to run the routine.
void FinishEmojiPart::StartSpawnMoneyProcess(hearth::ui::RectTransform* start, int count,
                                             std::function<void()> completion) {
    if (_isSpawnMoneyProcess) return;
    if (emojiIcon) emojiIcon->SetActive(false);
    _isSpawnMoneyProcess = true;
    VibrationInitiator::Instance().QuickVibrate();
    StartRoutine(SpawnMoneyProcess(hearth::Handle<hearth::ui::RectTransform>(start), count, std::move(completion)));
}

hearth::Routine FinishEmojiPart::SpawnMoneyProcess(hearth::Handle<hearth::ui::RectTransform> start, int count,
                                                   std::function<void()> completion) {
    // Used if no particle effect is found. The template's duration replaces it, and then that of a
    // coin actually made.
    float flight = 1.f;
    if (moneyParticle && moneyParticle->Source())
        if (const hearth::ParticleEffect* effect = moneyParticle->Source()->Get<hearth::ParticleEffect>())
            flight = effect->Settings().duration;
    // The last coin pays: it goes last, after the others.
    auto fly = [&](float delay, std::function<void()> arrived) {
        // If no coin can be made, `arrived` runs at once, here and below, so the money is still
        // paid.
        if (!moneyParticle || !start) {
            if (arrived) arrived();
            return;
        }
        hearth::Handle<hearth::Object> coin = MakeAt(*moneyParticle, EffectsParent(), *start);
        MoneyParticlePart* part = coin ? coin->Get<MoneyParticlePart>() : nullptr;
        if (!part) {
            hearth::log::Error("The rating emoji's coin has no MoneyParticlePart");
            if (coin) hearth::World::Current().Destroy(coin);
            if (arrived) arrived();
            return;
        }
        if (const hearth::ParticleEffect* effect = coin->Get<hearth::ParticleEffect>())
            flight = effect->Settings().duration;
        const hearth::Vec3 to = _targetPosition ? WorldCenter(*_targetPosition) : coin->Position();
        // The move takes what the effect has left after the delay: a duration of 1.5 s and a delay
        // of 1 s leave 0.5 s. The floor of 0 covers an effect shorter than the delay.
        part->MoveToPosition(to, std::max(0.f, flight - _delayParticleMove), delay, std::move(arrived));
    };
    // Sends all coins but the last. For a count of 5 and a delay of 1 s, four are made 0.025 s
    // apart with delays 1.00, 0.99, 0.98 and 0.97, so they set off at 1.00, 1.015, 1.03 and 1.045
    // s. The last is made at 0.1 s and sets off at 1.1 s.
    for (int i = 0; i + 1 < count; ++i) {
        fly(_delayParticleMove - 0.01f * static_cast<float>(i), {});
        co_await hearth::Wait(kCoinGap);
    }
    // Outside the loop, so even a count of 0 or 1 sends one coin and runs `completion`.
    fly(_delayParticleMove, std::move(completion));
    // Destroyed here directly and not through Kill, which refuses while coins are being sent. The
    // coins fly on, as they are not children of the emoji.
    hearth::World::Current().Destroy(OwnerHandle());
}

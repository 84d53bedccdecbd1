#pragma once
// The customer's rating at the level's end: while the customer eats, emoji faces burst out around it. An emoji the
// finger slides over bursts into coins that fly to the order result's money and add to the order's base money;
// the others shrink away after five to seven seconds. The first burst ever also runs the money-collect tip.
//
//     rating->Show(false);
//     ... one real second later ...
//     rating->ShowEmoji(static_cast<int>(Person::EmotionType::Happy));

#include "ui/widgets/rating_rules.h"

#include "core/screens/screen_element.h"

#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class WidgetCustomerRating;

/// One emoji of a burst: touched (a finger entering it is enough), it bursts into its coins.
class FinishEmojiPart : public hearth::Component, public hearth::ui::PointerEnterHandler {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void OnPointerEnter(const hearth::ui::PointerEvent& event) override;

    void OnClickEmoji();
    /// Unless its coins are on their way: a burst where it is, and the emoji goes.
    void Kill();
    /// Hides the face and sends `count` coins from `start` to the money; `completion` runs when the last arrives.
    void StartSpawnMoneyProcess(hearth::ui::RectTransform* start, int count, std::function<void()> completion);
    /// Adds this emoji's money to the order's base money.
    void OnMoneyInRewardPositionHandle();

    bool IsEntered() const { return isEntered; }
    bool IsSpawnMoneyProcess() const { return _isSpawnMoneyProcess; }
    int CountOfMoney() const { return _countOfMoney; }

    std::shared_ptr<hearth::Template> moneyParticle;  ///< A coin, with a particle effect whose duration is its flight.
    float _delayParticleMove = 1.f;
    hearth::Handle<hearth::Object> emojiIcon;       ///< The visible face.
    std::shared_ptr<hearth::Template> burstEffect;  ///< Where it pops.
    hearth::Handle<WidgetCustomerRating> rating;    ///< The burst it belongs to (run time).

private:
    hearth::Routine SpawnMoneyProcess(hearth::Handle<hearth::ui::RectTransform> start, int count,
                                      std::function<void()> completion);
    /// The rating widget's object, where coins and bursts are made.
    hearth::Handle<hearth::Object> EffectsParent() const;

    hearth::Handle<hearth::ui::RectTransform> _targetPosition;
    int _countOfMoney = 5;
    bool _isSpawnMoneyProcess = false;
    bool isEntered = false;
    hearth::Handle<hearth::Animator> _animator;
};

class WidgetCustomerRating : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    /// Switches on with a whoosh.
    void Show(bool immediately) override;
    /// Every emoji that is not bursting goes, and so does a money-collect tip this burst started.
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    /// A burst for the customer's mood (`Person::EmotionType`: 0 plain, 1 happy, 2 sad).
    void ShowEmoji(int type);
    bool IsTutorial() const { return _isTutorial; }
    /// Confetti under the camera rig for 3 s.
    void PlayParticles();

    const std::vector<hearth::Handle<hearth::ui::RectTransform>>& SpawnedEmojis() const { return _spawnedEmojis; }

    hearth::Handle<hearth::ui::RectTransform> emojiSpawnPosition;  ///< Over the customer: parent and start.
    std::shared_ptr<hearth::Template> emojiPrefab;                 ///< A FinishEmojiPart with a face as first child.
    std::vector<std::string> goodEmoji;                            ///< Pictures for a happy customer.
    std::vector<std::string> notBadEmoji;                          ///< For a plain one.
    std::vector<std::string> badEmoji;                             ///< For a sad one.
    std::shared_ptr<hearth::Template> confettiPrefab;
    int emojiSpawnCount = 0;  ///< Of the current burst (run time).
    int _bonusEmojiSpawnCount = 24;
    float radius = 1.f;
    float yOffset = 0.85f;
    float angle = 0.f;  ///< Degrees (run time).
    bool _isLastEmojiOnLeftSide = false;

private:
    hearth::Routine SpawningEmojis(int type, bool bonusLevel);
    /// Starts one emoji's flight on the emoji itself: it ends with the emoji.
    void Fly(FinishEmojiPart& emoji, float moveDuration, bool bonusLevel);
    const std::vector<std::string>* PicturesFor(int type) const;

    std::vector<hearth::Handle<hearth::ui::RectTransform>> _spawnedEmojis;
    bool _isTutorial = false;
    bool showing_ = false;
};

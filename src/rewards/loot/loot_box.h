#pragma once
// The loot-box screen's boxes. A box is a button over a 3D chest; a tap (with a key left) opens the chest, reveals
// the next prize of the key collector's list on the box's panel and pays it, whatever box was tapped.

#include "rewards/loot/loot_prize.h"

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

#include <memory>

class MoneyParticlePart;
namespace hearth {
class Animator;
class Template;
}  // namespace hearth

/// The key that turns in a chest's lock as it opens.
class LootBoxKey : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override { fields("_body", _body); }
    hearth::Object* Body() const { return _body.Get(); }
    hearth::Handle<hearth::Object> _body;
};

/// The 3D chest of a box: it idles once started, and opens with a key, a burst of light and its lid.
class LootBoxChest : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void Launch(float delay);
    void Open();
    /// Shrinks away and switches off.
    void Hide();

    std::shared_ptr<hearth::Template> _keyTemplate;
    hearth::Handle<hearth::Object> _keySpawnPoint;
    hearth::Handle<hearth::Animator> _chestAnimator;
    std::shared_ptr<hearth::Template> _openEffect;  ///< Sparks and rays at the lid as it opens.

private:
    hearth::Routine Idle(float delay);
    hearth::Routine Opening();
    hearth::Handle<LootBoxKey> _animationKey;
};

/// The prize panel of a box: money, the best prize or a crystal. Money and items are paid at the reveal; a crystal
/// is credited at the tap as well, so closing the screen early loses nothing, and its count-up only shows it.
class LootBoxInfo : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;

    void ActivatePrizeInfo(const LootPrize& prize);
    void ActivateMoneyInfo(int value);
    void ActivateBestPrizeInfo(const std::shared_ptr<hearth::ui::Sprite>& sprite);
    void ActivateCrystalInfo();

    hearth::Handle<hearth::Object> _moneyLootInfoObject, _bestPrizeInfoObject, _crystalInfoObject;
    hearth::Handle<hearth::Object> _startInfoPoint, _endInfoPoint;
    float _speedMove = 1.f;
    hearth::Handle<hearth::ui::Label> _moneyRewardText, _crystalRewardText;
    hearth::Handle<hearth::ui::Image> _bestPrizeImage;
    std::shared_ptr<hearth::Template> _crystalParticle, _moneyParticle;
    hearth::Handle<hearth::ui::RectTransform> _moneyImageTransform;
    float _delayParticleMove = 1.f;
    unsigned _moneyPartsCount = 10;
    float _particleDurationMove = 1.f;
    int moneyBoost = 0;

private:
    enum class Run { Money, Crystal };
    hearth::Routine ActivatingInfo(hearth::Handle<hearth::Object> panel, float delay);
    hearth::Routine SpawnParticles(Run run, hearth::Handle<hearth::Object> target, unsigned count, float delay);
    void StartSpawnMoneyProcess();
    void StartSpawnCrystalProcess();
    void CountUpMoney();
    void CountUpCrystal();

    hearth::Handle<hearth::Object> _moneyTargetTransform, _cyrstalTargetTransform;
    bool _isSpawnMoneyProcess = false;
};

class LootBox : public hearth::Component {
public:
    /// After a box was opened and paid.
    static inline hearth::Event<> OnClick;

    void Describe(hearth::Fields& fields) override;
    void Awake() override;

    void SpawnChestBox(float delay);
    void HideChest();
    void OnBoxClick();

    bool IsOpened() const { return _isOpened; }
    hearth::Object* ChestSpawnPoint() const { return _chestSpawnPoint.Get(); }
    LootBoxChest* Chest() const { return _lootBoxChest.Get(); }

    std::shared_ptr<hearth::Template> _chestTemplate;
    hearth::Handle<LootBoxInfo> _lootBoxInfo;
    hearth::Handle<hearth::Object> _chestSpawnPoint;
    float _chestScale = 15.f;
    /// A burst over the box as its lid flies open.
    std::shared_ptr<hearth::Template> _openBurst;

private:
    hearth::Routine BurstAsTheLidOpens();
    hearth::Handle<hearth::ui::Button> _button;
    hearth::Handle<LootBoxChest> _lootBoxChest;
    bool _isOpened = false;
};

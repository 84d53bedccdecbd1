#pragma once
// The loot boxes at a level's end, opened with three keys: nine chests, the key icons and the best prize to be
// won. Each tap on a closed chest uses a key and pays the next prize; with the keys used up a video buys another
// three, or the player leaves. The screen releases the level's end once: after the ninth chest, or at the decline.
//
// The chests are 3D models on a stage of their own, which a camera draws into the picture behind the boxes'
// buttons; the stage is switched on only while the screen shows. The boxes keep their square and shrink to the
// room left between the title and the keys, and the picture is drawn at the pixels it covers, so it stays sharp.

#include "ui/ads/ads_mediator.h"
#include "ui/screens/world_cover.h"

#include "core/screens/custom_button.h"
#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

#include <functional>
#include <memory>
#include <vector>

class KeyDisplayItem;
class LootBox;
namespace hearth {
class SceneCamera;
class Template;
}  // namespace hearth

class ScreenLootBox : public hearth::Component, public IScreenElement {
public:
    /// The keys of the current set are used up: boxes ignore taps.
    static inline bool isAllKeysUsed = false;

    void Describe(hearth::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    bool IsAllBoxesOpened() const;
    const std::vector<hearth::Handle<LootBox>>& SpawnedLootBoxes() const { return _spawnedLootBoxes; }

    std::shared_ptr<hearth::Template> _lootBoxTemplate;
    hearth::Handle<hearth::ui::RectTransform> _lootBoxSpawnPoint;
    int _lootBoxesCount = 9;
    float _boxAnimationDifference = 0.1f;
    std::vector<hearth::Handle<KeyDisplayItem>> _spawnedDisplayKeys;
    hearth::Handle<hearth::ui::Image> background;
    hearth::Handle<hearth::ui::RectTransform> topText;
    hearth::Handle<hearth::ui::RectTransform> _bestPrize;
    hearth::Handle<hearth::ui::Image> _bestPrizeImage;
    hearth::Handle<hearth::ui::RectTransform> _boxesStash;
    hearth::Handle<hearth::ui::RectTransform> _keyStash;
    hearth::Handle<CustomButton> getKeysButton, noThanksButton;
    hearth::Handle<AdsMediator> _adsMediator;
    hearth::Handle<hearth::ui::CanvasGroup> _backgroundCanvasGroup, _areaFixerCanvasGroup;
    /// Where each box's chest stands on the chests' stage, in box order.
    std::vector<hearth::Handle<hearth::Object>> _chestSlots;
    /// The chests of the boxes in box order, taken round; empty leaves each box its own.
    std::vector<std::shared_ptr<hearth::Template>> _chestTemplates;
    /// The chests' stage with its camera.
    hearth::Handle<hearth::Object> _chestStage;
    /// The room the boxes may take, and the square holder scaled to fit in it.
    hearth::Handle<hearth::ui::RectTransform> _boxesRoom, _boxesFit;
    /// The fewest pixels a side of the chests' picture is drawn at.
    int _chestPictureMinimum = 256;

private:
    void ActivateAllKeys();
    void SpawnLootBoxes();
    void ClearLootBoxes();
    void CearKeysHistory();
    /// The icon closed, or nothing when none was open.
    KeyDisplayItem* CloseKey();
    void OnOpenLootBoxClick();
    void OnAllKeyUsedHandler();
    void OnAdsMediatorResult(AdsMediator::ResultMediator result);
    void OnRewardedKeysHandler();
    void HideClosedBoxes();
    void Leave();
    void SetWorldDrawn(bool drawn);
    /// The boxes' holder scaled to its room, and the chests drawn at the pixels their picture covers.
    void FitBoxes();
    hearth::Routine ShowRoutine();
    hearth::Routine HideRoutine();
    hearth::Routine AfterDelayAction(float seconds, std::function<void()> action);

    std::vector<hearth::Handle<LootBox>> _spawnedLootBoxes;
    bool showing_ = false;
    WorldCover worldCover_;  ///< The world goes undrawn while the faded-in backdrop hides it.
};

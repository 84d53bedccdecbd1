/*
 * Runs the HUDs shown during a level: the home and pause buttons they share, the praise words of
 * the ordinary level and the labels of the bonus level. LevelHud holds the common part; the two
 * screens extend its Describe and add their own step through SetUp or Show. Home restarts the main
 * scene, while pause only changes the screen.
 */
#include "ui/screens/hud/gameplay_hud.h"

#include "core/audio/vibration_initiator.h"
#include "core/conductors/level/runtime.h"
#include "core/scene/game_time.h"
#include "core/screens/ui_screens.h"

#include "platform/content/scene_loader.h"
#include "platform/motion/easing.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_tweens.h"

HEARTH_COMPONENT(ScreenGameplay);
HEARTH_COMPONENT(ScreenBonusGameplay);

namespace {
constexpr const char* kMainScene = "scenes/Main";
constexpr float kHomeShownY = -125.f;
constexpr float kHomeHiddenY = 200.f;

// Moves only the height: x is read afresh at each step, so another change to it is kept. The
// handle lets the tween outlive the rect without touching it.
hearth::TweenHandle SlideY(hearth::ui::RectTransform& rect, float to, float seconds) {
    hearth::Handle<hearth::ui::RectTransform> target(&rect);
    return hearth::tween::To<float>(
        target, [target] { return target ? target->AnchoredPosition().y : 0.f; },
        [target](const float& y) {
            if (target) target->SetAnchoredPosition({target->AnchoredPosition().x, y});
        },
        to, seconds);
}
}  // namespace

void LevelHud::Describe(hearth::Fields& f) {
    f("homeButton", homeButton);
    f("_pauseButton", _pauseButton);
    f("emojiPosition", emojiPosition);
}

void LevelHud::Start() {
    // A second run would subscribe the handlers twice, and one tap would then act twice.
    if (setUp_) return;
    setUp_ = true;
    if (homeButton) homeButton->onClick.Subscribe(this, &LevelHud::OnHome);
    if (_pauseButton) _pauseButton->onClick.Subscribe(this, &LevelHud::OnPause);
    SetUp();
}

void LevelHud::Show(bool) {
    if (homeButton) {
        // OnHome switches the button off, so each showing has to switch it on again.
        homeButton->interactable = true;
        if (hearth::ui::RectTransform* rect = homeButton->Owner().Get<hearth::ui::RectTransform>()) {
            // Put at the hidden height first, so the slide runs from 200 to -125 wherever the
            // button was left.
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, kHomeHiddenY});
            SlideY(*rect, kHomeShownY, 0.5f);
        }
    }
    Owner().SetActive(true);
}

void LevelHud::Hide(bool) { Owner().SetActive(false); }

void LevelHud::OnHome() {
    if (!homeButton || !homeButton->interactable) return;
    // Works as a latch: a second tap during the 0.2 s punch returns above, and the scene is loaded
    // once.
    homeButton->interactable = false;
    hearth::Handle<hearth::ui::Button> button = homeButton;
    homeButton->Owner().PunchScale(hearth::Vec3(0.2f), 0.2f, 10, 1.f).OnComplete([button] {
        if (!button) return;
        button->Owner().SetLocalScale(1.f);
        if (hearth::ui::RectTransform* rect = button->Owner().Get<hearth::ui::RectTransform>())
            SlideY(*rect, kHomeHiddenY, 0.5f);
        // The stage in play must not run on under the start screen: the scene starts again at the same level, as
        // from the pause dialog's menu.
        GameTime::Reset();
        hearth::tween::KillAll();
        hearth::SceneLoader::Load(kMainScene);
    });
}

void LevelHud::OnPause() {
    VibrationInitiator::Instance().QuickVibrate();
    UIScreens::Instance().GoToScreen(TypeScreen::PAUSE_HUD, false);
}

void ScreenGameplay::Describe(hearth::Fields& f) {
    LevelHud::Describe(f);
    f("words", words);
    f("_wordsRect", _wordsRect);
    f("_wordsGroup", _wordsGroup);
    f("badWords", badWords);
    f("goodWords", goodWords);
}

void ScreenGameplay::SetUp() {
    // The words start out clear and are seen only once ShowWord raises their alpha.
    if (_wordsGroup) _wordsGroup->alpha = 0.f;
}

void ScreenGameplay::ShowWord(WordType wordType) {
    const std::vector<WordContainer>& pool = wordType == WordType::Bad ? badWords : goodWords;
    // Returns before any tween is touched, so a word already on show finishes undisturbed.
    if (pool.empty() || !words) return;
    int pick = hearth::World::Current().Rng().Range(0, static_cast<int>(pool.size()));
    words->SetKey(pool[static_cast<std::size_t>(pick)].key);
    // Completing the pop's first half starts its settle: complete that too, or it would fight the new pop.
    scaleTween_.Kill(true);
    scaleTween_.Kill(true);
    fadeTween_.Kill(true);
    if (_wordsRect) {
        hearth::Object& word = _wordsRect->Owner();
        word.SetLocalScale(0.f);
        hearth::Handle<hearth::Object> handle = word.Self();
        // The settle is stored in the same handle as the growth, so that the next word can stop
        // either one.
        scaleTween_ = word.Scale(1.2f, 0.3f).Ease(hearth::Easing::OutFlash).OnComplete([this, handle] {
            if (handle) scaleTween_ = handle->Scale(1.f, 0.2f);
        });
    }
    if (_wordsGroup) {
        _wordsGroup->alpha = 1.f;
        // The word grows until 0.3 s, settles until 0.5 s, stays opaque until 0.7 s and is gone at
        // 1.0 s.
        fadeTween_ = hearth::ui::FadeAlpha(*_wordsGroup, 0.f, 0.3f).Delay(0.7f).Ease(hearth::Easing::Linear);
    }
}

void ScreenBonusGameplay::Describe(hearth::Fields& f) {
    LevelHud::Describe(f);
    f("strip", strip);
    f("stripBonusLevelText", stripBonusLevelText);
    f("bonusLevelText", bonusLevelText);
    f("vipGuestLocalization", vipGuestLocalization);
    f("bonusLevelLocalization", bonusLevelLocalization);
    f("label0", label0);
    f("label1", label1);
}

void ScreenBonusGameplay::Show(bool immediately) {
    std::shared_ptr<LevelData> level = Runtime::Instance().CurrentLevelData();
    // Without level data the bonus text is used. Both labels get the same key, set before the base
    // Show activates the HUD.
    const std::string& key = level && level->RewardLevel() ? vipGuestLocalization : bonusLevelLocalization;
    if (label0) label0->SetKey(key);
    if (label1) label1->SetKey(key);
    LevelHud::Show(immediately);
}

#pragma once
// The HUD while a level plays: home and pause buttons, and on the regular HUD a praise or scold word that pops up
// over the station. The bonus HUD says whether the guest is a VIP or the level a bonus one.

#include "core/screens/localization_text.h"
#include "core/screens/screen_element.h"

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include <string>
#include <vector>

/// What both level HUDs share: the home and pause buttons.
class LevelHud : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Start() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    hearth::ui::RectTransform* EmojiPosition() const { return emojiPosition.Get(); }

    hearth::Handle<hearth::ui::Button> homeButton;
    hearth::Handle<hearth::ui::Button> _pauseButton;
    hearth::Handle<hearth::ui::RectTransform> emojiPosition;

protected:
    virtual void SetUp() {}

private:
    /// Back to the start screen of the same level: the level in play is dropped, as the pause dialog's menu does.
    void OnHome();
    void OnPause();
    bool setUp_ = false;
};

class ScreenGameplay : public LevelHud {
public:
    enum class WordType { Good = 0, Bad = 1 };
    struct WordContainer {
        std::string key;
        void Describe(hearth::Fields& f) { f("key", key); }
    };

    void Describe(hearth::Fields& fields) override;
    /// A praise or scold word, picked at random among its kind, pops up and fades away.
    void ShowWord(WordType wordType);

    hearth::Handle<LocalizationText> words;
    hearth::Handle<hearth::ui::RectTransform> _wordsRect;
    hearth::Handle<hearth::ui::CanvasGroup> _wordsGroup;
    std::vector<WordContainer> badWords;
    std::vector<WordContainer> goodWords;

protected:
    void SetUp() override;

private:
    hearth::TweenHandle scaleTween_, fadeTween_;
};

class ScreenBonusGameplay : public LevelHud {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;

    hearth::Handle<hearth::ui::RectTransform> strip;
    hearth::Handle<hearth::ui::RectTransform> stripBonusLevelText;
    hearth::Handle<hearth::ui::RectTransform> bonusLevelText;
    std::string vipGuestLocalization;
    std::string bonusLevelLocalization;
    hearth::Handle<LocalizationText> label0;
    hearth::Handle<LocalizationText> label1;
};

HEARTH_ENUM_NAMES(ScreenGameplay::WordType, Good, Bad);

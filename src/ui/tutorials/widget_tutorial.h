#pragma once
// The stations' generic tip: a window with a localized line, an optional picture and, for the very first
// hold-to-roll tip only, an animated finger. A station shows it by key and may chain setters in the same frame; the
// tip appears after its delay, pulses a few times and fades away by itself, unless it is endless or stopped.
//
//     tutorial->ShowTutor("tutorial_hold_to_slice").SetWindowPosition(0, 500).SetIsEverlasting(true);
//     ...
//     tutorial->StopTutoral(false);
//
// Everything it does runs on real time, so it works while the game is slowed or stopped.

#include "core/screens/localization_text.h"
#include "core/screens/screen_element.h"

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"

#include <memory>
#include <string>
#include <string_view>

class WidgetTutorial : public hearth::Component, public IScreenElement {
public:
    /// The one tip whose finger shows, once per installation.
    static constexpr std::string_view FINGER_KEY = "tutorial_hold_to_roll";
    /// Followed by the tip's key: 1 once its finger has shown.
    static constexpr std::string_view FINGER_SHOWN_PREFIX = "haveShowTutor";

    void Describe(hearth::Fields& fields) override;

    /// Ends any tip at once and starts this one with the widget's own defaults.
    WidgetTutorial& ShowTutor(std::string key);
    /// Stops the tip: at once, or fading out.
    void StopTutoral(bool immediately);
    /// Switches on only.
    void Show(bool immediately) override;
    /// At once switches off; otherwise fades out in 0.3 s and then switches off.
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    WidgetTutorial& SetWindowPosition(float x, float y);
    /// The window takes r, g, b and `colorAlpha`; `a` is not used.
    WidgetTutorial& SetWindowColor(float r, float g, float b, float a, float colorAlpha);
    WidgetTutorial& SetTextFontSize(int size);
    WidgetTutorial& SetIsEverlasting(bool everlasting);
    /// How many times the tip pulses before it fades.
    WidgetTutorial& SetDuration(int loops);
    /// Real seconds before the tip appears.
    WidgetTutorial& SetDelay(float seconds);
    /// Shows the picture at its native size.
    WidgetTutorial& SetImage(std::shared_ptr<hearth::ui::Sprite> sprite);
    /// Kept for the stations that call them: the label and picture keep the places the widget gives them.
    WidgetTutorial& SetTextPosition(float x, float y);
    WidgetTutorial& SetImagePosition(float x, float y);

    hearth::Handle<hearth::ui::CanvasGroup> canvasGroup;
    hearth::Handle<hearth::ui::RectTransform> tutorialParent;  ///< Its parent is the object that pulses.
    hearth::Handle<LocalizationText> tipLabel;
    hearth::Handle<hearth::ui::Image> tutorialImage;
    hearth::Handle<hearth::ui::Image> tutorialField;  ///< The window's background.
    hearth::Handle<hearth::Object> tutorialFinger;    ///< The first-time finger, with its animation.
    hearth::Vec2 windowPosition{0.f, 300.f};
    hearth::Vec2 textPosition{0.f, 0.f};
    int fontSize = 60;
    hearth::Color fieldColor{0.3803922f, 0.2862745f, 0.6f, 0.5f};
    bool isEverlasting = false;
    int loopsCount = 3;
    float delay = 0.f;  ///< Real seconds.
    hearth::Vec2 imagePosition{0.f, 0.f};

    // The tip being shown.
    hearth::Vec2 currentPosition{0.f, -550.f};
    bool currentIsEverlasting = false;
    int currentLoopsCount = 2;
    float currentDelay = 2.f;
    std::shared_ptr<hearth::ui::Sprite> currentSprite;

private:
    hearth::Routine Showing();
    void RestoreDefaults();
    void ShowFinger(const std::string& key);
    /// The object that pulses: the parent of `tutorialParent`.
    hearth::Object* Pulsing() const;
    hearth::ui::Label* TipText() const;

    hearth::RoutineHandle showRoutine_;
    hearth::TweenHandle pulse_;
    hearth::TweenHandle hiding_;  ///< The fade of an animated hide, cancelled by a new tip.
    bool showing_ = false;
};

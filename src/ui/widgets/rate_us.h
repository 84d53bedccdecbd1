#pragma once
// The rate-us popup: the player picks stars and is sent to the game's page in the app store. It has its own star
// row and rate button; a second, self-contained star row opens the store as soon as a high enough star is picked.

#include "core/screens/custom_button.h"
#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"

#include <memory>
#include <string>
#include <vector>

class WidgetRateUs : public hearth::Component, public IScreenElement {
public:
    /// The game's page below the store's web host.
    static constexpr const char* STORE_PAGE = "store/apps/details?id=com.kelbrindo.app";
    /// The store's web host (a build setting; empty: no store, and nothing opens).
    static inline std::string storeHost;
    /// Opens the game's store page; false when there is no store host or nothing can open it.
    static bool OpenStorePage();

    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    /// Shrinks away (the popup always hides animated).
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    /// Lights the first n stars and offers the rate button.
    void SetRate(int starsCount);
    /// To the store, then thanks, then gone.
    void OnRateUS();
    void OnClose();

    std::vector<hearth::Handle<CustomButton>> stars;
    hearth::Handle<CustomButton> activeButton;
    hearth::Handle<CustomButton> disableButton;
    hearth::Handle<CustomButton> closeButton;
    hearth::Handle<hearth::ui::RectTransform> logoRT;
    hearth::Handle<hearth::ui::RectTransform> logoTextRT;
    hearth::Handle<hearth::ui::RectTransform> thanksImageRT;
    hearth::Handle<hearth::ui::RectTransform> rewardPanelRT;
    hearth::Handle<hearth::ui::CanvasGroup> canvasGroup;
    int starsCount = 0;

private:
    hearth::Routine Showing();
    hearth::Routine Thanks();
    /// The buttons' actions, set once for the popup's whole life.
    void WireOnce();
    bool wired_ = false;
    bool showing_ = false;
};

class StarSwitcherDisplay;

/// One star of the self-contained row.
class StarDisplay : public hearth::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void UpdateStar();
    void UpdateStarId(int id) { _starId = id; }
    void UpdateStarImage(const std::shared_ptr<hearth::ui::Sprite>& sprite);
    StarSwitcherDisplay* GetStarSwitcherDisplay() const { return _starSwitcherDisplay.Get(); }
    void SetStarSwitcherDisplay(StarSwitcherDisplay* row);
    hearth::ui::Button* Button() const { return _button.Get(); }

    int _starId = 0;

private:
    hearth::Handle<StarSwitcherDisplay> _starSwitcherDisplay;
    hearth::Handle<hearth::ui::Image> _image;
    hearth::Handle<hearth::ui::Button> _button;
    bool listening_ = false;
};

/// A star row that opens the store from the third star on, and otherwise arms the rate button to close.
class StarSwitcherDisplay : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;

    void UpdateStars(int index);
    void UpdateRateUsButton(int index);
    void OpenUrl();
    void Close();
    void QuickOpenUrl(int index);

    int _starsLimit = 3;
    std::shared_ptr<hearth::ui::Sprite> _lightStar;
    std::shared_ptr<hearth::ui::Sprite> _darkStar;
    hearth::Handle<hearth::ui::Button> _rateButton;
    hearth::Handle<WidgetRateUs> widgetRateUs;
    std::vector<hearth::Handle<StarDisplay>> _starButtons;
};

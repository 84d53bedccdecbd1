/*
 * Runs a rating popup and a separate star row, which share OpenStorePage. In the popup, Show
 * resets every part and starts the entrance, a star tap goes through SetRate to swap the disabled
 * button for the active one, and tapping that opens the store page and plays Thanks, which ends by
 * hiding the popup. In the row, each StarDisplay reports its index to StarSwitcherDisplay, which
 * repaints the stars and decides what the rate button does. The popup's tweens and waits use real
 * time, so they go on while game time is stopped.
 */
#include "ui/widgets/rate_us.h"

#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_tweens.h"

HEARTH_COMPONENT(WidgetRateUs);
HEARTH_COMPONENT(StarDisplay);
HEARTH_COMPONENT(StarSwitcherDisplay);

namespace {
HEARTH_STATIC_RESET([] { WidgetRateUs::storeHost.clear(); });

void Grow(hearth::Object* object, float to, float seconds) {
    if (object) object->Scale(to, seconds).RealTime();
}
hearth::Object* Of(const hearth::Handle<hearth::ui::RectTransform>& rect) { return rect ? &rect->Owner() : nullptr; }
template <class T>
hearth::Object* Of(const hearth::Handle<T>& component) {
    return component ? &component->Owner() : nullptr;
}
void SetScale(hearth::Object* object, float scale) {
    if (object) object->SetLocalScale(scale);
}
}  // namespace

// False when no host is set; otherwise the result of OpenUrl.
bool WidgetRateUs::OpenStorePage() {
    if (storeHost.empty()) {
        hearth::log::Info("No store host is set: the store page is not opened");
        return false;
    }
    std::string url = storeHost;
    // Adds the separator only where the host lacks it; back() needs the non-empty string that the
    // early return above ensures.
    if (url.back() != '/') url += '/';
    return hearth::app::OpenUrl(url + STORE_PAGE);
}

void WidgetRateUs::Describe(hearth::Fields& f) {
    f("stars", stars);
    f("activeButton", activeButton);
    f("disableButton", disableButton);
    f("closeButton", closeButton);
    f("logoRT", logoRT);
    f("logoTextRT", logoTextRT);
    f("thanksImageRT", thanksImageRT);
    f("rewardPanelRT", rewardPanelRT);
}

void WidgetRateUs::WireOnce() {
    // Set once: a popup shown twice in a run must not answer every tap twice.
    if (wired_) return;
    // Set before the handles are read, so a button or star assigned after the first showing gets
    // no handler.
    wired_ = true;
    hearth::Handle<WidgetRateUs> self(this);
    if (activeButton)
        activeButton->OnClickAction = [self] {
            if (self) self->OnRateUS();
        };
    if (closeButton)
        closeButton->OnClickAction = [self] {
            if (self) self->OnClose();
        };
    // Slots count from 0 and ratings from 1, so the star at i = 2 calls SetRate(3). n is captured
    // by value, which gives each handler its own number.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i])
            stars[i]->OnClickAction = [self, n = static_cast<int>(i) + 1] {
                if (self) self->SetRate(n);
            };
}

void WidgetRateUs::Show(bool) {
    showing_ = true;
    // Stops the shrink of an earlier Hide, whose completion would switch the popup off again.
    hearth::tween::Kill(hearth::TweenTarget(&Owner()));
    Owner().SetLocalScale(0.f);
    Owner().SetActive(true);
    Grow(&Owner(), 1.f, 0.2f);
    canvasGroup = Owner().Get<hearth::ui::CanvasGroup>();
    // Thanks fades the group to 0, so a second showing would be invisible without this.
    if (canvasGroup) canvasGroup->alpha = 1.f;
    WireOnce();
    if (activeButton) activeButton->Owner().SetActive(false);
    if (disableButton) disableButton->Owner().SetActive(true);
    SetScale(Of(thanksImageRT), 0.f);
    for (const hearth::Handle<CustomButton>& star : stars) SetScale(Of(star), 0.f);
    SetScale(Of(logoRT), 0.f);
    SetScale(Of(logoTextRT), 0.f);
    // These three are not part of the entrance: they stand at full size from the start, and are
    // restored here because Thanks shrinks them to 0.
    if (rewardPanelRT) rewardPanelRT->Owner().SetLocalScale(1.f);
    if (closeButton) closeButton->Owner().SetLocalScale(1.f);
    if (disableButton) disableButton->Owner().SetLocalScale(1.f);
    StartRoutine(Showing());
}

// The logo starts at 0.6 s and the stars follow from 0.8 s, 0.05 s apart. With five stars the last
// starts at 1 s and the logo text at 1.15 s.
hearth::Routine WidgetRateUs::Showing() {
    Owner().SetAsLastSibling();
    co_await hearth::WaitRealtime(0.1f);
    if (disableButton) disableButton->IsClickable(false);
    co_await hearth::WaitRealtime(0.5f);
    Grow(Of(logoRT), 1.f, 0.3f);
    co_await hearth::WaitRealtime(0.2f);
    for (const hearth::Handle<CustomButton>& star : stars) {
        Grow(Of(star), 1.f, 0.3f);
        co_await hearth::WaitRealtime(0.05f);
    }
    co_await hearth::WaitRealtime(0.1f);
    Grow(Of(logoTextRT), 1.f, 0.3f);
}

void WidgetRateUs::SetRate(int count) {
    starsCount = count;
    // A star's first child is its lit mark. All marks go off before the first `count` go on, so
    // changing a rating from 5 to 3 leaves just the first three lit.
    for (const hearth::Handle<CustomButton>& star : stars)
        if (star && !star->Owner().Children().empty()) star->Owner().Children().front()->SetActive(false);
    for (int i = 0; i < count && i < static_cast<int>(stars.size()); ++i)
        if (const hearth::Handle<CustomButton>& star = stars[static_cast<std::size_t>(i)];
            star && !star->Owner().Children().empty())
            star->Owner().Children().front()->SetActive(true);
    if (activeButton) activeButton->Owner().SetActive(true);
    if (disableButton) {
        disableButton->Owner().SetActive(false);
        // Undoes the block set by Showing while the button is out of sight.
        disableButton->IsClickable(true);
    }
}

void WidgetRateUs::OnRateUS() {
    // The result is not used: the thanks play and the popup closes whether or not a page was
    // opened.
    OpenStorePage();
    StartRoutine(Thanks());
}

hearth::Routine WidgetRateUs::Thanks() {
    co_await hearth::WaitRealtime(0.2f);
    Grow(Of(disableButton), 0.f, 0.3f);
    Grow(Of(closeButton), 0.f, 0.3f);
    if (rewardPanelRT) {
        hearth::TweenHandle shrink = rewardPanelRT->Owner().Scale(0.f, 0.1f).RealTime();
        // Waits for the panel to be gone before the thanks image grows. With all parts present,
        // OnClose is reached after about 2.4 s: 0.2 + 0.1 + 1.7 + 0.4.
        co_await shrink;
    }
    if (thanksImageRT) {
        thanksImageRT->Owner().SetActive(true);
        Grow(&thanksImageRT->Owner(), 1.f, 0.4f);
    }
    co_await hearth::WaitRealtime(1.7f);
    if (canvasGroup) {
        hearth::TweenHandle fade = hearth::ui::FadeAlpha(*canvasGroup, 0.f, 0.4f).RealTime();
        co_await fade;
    }
    OnClose();
}

void WidgetRateUs::OnClose() { Hide(false); }

// The argument is ignored, so even Hide(true) takes the 0.2 s shrink. showing_ drops at once,
// before the popup is actually off.
void WidgetRateUs::Hide(bool) {
    showing_ = false;
    if (!Owner().ActiveSelf()) return;
    hearth::Handle<hearth::Object> self = OwnerHandle();
    hearth::tween::Kill(hearth::TweenTarget(&Owner()));
    Owner().Scale(0.f, 0.2f).RealTime().OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

// ---- the self-contained star row

void StarDisplay::Awake() {
    _image = Owner().Get<hearth::ui::Image>();
    _button = Owner().Get<hearth::ui::Button>();
}

void StarDisplay::OnEnable() {
    // One subscription serves all later enables; without the flag, each switch off and on would
    // add another and a tap would be reported several times.
    if (listening_ || !_button) return;
    listening_ = true;
    _button->onClick.Subscribe(this, &StarDisplay::UpdateStar);
}

void StarDisplay::UpdateStar() {
    // Passes the zero-based id given by the row's Awake; until that has run there is no row and a
    // tap does nothing.
    if (StarSwitcherDisplay* row = _starSwitcherDisplay.Get()) row->UpdateStars(_starId);
}

void StarDisplay::UpdateStarImage(const std::shared_ptr<hearth::ui::Sprite>& sprite) {
    if (_image) _image->sprite = sprite;
}

void StarDisplay::SetStarSwitcherDisplay(StarSwitcherDisplay* row) { _starSwitcherDisplay = row; }

void StarSwitcherDisplay::Describe(hearth::Fields& f) {
    f("_starsLimit", _starsLimit);
    f("_lightStar", _lightStar);
    f("_darkStar", _darkStar);
    f("_rateButton", _rateButton);
    f("widgetRateUs", widgetRateUs);
    f("_starButtons", _starButtons);
}

void StarSwitcherDisplay::Awake() {
    for (std::size_t i = 0; i < _starButtons.size(); ++i)
        if (StarDisplay* star = _starButtons[i].Get()) {
            star->UpdateStarId(static_cast<int>(i));
            star->SetStarSwitcherDisplay(this);
        }
}

// Darkens the whole row and then lights stars 0 to index, so index 2 shows three lit stars
// whatever was lit before.
void StarSwitcherDisplay::UpdateStars(int index) {
    for (const hearth::Handle<StarDisplay>& star : _starButtons)
        if (star) star->UpdateStarImage(_darkStar);
    for (int i = 0; i <= index && i < static_cast<int>(_starButtons.size()); ++i)
        if (StarDisplay* star = _starButtons[static_cast<std::size_t>(i)].Get()) star->UpdateStarImage(_lightStar);
    // _starsLimit is a count and index starts at 0: with a limit of 4, tapping the fourth star
    // (index 3) opens the store page at once, while a lower one only sets up the rate button.
    if (index >= _starsLimit - 1) OpenUrl();
    UpdateRateUsButton(index);
}

void StarSwitcherDisplay::UpdateRateUsButton(int index) {
    if (!_rateButton) return;
    // Drops every listener, not just this row's, so that the button carries out the latest choice
    // alone.
    _rateButton->onClick.Clear();
    if (index < _starsLimit - 1)
        _rateButton->onClick.Subscribe(this, &StarSwitcherDisplay::Close);
    else
        _rateButton->onClick.Subscribe(this, &StarSwitcherDisplay::OpenUrl);
}

void StarSwitcherDisplay::OpenUrl() {
    WidgetRateUs::OpenStorePage();
    Close();
}

void StarSwitcherDisplay::Close() {
    if (WidgetRateUs* popup = widgetRateUs.Get()) popup->Hide(true);
}

// Applies the same limit as UpdateStars but neither repaints the stars nor rewires the rate
// button; below the limit it does nothing.
void StarSwitcherDisplay::QuickOpenUrl(int index) {
    if (index >= _starsLimit - 1) OpenUrl();
}

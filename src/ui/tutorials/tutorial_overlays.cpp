/*
 * Shows the cooking and money tips as overlays whose canvas groups fade together. The base class
 * owns the fades and the delayed switch-off: Show cancels a pending one, and Hide attaches a new
 * one to the end of the fade-out. The simple tips add a pulsing finger or mark themselves as seen
 * when shown. The money tip also eases the game's time scale to zero and, once that is done, moves
 * a hand from emoji to emoji on real time. Its Hide replaces the base version, because there the
 * switch-off has to wait until time is running again.
 */
#include "ui/tutorials/tutorial_overlays.h"

#include "core/saves/game_data.h"
#include "core/saves/player_data.h"
#include "core/scene/game_time.h"

#include "platform/scene/object.h"
#include "platform/ui/ui_tweens.h"

#include <array>

HEARTH_COMPONENT(WidgetTutorialFishCutting);
HEARTH_COMPONENT(WidgetTutorialNoodles);
HEARTH_COMPONENT(WidgetTutorialRubbing);
HEARTH_COMPONENT(WidgetTutorialSoup);
HEARTH_COMPONENT(WidgetTutorialWokOpen);
HEARTH_COMPONENT(WidgetTutorialMoneyCollect);

namespace {
constexpr float kFadeInSeconds = 0.5f;   ///< Game time.
constexpr float kFadeOutSeconds = 0.4f;  ///< Game time.
constexpr float kHandCrossFade = 0.1f;
constexpr float kHandScaleSeconds = 0.2f;
constexpr float kHandRestSeconds = 1.f;
constexpr float kHandShownScale = 2.f;
}  // namespace

// ---- the shared fades

void TutorialOverlay::Describe(hearth::Fields& f) {
    f("_canvasGroups", _canvasGroups);
    f("_touchOnFinger", _touchOnFinger);
}

void TutorialOverlay::FadeIn() {
    hiding_.Kill();  // showing cancels a pending switch-off
    for (const hearth::Handle<hearth::ui::CanvasGroup>& group : _canvasGroups) {
        if (!group) continue;
        hearth::tween::Kill(hearth::TweenTarget(group));
        group->alpha = 0.f;
        hearth::ui::FadeAlpha(*group, 1.f, kFadeInSeconds);
    }
}

void TutorialOverlay::FadeOut(std::function<void()> then) {
    hiding_.Kill();
    // Ends up as the fade of the last group that exists. All the fades start together and last
    // equally long, so this one can stand for the end of them all.
    hearth::TweenHandle last;
    for (const hearth::Handle<hearth::ui::CanvasGroup>& group : _canvasGroups) {
        if (!group) continue;
        hearth::tween::Kill(hearth::TweenTarget(group));
        last = hearth::ui::FadeAlpha(*group, 0.f, kFadeOutSeconds);
    }
    if (!then) return;
    // With no group to fade there is no tween to complete, so the follow-up runs at once;
    // otherwise the overlay would never be switched off.
    if (!last.IsActive()) {
        then();
        return;
    }
    last.OnComplete(std::move(then));
    // Kept so that FadeIn or SwitchOff can cancel the follow-up. A fade without one leaves hiding_
    // empty.
    hiding_ = last;
}

void TutorialOverlay::SwitchOff() {
    hiding_.Kill();
    Owner().SetActive(false);
}

void TutorialOverlay::Show(bool) {
    showing_ = true;
    Owner().SetActive(true);
    FadeIn();
}

void TutorialOverlay::Hide(bool immediately) {
    // Cleared at the start of the hide, not at its end, so the overlay counts as no longer showing
    // while it fades.
    showing_ = false;
    if (immediately || !Owner().ActiveInHierarchy()) {
        SwitchOff();
        return;
    }
    hearth::Handle<TutorialOverlay> self(this);
    FadeOut([self] {
        if (self) self->Owner().SetActive(false);
    });
}

void AnimatedTutorialOverlay::Describe(hearth::Fields& f) {
    TutorialOverlay::Describe(f);
    f("_handAnimator", _handAnimator);
}

// ---- fish cutting

void WidgetTutorialFishCutting::Describe(hearth::Fields& f) { TutorialOverlay::Describe(f); }

void WidgetTutorialFishCutting::Show(bool immediately) {
    TutorialOverlay::Show(immediately);
    if (!_touchOnFinger) return;
    fingerPulse_.Kill();
    // The kill may have stopped an earlier pulse halfway, so the size is put back to 1 before the
    // next one starts from it.
    _touchOnFinger->Owner().SetLocalScale(1.f);
    fingerPulse_ = _touchOnFinger->Owner().PunchScale(hearth::Vec3(0.2f), 0.6f, 0, 1.f).Loops(-1);
}

void WidgetTutorialFishCutting::Hide(bool immediately) {
    TutorialOverlay::Hide(immediately);
    // The pulse loops without end, so it has to be stopped here, and the finger returns to its
    // normal size even while the overlay is still fading.
    fingerPulse_.Kill();
    if (_touchOnFinger) _touchOnFinger->Owner().SetLocalScale(1.f);
}

// ---- the tips that mark themselves as seen

void WidgetTutorialNoodles::Show(bool immediately) {
    TutorialOverlay::Show(immediately);
    PlayerData::Instance().tutorials.Value().isShowedNoodles = true;
}

void WidgetTutorialRubbing::Describe(hearth::Fields& f) {
    TutorialOverlay::Describe(f);
    f("_handAnimator", _handAnimator);
}

void WidgetTutorialSoup::Show(bool immediately) {
    TutorialOverlay::Show(immediately);
    PlayerData::Instance().tutorials.Value().isShowedSoup = true;
}

void WidgetTutorialWokOpen::Show(bool immediately) {
    TutorialOverlay::Show(immediately);
    PlayerData::Instance().tutorials.Value().isShowedWok = true;
}

// ---- money collect

void WidgetTutorialMoneyCollect::Describe(hearth::Fields& f) {
    AnimatedTutorialOverlay::Describe(f);
    f("_timeCurve", _timeCurve);
    f("_handToSliceTransform", _handToSliceTransform);
    f("_timeScalingDuration", _timeScalingDuration);
    f("_emojis", _emojis);
}

void WidgetTutorialMoneyCollect::Show(bool immediately) {
    ZQ::GameData::SetInt(SHOWN_KEY, 1);
    TutorialOverlay::Show(immediately);
    if (_touchOnFinger) _touchOnFinger->Owner().SetLocalScale(0.f);
    // A hide still easing time back gives way: its switch-off goes with its tween.
    ChangeTimeScale(0.f, _timeScalingDuration, {});
}

void WidgetTutorialMoneyCollect::ChangeTimeScale(float target, float seconds, std::function<void()> then) {
    timeTween_.Kill();
    // True during either ease, the one that stops time as well as the one that brings it back.
    _isInHideProcess = true;
    hearth::Handle<WidgetTutorialMoneyCollect> self(this);
    // Runs on real time because it drives the game's own scale: on game time it would slow itself
    // down on the way to zero.
    timeTween_ =
        hearth::tween::Value(GameTime::Scale(), target, seconds, [](float scale) { GameTime::SetScale(scale); })
            .Target(hearth::TweenTarget(this))
            .RealTime()
            .OnComplete([self, then = std::move(then)] {
                if (!self) return;
                self->_isInHideProcess = false;
                if (then) then();
            });
    if (!_timeCurve.Empty()) timeTween_.Ease(_timeCurve);
}

void WidgetTutorialMoneyCollect::Update() {
    // The ease counts only while the game runs: a dialog over it would otherwise use up the game time in which the
    // emojis grow, leaving them too small to touch and time stopped for good.
    if (!timeTween_.IsActive()) return;
    if (GameTime::IsStopped())
        timeTween_.Pause();
    else
        timeTween_.Play();
}

void WidgetTutorialMoneyCollect::MoveHand(std::vector<hearth::Handle<hearth::ui::RectTransform>> emojis) {
    // An empty list is ignored and leaves the previous emojis in use.
    if (emojis.empty() || !Owner().ActiveInHierarchy()) return;
    _emojis = std::move(emojis);
    // A newer list restarts the wait, so that only one wait is left to start the hand.
    StopRoutine(waitRoutine_);
    waitRoutine_ = StartRoutine(WaitThenMoveHand());
}

hearth::Routine WidgetTutorialMoneyCollect::WaitThenMoveHand() {
    // The hand starts only after the ease has finished, when time has already stopped.
    if (timeTween_.IsActive()) co_await timeTween_;
    StopRoutine(handRoutine_);
    handRoutine_ = StartRoutine(HandLoop());
}

// Moves index past emojis that are gone and leaves it on the one returned. With three emojis and
// index 4, slot 1 is tried first; if that is empty, index becomes 5 and slot 2 follows. At most
// one round is made, and an empty list returns null without reaching the modulo.
hearth::ui::RectTransform* WidgetTutorialMoneyCollect::EmojiFrom(std::size_t& index) const {
    for (std::size_t tried = 0; tried < _emojis.size(); ++tried, ++index)
        if (hearth::ui::RectTransform* emoji = _emojis[index % _emojis.size()].Get()) return emoji;
    return nullptr;
}

hearth::Routine WidgetTutorialMoneyCollect::HandLoop() {
    _isReadyToSwipe = true;
    std::size_t index = 0;
    // Game time has stopped: the hand moves on real time.
    if (_handAnimator) _handAnimator->realTime = true;
    // The loop has no end of its own: StopHand, called from Hide, stops it.
    for (;;) {
        hearth::ui::RectTransform* emoji = EmojiFrom(index);
        if (!emoji || !_handToSliceTransform) {
            co_await hearth::WaitRealtime(kHandRestSeconds);  // every emoji is gone: the rating hides us soon
            continue;
        }
        if (_handAnimator) _handAnimator->CrossFade("FingerMoneySlice", kHandCrossFade);
        // Read anew on each pass, so an emoji that has moved or grown is still met. The hand goes
        // to the midpoint of corners 0 and 2: (100, 40) and (180, 100) give (140, 70).
        const std::array<hearth::Vec2, 4> corners = emoji->ScreenCorners();
        _handToSliceTransform->SetScreenPosition((corners[0] + corners[2]) * 0.5f);
        handTween_ = _handToSliceTransform->Owner().Scale(kHandShownScale, kHandScaleSeconds).RealTime();
        co_await handTween_;
        co_await hearth::WaitRealtime(kHandRestSeconds);
        if (_handAnimator) _handAnimator->CrossFade("Idle", kHandCrossFade);
        // The transform is tested again because it may have gone during the waits since the check
        // at the top of the loop.
        if (_handToSliceTransform) handTween_ = _handToSliceTransform->Owner().Scale(0.f, kHandScaleSeconds).RealTime();
        co_await handTween_;
        ++index;
    }
}

void WidgetTutorialMoneyCollect::StopHand() {
    handTween_.Kill();
    StopRoutine(waitRoutine_);
    StopRoutine(handRoutine_);
}

void WidgetTutorialMoneyCollect::Hide(bool immediately) {
    showing_ = false;
    StopHand();
    if (immediately || !Owner().ActiveInHierarchy()) {
        // Killing the ease also drops its callback, so what that would have done is done by hand
        // here: the mark is cleared, the object goes off, and the scale is set straight to 1 so
        // that the game does not stay stopped.
        timeTween_.Kill();
        _isInHideProcess = false;
        SwitchOff();
        GameTime::SetScale(1.f);
        return;
    }
    // The fade gets no follow-up, since the switch-off belongs to the time ease below. That ease
    // takes half as long as the one that stopped time: 0.8 on the way in means 0.4 on the way out.
    FadeOut({});
    hearth::Handle<WidgetTutorialMoneyCollect> self(this);
    ChangeTimeScale(1.f, _timeScalingDuration * 0.5f, [self] {
        if (self) self->Owner().SetActive(false);
    });
}

#include "ui/ads/ads_screen.h"

#include "core/screens/custom_button.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"

#include <utility>

HEARTH_COMPONENT(AdsScreen);

void AdsScreen::Describe(hearth::Fields& f) {
    f("group", group);
    f("close", close);
    f("process", process);
    f("title", title);
}

void AdsScreen::Setup() {
    SetAlpha(0.f);
    LetInputThrough(true);
    ShowView(false);
}

void AdsScreen::ShowView(bool shown) {
    // A view of its own is switched off while nothing plays, so that an invisible screen costs no drawing.
    if (group && &group->Owner() != &Owner()) group->Owner().SetActive(shown);
}

void AdsScreen::SetAlpha(float alpha) {
    if (group) group->alpha = alpha;
}

void AdsScreen::LetInputThrough(bool through) {
    if (!group) return;
    group->blocksRaycasts = !through;
    group->interactable = !through;
}

hearth::TweenHandle AdsScreen::Fade(float to) {
    // The tween's functions hold this handle, not the screen, so a group that goes away in
    // mid-fade is simply skipped.
    hearth::Handle<hearth::ui::CanvasGroup> target = group;
    return hearth::tween::To<float>(
        OwnerHandle(), [target] { return target ? target->alpha : 0.f; },
        [target](const float& alpha) {
            if (target) target->alpha = alpha;
        },
        to, 0.3f);
}

void AdsScreen::Show(std::string place, std::function<void(bool)> callback) {
    StopRoutine(show_);
    // An ad still running when another is asked for ends unwatched, so that its caller hears once.
    if (std::function<void(bool)> earlier = std::exchange(resultCallback, nullptr)) earlier(false);
    show_ = StartRoutine(DoShow(std::move(place), std::move(callback)));
}

hearth::Routine AdsScreen::DoShow(std::string place, std::function<void(bool)> callback) {
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    resultCallback = std::move(callback);
    if (close) {
        close->OnClickAction = [this] { Close(); };
        close->Owner().SetActive(false);
    }
    if (process) process->SetActive(false);
    SetAlpha(0.f);
    LetInputThrough(true);
    // The screen stays invisible and lets input through for this first second. Then come three
    // seconds without the close button and three with it, before the ad counts as watched.
    co_await hearth::Wait(1.f);

    ShowView(true);
    LetInputThrough(false);
    Fade(1.f);
    if (title) title->SetText(place);
    if (process) process->SetActive(true);
    co_await hearth::Wait(3.f);

    if (close) close->Owner().SetActive(true);
    co_await hearth::Wait(3.f);

    if (close) close->Owner().SetActive(false);
    co_await Hide(true);
}

void AdsScreen::Close() {
    // Stopping the sequence first keeps it from reaching its own Hide(true).
    StopRoutine(show_);
    show_ = StartRoutine(Hide(false));
}

hearth::Routine AdsScreen::Hide(bool result) {
    LetInputThrough(true);
    Fade(0.f);
    // Longer than the 0.3 s fade, so the view is switched off only after it has faded out.
    co_await hearth::Wait(0.5f);
    ShowView(false);
    if (resultCallback) {
        // Cleared before the call, so a callback that asks for another ad does not find itself
        // still pending and get a second, false answer.
        std::function<void(bool)> callback = std::move(resultCallback);
        resultCallback = nullptr;
        callback(result);
    }
}

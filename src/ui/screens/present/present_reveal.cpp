/*
 * Builds a present's reveal out of small steps that the derived screens call from their own
 * routines. ResetVisuals begins a showing and StartStage turns on the shared ChestRender stage and
 * shows it in rawImage. The screen then puts a model in presentObj, on which WakeModel and
 * GrowModel work in that order until ClearStage destroys it. GiftBoxReveal adds the button wiring
 * and the two per-showing flags that its subclasses' routines test. The parts are checked before
 * use, so a screen laid out without some of them still runs.
 */
#include "ui/screens/present/present_reveal.h"

#include "rewards/presents/chest_render.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"
#include "core/items/item.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/graphics/graphics_system.h"
#include "platform/input/viewport.h"
#include "platform/motion/easing.h"
#include "platform/motion/tween.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<const char*, 7> kKnifeClips{"ChainsawIdle",    "ShovelPresent", "HandIdle",      "SamuraiIdle",
                                                 "HunterKnifeIdle", "SprinkleIdle",  "GuillotineIdle"};

// Kills the running fade first; a tween left from an earlier showing would go on writing its own
// alpha over this one. The colour goes back to white as well, so a tint set elsewhere is lost.
void SetAlpha(hearth::ui::Graphic* graphic, float alpha) {
    if (!graphic) return;
    hearth::tween::Kill(hearth::TweenTarget(graphic));
    graphic->color = hearth::Color(1.f, 1.f, 1.f, alpha);
}

void Fade(hearth::ui::Graphic* graphic, float alpha, float seconds) {
    if (graphic) hearth::ui::FadeAlpha(*graphic, alpha, seconds);
}

void ScaleOf(const hearth::Handle<hearth::Object>& object, float to, float seconds) {
    if (object) object->Scale(to, seconds);
}
}  // namespace

// True at the first clip whose name matches the list exactly. A model whose one listed clip is
// "ShovelPresent" passes with `withShovel` and fails without it; the other six names count either
// way.
bool HasKnifePresentClip(const hearth::Object& model, bool withShovel) {
    const hearth::Animator* animator = model.Get<hearth::Animator>();
    if (!animator) return false;
    for (const std::shared_ptr<hearth::Clip>& clip : animator->Clips()) {
        if (!clip) continue;
        const std::string name = clip->Name();
        for (const char* known : kKnifeClips)
            if (name == known && (withShovel || name != "ShovelPresent")) return true;
    }
    return false;
}

void PresentReveal::Describe(hearth::Fields& f) {
    f("topText", topText);
    f("lightImage", lightImage);
    f("background", background);
    f("rawImage", rawImage);
    f("takePresentButton", takePresentButton);
    f("_presentName", _presentName);
    f("_presentTypeTitle", _presentTypeTitle);
}

// The backdrop must be fully opaque: at alpha 0.9, halfway through its fade, the world still shows
// through and has to be drawn.
bool PresentReveal::CoversTheScreen() const {
    const hearth::ui::Image* backdrop = background.Get();
    return showing_ && backdrop && backdrop->IsActiveAndEnabled() && backdrop->color.a >= 1.f;
}

void PresentReveal::LateUpdate() {
    if (CoversTheScreen())
        cover_.Cover();
    else
        cover_.Uncover();
}

void PresentReveal::OnDisable() {
    // A disabled component gets no further LateUpdate to lift the cover, and the world would stay
    // undrawn behind a closed screen.
    cover_.Uncover();
    // The rays turn for as long as the screen shows, not on behind it.
    if (lightImage) lightImage->Owner().KillTweens();
}

// Tweens are killed before the values they drive are set, or an unfinished one from the last
// showing would move them again on the next frame.
void PresentReveal::ResetVisuals() {
    if (topText) {
        topText->KillTweens();
        topText->SetLocalScale(0.f);
    }
    SetAlpha(lightImage.Get(), 0.f);
    SetAlpha(background.Get(), 0.f);
    SetAlpha(rawImage.Get(), 0.f);
    if (lightImage) {
        lightImage->Owner().KillTweens();
        lightImage->Owner().SetLocalEulerAngles(hearth::Vec3(0.f));
    }
    if (takePresentButton) takePresentButton->Owner().SetActive(false);
    if (_presentName) _presentName->Owner().SetActive(false);
    if (_presentTypeTitle) _presentTypeTitle->Owner().SetActive(false);
}

void PresentReveal::StartStage() {
    Brevano::AudioManager::PlaySfx(&Sounds::surpriseAppear);
    ChestRender& stage = ChestRender::Instance();
    // The stage goes on before it is photographed. Without a raw image it is still turned on, so
    // ClearStage has something to turn off in either case.
    stage.EnableChest();
    if (hearth::ui::RawImage* image = rawImage.Get()) {
        stage.PhotographInto(*image);
        Fade(image, 1.f, 0.1f);
    }
}

// Needs presentObj set by the screen. No model, or a model without an animator, means no unlock
// sound either. With `soundPerClip` an animator of three clips plays the sound three times, and
// one of none stays silent.
void PresentReveal::WakeModel(bool knifeClips, bool soundPerClip) {
    hearth::Object* model = presentObj.Get();
    if (!model) return;
    // Out of the box, standing where the stage's camera looks.
    hearth::Handle<hearth::Object> top = model->Self();
    while (top->Parent()) top = top->Parent();
    model->SetParent(top, false);
    // Set after the change of parent, since a local position is measured from the new parent.
    model->SetLocalPosition(hearth::Vec3(0.f, 0.f, 10.f));
    hearth::Animator* animator = model->Get<hearth::Animator>();
    if (!animator) return;
    if (soundPerClip) {
        for (std::size_t i = 0; i < animator->Clips().size(); ++i)
            Brevano::AudioManager::PlaySfx(&Sounds::unlockDefault);
    } else {
        Brevano::AudioManager::PlaySfx(&Sounds::unlockDefault);
    }
    // ScreenPresent switches a knife's animator off while it is in the box, so it is enabled again
    // before a state is played.
    animator->SetEnabled(true);
    if (HasKnifePresentClip(*model, knifeClips) && animator->HasState("KnifePresent")) animator->Play("KnifePresent");
    animator->speed = 1.f;
}

// A turn of 360 degrees at 50 a second lasts 7.2 s. It is linear and ends at the angle it began
// from, so the endless restart shows no jump.
void PresentReveal::GrowModel(const std::shared_ptr<Inventory::Item>& labelled) {
    if (lightImage)
        lightImage->Owner()
            .RotateLocal(hearth::Vec3(0.f, 0.f, -360.f), 360.f / 50.f, true)
            .Ease(hearth::Easing::Linear)
            .Loops(-1, hearth::LoopType::Restart);
    // The labels may be due after the screen is gone, so the callback holds a handle to test, not
    // a bare `this`. It keeps the item alive through its own shared pointer.
    hearth::Handle<PresentReveal> self(this);
    auto labels = [self, labelled] {
        if (self) self->ShowLabels(labelled);
    };
    hearth::Object* model = presentObj.Get();
    if (!model) {
        labels();  // nothing to grow: the words still come
        return;
    }
    model->Scale(1.f, 2.f).RealTime().Ease(hearth::Easing::OutBack).OnComplete(labels);
    if (hearth::ClipPlayer* legacy = model->Get<hearth::ClipPlayer>()) {
        legacy->speed = 0.045f;
        legacy->Play();
    }
}

// The title shrinks away even when there is no item to name; the two labels then stay hidden as
// ResetVisuals left them.
void PresentReveal::ShowLabels(const std::shared_ptr<Inventory::Item>& item) {
    ScaleOf(topText, 0.f, 0.2f);
    if (!item) return;
    auto pop = [](const hearth::Handle<LocalizationText>& label, const std::string& key) {
        if (!label) return;
        label->SetKey(key);
        // Shrunk to nothing before it is activated, so that it never appears at full size ahead of
        // its pop.
        label->Owner().SetLocalScale(0.f);
        label->Owner().SetActive(true);
        label->Owner().Scale(1.f, 0.3f).Ease(hearth::Easing::OutBack);
    };
    pop(_presentName, item->presentName);
    pop(_presentTypeTitle, item->presentType);
}

void PresentReveal::ShowTakeButton() {
    CustomButton* button = takePresentButton.Get();
    if (!button) return;
    // TakePresent turned clicks off in the previous showing; without this the button would come
    // back dead.
    button->IsClickable(true);
    button->Owner().SetLocalScale(0.f);
    button->Owner().SetActive(true);
    button->Owner().Scale(1.f, 0.3f);
}

void PresentReveal::FadeOut() {
    ScaleOf(topText, 0.f, 0.3f);
    Fade(rawImage.Get(), 0.f, 0.5f);
}

// The handle is emptied along with the model, so a second call destroys nothing and the next
// showing starts without a stale model.
void PresentReveal::ClearStage() {
    if (presentObj) hearth::Destroy(presentObj);
    presentObj = {};
    ChestRender::Instance().DisableChest();
}

void GiftBoxReveal::Describe(hearth::Fields& f) {
    PresentReveal::Describe(f);
    f("openPresentButton", openPresentButton);
}

void GiftBoxReveal::Start() {
    hearth::Handle<GiftBoxReveal> self(this);
    if (openPresentButton)
        openPresentButton->OnClickAction = [self] {
            if (self) self->GetPresent();
        };
    if (takePresentButton)
        takePresentButton->OnClickAction = [self] {
            if (self) self->TakePresent();
        };
}

// Each tap vibrates and starts a routine; it is the `revealing_` test at the head of the
// subclass's RevealRoutine that drops the repeats.
void GiftBoxReveal::GetPresent() {
    VibrationInitiator::Instance().QuickVibrate();
    StartRoutine(RevealRoutine());
}

void GiftBoxReveal::TakePresent() {
    if (takePresentButton) takePresentButton->IsClickable(false);
    StartRoutine(TakeRoutine());
}

// Runs before the subclass starts its show routine: the object must be active for that, and flags
// left true from the last showing would make the reveal and the take return at once.
void GiftBoxReveal::BeginShowing() {
    showing_ = true;
    resolved_ = false;
    revealing_ = false;
    Owner().SetActive(true);
    ResetVisuals();
}

// Takes 0.9 s in all. The backdrop and the rays are both full at 0.5 s, when the title starts to
// grow; the stage follows at 0.8 s, and the last 0.1 s covers the photo's fade, so a caller
// resumes with the stage in view.
hearth::Routine GiftBoxReveal::ComeIn() {
    Fade(background.Get(), 1.f, 0.5f);
    co_await hearth::Wait(0.2f);
    Fade(lightImage.Get(), 1.f, 0.3f);
    co_await hearth::Wait(0.3f);
    if (topText) topText->Scale(1.f, 0.3f).Ease(hearth::Easing::OutBack);
    co_await hearth::Wait(0.3f);
    StartStage();
    co_await hearth::Wait(0.1f);
}

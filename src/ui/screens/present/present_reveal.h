#pragma once
// What the reveal screens share: light rays, a backdrop, a title, and a raw image showing the present's stage, where
// the item's model grows out of its holder while the rays turn. Each screen runs a show routine, a reveal routine
// and a take routine of its own over these pieces.

#include "ui/screens/world_cover.h"

#include "core/screens/custom_button.h"
#include "core/screens/localization_text.h"
#include "core/screens/screen_element.h"

#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"

#include <memory>
#include <string>

namespace Inventory {
class Item;
}

class PresentReveal : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    bool IsShowing() const override { return showing_; }
    /// Whether the backdrop hides everything under it now, so that what it covers need not be drawn.
    bool CoversTheScreen() const;
    /// Keeps the world undrawn while the backdrop covers it.
    void LateUpdate() override;
    void OnDisable() override;

    hearth::Handle<hearth::Object> topText;
    hearth::Handle<hearth::ui::Image> lightImage;
    hearth::Handle<hearth::ui::Image> background;
    hearth::Handle<hearth::ui::RawImage> rawImage;
    hearth::Handle<CustomButton> takePresentButton;
    hearth::Handle<LocalizationText> _presentName;
    hearth::Handle<LocalizationText> _presentTypeTitle;
    hearth::Handle<hearth::Object> presentObj;  ///< The model on the stage; none for an item without one.

protected:
    /// Every visual back to its start: title shrunk, rays and backdrop clear, take button and labels hidden.
    void ResetVisuals();
    /// The sound, the stage on and photographed into the raw image, which fades in.
    void StartStage();
    /// The model out of its box, its animator woken (playing "KnifePresent" for a knife with a known idle clip);
    /// `clipNames` are those that call for it, and `soundPerClip` plays the unlock sound once per clip.
    void WakeModel(bool knifeClips, bool soundPerClip);
    /// The rays turn for ever; the model grows in 2 s of real time, then the labels show.
    void GrowModel(const std::shared_ptr<Inventory::Item>& labelled);
    void ShowLabels(const std::shared_ptr<Inventory::Item>& item);
    void ShowTakeButton();
    /// Shrinks the title and fades the photo out.
    void FadeOut();
    /// The model destroyed and the stage cleared.
    void ClearStage();

    bool showing_ = false;
    WorldCover cover_;
};

/// A reveal whose present stands in the gift box until the open button opens it; the take button then hands it over.
/// Each opens and resolves once a showing.
class GiftBoxReveal : public PresentReveal {
public:
    void Describe(hearth::Fields& fields) override;
    void Start() override;

    /// The open button: one haptic tap, then the reveal.
    void GetPresent();
    /// The take button: it stops taking clicks, then the take.
    void TakePresent();

    hearth::Handle<CustomButton> openPresentButton;

protected:
    /// The screen on, every visual back to its start, and the present not yet opened nor resolved.
    void BeginShowing();
    /// The backdrop, the rays and the title come in turn, then the stage is photographed.
    hearth::Routine ComeIn();
    virtual hearth::Routine RevealRoutine() = 0;
    virtual hearth::Routine TakeRoutine() = 0;

    bool resolved_ = false;
    bool revealing_ = false;  ///< The box opens once a showing.
};

/// The model's animator states played when it leaves the box.
bool HasKnifePresentClip(const hearth::Object& model, bool withShovel);

/*
 * Spins a crystal and handles its pick-up. A touch leads to Collect, which raises a count shared
 * by all crystals, starts the burst, sound and picture flight, then destroys the crystal. The
 * wallet is refreshed when the flight ends, not when the count rises.
 */
#include "rewards/keys/level_crystal.h"

#include "rewards/keys/pickup_flight.h"

#include "world/money/widget_wallet.h"

#include "core/audio/audio_manager.h"
#include "core/audio/sounds.h"
#include "core/screens/ui_screens.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/motion/easing.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(LevelCrystal);

namespace {
HEARTH_STATIC_RESET([] { LevelCrystal::crystalsCollectedOnLevel = 0; });
}

void LevelCrystal::Describe(hearth::Fields& f) {
    f("_crystalPicture", _crystalPicture);
    f("_effect", _effect);
}

// A turn of 360 degrees in 10 seconds is 36 degrees a second, kept even by the linear easing.
void LevelCrystal::Start() { Owner().Rotate({0.f, 360.f, 0.f}, 10.f, true).Relative().Ease(hearth::Easing::Linear); }

void LevelCrystal::OnTriggerEnter(hearth::Collider&) { Collect(); }

void LevelCrystal::Collect() {
    // Keeps a second touch from counting the crystal twice.
    if (collected_) return;
    collected_ = true;
    ++crystalsCollectedOnLevel;
    if (_effect)
        if (hearth::Handle<hearth::Object> burst = _effect->Instantiate()) {
            burst->SetPosition(Position());
            burst->SetRotation(hearth::kIdentity);
        }
    Brevano::AudioManager::PlaySfx(&Sounds::pickCrystal);
    // The callback captures nothing from the crystal, which is destroyed before the picture lands,
    // and looks the wallet up at that moment.
    pickup::Fly(_crystalPicture, Position(), [] {
        if (WidgetWallet* wallet = UIScreens::Instance().GetElement<WidgetWallet>())
            wallet->UpdateCrystalsCounter(true);
    });
    hearth::World::Current().Destroy(OwnerHandle());
}

/*
 * Writes the money and crystal totals into their labels and pops the icons beside them. Show fills
 * both labels and settles whether the crystal part is visible, while the two update methods
 * rewrite one label each and leave visibility alone. Both pops share one helper, with a separate
 * tween handle per icon, so a money pop never holds back a crystal pop.
 */
#include "world/money/widget_wallet.h"

#include "rewards/keys/level_crystal.h"

#include "core/audio/audio_manager.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/scene/object.h"

#include <string>

HEARTH_COMPONENT(WidgetWallet);

void WidgetWallet::Describe(hearth::Fields& f) {
    f("moneyCountText", moneyCountText);
    f("_moneyImageTransform", _moneyImageTransform);
    f("_moneyImage", _moneyImage);
    f("crystalsCountText", crystalsCountText);
    f("_crystalsImageTransform", _crystalsImageTransform);
    f("_crystalsImage", _crystalsImage);
}

// Crystals picked up in the running level show before the level's completion saves them.
int WidgetWallet::ShownCrystals() {
    // With 120 saved and 3 picked up, the label reads 123. A crystal added to the save while still
    // in the level's count would be counted twice.
    return PlayerData::Instance().crystals.Value() + LevelCrystal::crystalsCollectedOnLevel;
}

void WidgetWallet::Show(bool) {
    PlayerData& player = PlayerData::Instance();
    if (moneyCountText) moneyCountText->SetText(std::to_string(player.money.Value()));
    if (crystalsCountText) crystalsCountText->SetText(std::to_string(ShownCrystals()));
    Owner().SetActive(true);
    if (_crystalsImage) {
        // Decided only here, so the current screen must be set before Show is called; a level or
        // screen that changes while the wallet is up counts from the next Show.
        bool crystals = player.level.Value() >= CRYSTALS_FROM_LEVEL &&
                        UIScreens::Instance().CurrentScreen() != TypeScreen::TEABANK_SCREEN;
        _crystalsImage->Owner().SetActive(crystals);
    }
}

void WidgetWallet::Hide(bool) { Owner().SetActive(false); }

void WidgetWallet::UpdateCounter(bool playSound) {
    if (moneyCountText) moneyCountText->SetText(std::to_string(PlayerData::Instance().money.Value()));
    if (playSound) Brevano::AudioManager::PlaySfx(&Sounds::updateCash);
}

void WidgetWallet::UpdateCrystalsCounter(bool playSound) {
    if (crystalsCountText) crystalsCountText->SetText(std::to_string(ShownCrystals()));
    if (playSound) Brevano::AudioManager::PlaySfx(&Sounds::updateCash);
}

void WidgetWallet::Punch(hearth::ui::RectTransform* icon, hearth::TweenHandle& running) {
    // A call during a running pop is dropped together with its sound. Coins landing 0.015 s apart
    // against a 0.08 s pop therefore neither stack their punches nor repeat the sound for each
    // coin.
    if (!icon || running.IsActive()) return;
    running = icon->Owner().PunchScale(hearth::Vec3(0.15f), 0.08f, 10, 1.f);
    Brevano::AudioManager::PlaySfx(&Sounds::updateCash);
}

void WidgetWallet::MoneyPunch() { Punch(_moneyImageTransform.Get(), tweener); }
void WidgetWallet::CrystalPunch() { Punch(_crystalsImageTransform.Get(), crystalsTweener); }

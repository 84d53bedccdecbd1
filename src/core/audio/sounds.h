#pragma once
// The game's table of sound effects, one slot per thing that sounds. Callers play a slot through the audio manager
// (AudioManager::PlaySfx(&Sounds::clickDown)), which does nothing when the slot is empty.

#include "core/audio/sound_effect.h"

#include "platform/scene/fields.h"

#include <memory>

class Sounds : public hearth::Asset {
public:
    using Slot = std::shared_ptr<SoundEffect>;

    void Describe(hearth::Fields& fields) override;

    Slot TestSound, spawnSprinkle, collideSprinkle, noSprinkles, startDecorate, stopDecorate;
    Slot grateFood, cutInit, sliceHit, cutBaseSfx, sliceLoop, SquamaDismiss;
    Slot SquamaAddon, extrudeLoop, extrudeInit, extrudeTubeInit, extrudeStop, noodleExtrudeLoop;
    Slot noodleextrudeInit, noodleextrudeStop, noodleBoxLand, noodleDishLand, trayLand, fillSoupBowl;
    Slot rollDown, rollUp, rollFeedback, rollBad, rollPin, rollCockroach;
    Slot rollDefaultAddon, chopsticksPickup, chopsticksPlace, updateCash, updateMech, pressStart;
    Slot emojiSpawn, moneySpawn, positiveEmoji, negativeEmoji, emojiBurst, clickUp;
    Slot clickDown, surpriseAppear, surpriseOpen, unlockDefault, unlockBlob, teabankShow;
    Slot switchPlate, whooshSlow, whooshFast, whooshMedium, sauceLand, tipJarLand;
    Slot landRoll, landSlice, curtainOpen, startRoll, startNoodles, startSlice;
    Slot startNigiri, cutDefault, knockDefault, hunterCut, katanaCut, handCut;
    Slot guillotineCut, chainsawCut;
    Slot pickKey, pickCrystal, chestOpen;
};

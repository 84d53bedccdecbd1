#pragma once
// Example recipes of the sound palette in the content format: fixtures for the synthesizer's tests (the game's own
// sounds are content files, under content/sounds).

#include "platform/audio/sound_recipe.h"

#include <vector>

namespace hearth::sound_examples {

enum class WhooshSpeed { Fast, Medium, Slow };

SoundRecipe WoodKnock();
SoundRecipe WetSlice();
SoundRecipe Sizzle();
SoundRecipe SoftPop();
SoundRecipe Whoosh(WhooshSpeed speed);
SoundRecipe CoinClink();
/// A bell on a step of the scale (see ScaleFrequency).
SoundRecipe Bell(int step);

/// The bells' scale: major pentatonic from C5 (523.25 Hz) in equal temperament; five steps make an octave, and
/// negative steps go down.
float ScaleFrequency(int step);

/// Every example above, with bells on steps 0 to 5.
std::vector<SoundRecipe> All();

}  // namespace hearth::sound_examples

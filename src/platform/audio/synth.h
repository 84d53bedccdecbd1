#pragma once
// Renders sound recipes to mono clips.

#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_recipe.h"

namespace hearth {

/// Longest sound a recipe may render, in seconds; longer layers are cut (with a fade) at this length.
inline constexpr float kMaxSoundSeconds = 10.0f;

/// Renders a recipe to a mono clip at the recipe's sample rate. Out-of-range values are clamped to the ranges given
/// in sound_recipe.h. The result starts and ends at silence (short fades at both edges) and its loudest sample is
/// the recipe's peak, never above 0.9 of full scale; a recipe with no audible layer gives silence. The same recipe
/// always renders the same samples. A looping recipe (loopSeconds) gives instead a clip exactly one loop long whose
/// end runs on into its start without a seam.
SoundClip RenderSound(const SoundRecipe& recipe);

/// Seconds the recipe's clip will last: its longest layer (delay included) plus the echo's tail; a loop's length for
/// a looping recipe.
float SoundLength(const SoundRecipe& recipe);

}  // namespace hearth

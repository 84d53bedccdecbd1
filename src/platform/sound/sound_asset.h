#pragma once
// Sounds as content: a synthesis recipe in a "Sound" file, rendered to a clip when first played, and played
// through the engine's output.
//
//   {"type": "Sound", "recipe": {"layers": [{"wave": "sine", "frequency": 660, ...}]}, "group": "Sfx"}

#include "platform/audio/audio_output.h"
#include "platform/audio/sound_recipe.h"
#include "platform/scene/fields.h"

#include <memory>
#include <optional>
#include <string>

namespace hearth {

class SoundAsset : public Asset {
public:
    void Describe(Fields& f) override;
    bool OnLoaded(ReadContext& context) override;

    float volume = 1.f;
    std::string group = "Sfx";  ///< Mixer group: "Sfx", "Music", "UI" (made on first use, under "Master").
    const SoundRecipe& Recipe() const { return recipe_; }
    /// The clip on the current output, rendered on first use; 0 when there is no output.
    ClipId Clip();
    float Seconds() const;

private:
    SoundRecipe recipe_;
    ClipId clip_ = 0;
    const AudioOutput* madeOn_ = nullptr;
};

/// What a play of a sound may change.
struct SoundPlay {
    float volume = 1.f;  ///< Times the asset's.
    float pitch = 1.f;
    float delay = 0.f;
    bool loop = false;
    int priority = 128;
    std::optional<Spatial> spatial;
    std::string group;  ///< Empty: the asset's.
};

namespace sound {
/// The engine's output, for the game to play through; null when none was set.
void SetOutput(AudioOutput* output);
AudioOutput* Output();
SourceHandle Play(SoundAsset& sound, const SoundPlay& how = {});
/// The mixer group of a name, made under "Master" on first use.
MixerGroup Group(const std::string& name);
}  // namespace sound

}  // namespace hearth

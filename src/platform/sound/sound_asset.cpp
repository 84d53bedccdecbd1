/*
 * Loads a sound recipe from content, renders it to a clip on demand and sends play requests to the
 * current output. The output is a borrowed pointer shared by everything here; while it is null,
 * playing returns an empty handle and nothing is rendered.
 */
#include "platform/sound/sound_asset.h"

#include "platform/audio/synth.h"
#include "platform/base/log.h"

namespace hearth {

namespace {
AudioOutput* gOutput = nullptr;

/// The recipe is read by the sound module's own parser, from the node as it stands in the file.
struct RecipeField {
    // Points at the asset's own recipe, so parsing fills the asset directly and the wrapper can be
    // a local in Describe.
    SoundRecipe* recipe;
    bool given = false;
};
}  // namespace

template <>
struct FieldTraits<RecipeField> {
    static void Read(const DataNode& node, RecipeField& value, ReadContext& context) {
        std::string error;
        // The parser takes text, so the node is written back to JSON first; its error is reported
        // at that node.
        if (!ParseSoundRecipe(ToJsonText(node), *value.recipe, &error)) context.Error(node, error);
        value.given = true;
    }
    static void Copy(const RecipeField&, RecipeField&) {}
    static void Remap(RecipeField&, const Remapper&) {}
};

void SoundAsset::Describe(Fields& f) {
    RecipeField recipe{&recipe_};
    f("recipe", recipe);
    f("volume", volume);
    f("group", group);
}

bool SoundAsset::OnLoaded(ReadContext& context) {
    if (recipe_.layers.empty()) {
        log::Error("{}: a sound needs a \"recipe\" with at least one layer", AssetPath());
        return false;
    }
    return true;
}

// The clip id belongs to the output that issued it, so a different output causes a new render. Id
// 0 stands for no clip yet.
ClipId SoundAsset::Clip() {
    if (!gOutput) return 0;
    if (clip_ == 0 || madeOn_ != gOutput) {
        hearth::SoundClip rendered = RenderSound(recipe_);
        rendered.name = AssetPath();
        clip_ = gOutput->AddClip(rendered);
        madeOn_ = gOutput;
    }
    return clip_;
}

float SoundAsset::Seconds() const { return SoundLength(recipe_); }

HEARTH_ASSET_NAMED(SoundAsset, "Sound");

namespace sound {

void SetOutput(AudioOutput* output) { gOutput = output; }
AudioOutput* Output() { return gOutput; }

// No output, an empty name and "Master" all give the master group. Another name is looked up
// before being added, so repeated plays share one group.
MixerGroup Group(const std::string& name) {
    if (!gOutput || name.empty() || name == "Master") return kMasterGroup;
    MixerGroup found = gOutput->FindGroup(name);
    if (found != kNoGroup) return found;
    return gOutput->AddGroup(name, kMasterGroup);
}

SourceHandle Play(SoundAsset& asset, const SoundPlay& how) {
    if (!gOutput) return {};
    PlayRequest request;
    request.clip = asset.Clip();
    request.volume = asset.volume * how.volume;
    request.pitch = how.pitch;
    request.delay = how.delay;
    request.loop = how.loop;
    request.priority = how.priority;
    request.spatial = how.spatial;
    // The play's group wins over the asset's: with "" and "Sfx" the request goes to "Sfx", with
    // "UI" and "Sfx" to "UI".
    request.group = Group(how.group.empty() ? asset.group : how.group);
    return gOutput->Play(request);
}

}  // namespace sound

}  // namespace hearth

/*
 * Turns animation events into sounds: the event's name picks one of four operations, and its
 * argument is loaded through the current content as an effect or a group. A failed lookup yields
 * null, which the play methods drop, so a bad event is silent and never stops the animation.
 */
#include "core/audio/animation_sound.h"

#include "platform/base/log.h"
#include "platform/content/content.h"

#include <string>

HEARTH_COMPONENT(AnimationSound);

namespace {
// Null without a log line when no content is current or the path is empty; a path that yields no T
// is logged.
template <class T>
std::shared_ptr<T> Named(std::string_view path) {
    hearth::Content* content = hearth::Content::TryCurrent();
    if (!content || path.empty()) return nullptr;
    std::shared_ptr<T> found = content->Load<T>(path);
    if (!found)
        hearth::log::Warning("An animation asked for the sound '{}', which is not a {}", path,
                             hearth::detail::Demangle(typeid(T).name()));
    return found;
}
}  // namespace

// Names not listed here fall through without a warning, so a clip can carry events for other
// listeners.
void AnimationSound::OnAnimationEvent(const hearth::AnimationEvent& event) {
    if (event.name == "PlaySoundEffect") return PlaySoundEffect(Named<SoundEffect>(event.argument));
    if (event.name == "PlaySoundEffect3D") return PlaySoundEffect3D(Named<SoundEffect>(event.argument));
    if (event.name == "PlaySoundGroup") return PlaySoundGroup(Named<SoundGroup>(event.argument));
    if (event.name == "PlaySoundGroup3D") return PlaySoundGroup3D(Named<SoundGroup>(event.argument));
}

void AnimationSound::PlaySoundEffect(const std::shared_ptr<SoundEffect>& effect) {
    if (effect) effect->Play(1.f, {});
}

void AnimationSound::PlaySoundEffect3D(const std::shared_ptr<SoundEffect>& effect) {
    if (effect) effect->Play3D(Position(), 1.f, {});
}

void AnimationSound::PlaySoundGroup(const std::shared_ptr<SoundGroup>& group) {
    if (group) group->Play();
}

void AnimationSound::PlaySoundGroup3D(const std::shared_ptr<SoundGroup>& group) {
    if (group) group->Play3D(Position());
}

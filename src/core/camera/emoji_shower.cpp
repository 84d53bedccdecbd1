/*
 * Puts one emoji object before the camera, with a sound, and limits how often that may happen.
 * Good and bad kinds each have a cooldown flag; ShowEmoji tests the flags against the caller's
 * priority, starts the cooldown for its kind and then builds the emoji. Built emojis are tracked
 * in _activeEmojis so that a prior kind can clear the screen, and a delayed call destroys each one
 * if nothing did so sooner.
 */
#include "core/camera/emoji_shower.h"

#include "core/camera/eye.h"

#include "core/audio/audio_manager.h"

#include "platform/base/log.h"
#include "platform/motion/tween.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <utility>

HEARTH_COMPONENT(EmojiShower);

void EmojiShower::Describe(hearth::Fields& f) {
    f("types", types);
    f("_emojiSize", _emojiSize);
    f("_emojiLifeTime", _emojiLifeTime);
    f("defaultPosition", defaultPosition);
}

void EmojiShower::Start() {
    _activeEmojis.clear();
    emojiPosition = defaultPosition;
}

void EmojiShower::ShowEmoji(Type type, bool goodPrior) {
    bool good = type == Type::GoodSurface;
    // The prior kind is held back by its own cooldown alone, the other kind by either. With
    // goodPrior true, a good emoji passes while the bad cooldown runs, but a bad one is refused
    // while the good cooldown runs.
    if (goodPrior ? (_isGoodCooldown || (!good && _isBadCooldown)) : (_isBadCooldown || (good && _isGoodCooldown)))
        return;
    if (good ? goodPrior : !goodPrior) ClearActiveSmiles();
    Brevano::AudioManager::PlaySfx(good ? &Sounds::positiveEmoji : &Sounds::negativeEmoji);
    // Started before the checks below, so the cooldown counts even when no emoji can be built.
    StartRoutine(Cooldown(good));

    // Whatever happens below, a position set for this emoji does not carry over to the next.
    hearth::Vec2 position = std::exchange(emojiPosition, defaultPosition);
    std::size_t kind = static_cast<std::size_t>(type);
    if (kind >= types.size() || types[kind].emoji.empty()) {
        hearth::log::Error("EmojiShower has no emoji of kind {}", hearth::EnumName(type));
        return;
    }
    hearth::SceneCamera* camera = Eye::Instance().MainCamera();
    if (!camera) return;
    const std::vector<std::shared_ptr<hearth::Template>>& choices = types[kind].emoji;
    const std::shared_ptr<hearth::Template>& chosen =
        choices[static_cast<std::size_t>(hearth::World::Current().Rng().Range(0, static_cast<int>(choices.size())))];
    hearth::Handle<hearth::Object> emoji =
        chosen ? chosen->Instantiate(camera->OwnerHandle()) : hearth::Handle<hearth::Object>{};
    if (!emoji) return;
    _activeEmojis.push_back(emoji);
    // The test in the callback covers an emoji that ClearActiveSmiles destroyed within the 2
    // seconds.
    hearth::tween::DelayedCall(2.f, [emoji] {
        if (emoji) hearth::World::Current().Destroy(emoji);
    });
    if (hearth::ParticleEffect* effect = emoji->Get<hearth::ParticleEffect>())
        effect->OwnSettings().startLifetime = _emojiLifeTime;
    emoji->SetLocalScale(_emojiSize);
    emoji->SetPosition(camera->ScreenToWorldPoint({position.x, position.y, 5.f}));
}

hearth::Routine EmojiShower::Cooldown(bool good) {
    (good ? _isGoodCooldown : _isBadCooldown) = true;
    co_await hearth::WaitRealtime(_emojiLifeTime);
    (good ? _isGoodCooldown : _isBadCooldown) = false;
}

void EmojiShower::SetEmojiosition(float x, float y) { emojiPosition = {x, y}; }
void EmojiShower::SetDefaultParameters() { emojiPosition = defaultPosition; }

void EmojiShower::ClearActiveSmiles() {
    // Entries stay in the list after their delayed destruction, so some handles may be empty here.
    for (const hearth::Handle<hearth::Object>& emoji : _activeEmojis)
        if (emoji) hearth::World::Current().Destroy(emoji);
    _activeEmojis.clear();
}

#pragma once
// One way a customer can look: face pieces on both models, an animator trigger and a skin picture. A customer's
// emotions are its own list with the shared set appended.

#include "core/level/person_emotion.h"

#include "platform/graphics/materials.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <memory>
#include <string>
#include <vector>

namespace hearth {
class Animator;
class MeshRenderer;
class Object;
class Random;
}  // namespace hearth

struct PersonEmotion {
    PersonEmotionType emotionType = PersonEmotionType::Default;
    std::string animationTriggerName;  ///< Fired on the standing model's animator; empty: none.
    std::vector<hearth::Handle<hearth::Object>> emotionObjects;      ///< On the standing model; one is shown.
    std::vector<hearth::Handle<hearth::Object>> emotionObjectsMove;  ///< Their twins on the walking model.
    std::shared_ptr<hearth::TextureAsset> customTexture;             ///< The body's picture while shown, or none.
    bool isAddition = false;  ///< Shown over the current emotion instead of replacing it.

    // Run-time: what the picture swap replaced, and where.
    std::shared_ptr<hearth::TextureAsset> originTexture;
    hearth::Handle<hearth::MeshRenderer> renderer;

    void Describe(hearth::Fields& f) {
        f("emotionType", emotionType);
        f("animationTriggerName", animationTriggerName);
        f("emotionObjects", emotionObjects);
        f("emotionObjectsMove", emotionObjectsMove);
        f("customTexture", customTexture);
        f("isAddition", isAddition);
    }

    /// Shows one of its pieces (drawn at random) with its twin, fires its trigger and swaps the skin picture.
    void Play(hearth::Animator* animator, hearth::MeshRenderer* body, hearth::Random& random);
    /// Hides every piece and twin, and puts the skin picture back.
    void Clear();
};

/*
 * Switches one look on and off. Play shows a random piece, fires the trigger and swaps the body
 * picture, storing the renderer and the former picture so that Clear, which takes no arguments,
 * can put it back.
 */
#include "world/customers/emotion.h"

#include "platform/animation/animator.h"
#include "platform/graphics/materials.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace {
void ShowBodyPicture(hearth::MeshRenderer& body, hearth::TextureAsset& picture) {
    body.Properties().SetTexture("_MainTex", picture.Gpu());
}
}  // namespace

void PersonEmotion::Play(hearth::Animator* animator, hearth::MeshRenderer* body, hearth::Random& random) {
    if (!emotionObjects.empty()) {
        int k = random.Range(0, static_cast<int>(emotionObjects.size()));
        if (hearth::Object* piece = emotionObjects[static_cast<std::size_t>(k)].Get()) piece->SetActive(true);
        // The twin list may be shorter: with 3 pieces and 2 twins, k = 2 shows the standing piece
        // alone.
        if (k < static_cast<int>(emotionObjectsMove.size()))
            if (hearth::Object* twin = emotionObjectsMove[static_cast<std::size_t>(k)].Get()) twin->SetActive(true);
    }
    if (!animationTriggerName.empty() && animator) animator->SetTrigger(animationTriggerName);
    if (customTexture && body) {
        renderer = body;
        // Read from the material, while ShowBodyPicture writes to the renderer's properties, so
        // playing twice without a Clear still finds the first picture.
        originTexture =
            body->materials.empty() || !body->materials.front() ? nullptr : body->materials.front()->texture;
        ShowBodyPicture(*body, *customTexture);
    }
}

void PersonEmotion::Clear() {
    // Play does not record which piece it drew, so all are hidden.
    for (const auto* list : {&emotionObjects, &emotionObjectsMove})
        for (const hearth::Handle<hearth::Object>& piece : *list)
            if (hearth::Object* object = piece.Get()) object->SetActive(false);
    if (hearth::MeshRenderer* body = renderer.Get(); body && originTexture) ShowBodyPicture(*body, *originTexture);
}

#include "rewards/presents/chest_render.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/graphics/graphics_system.h"
#include "platform/input/viewport.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

HEARTH_COMPONENT(ChestRender);

void ChestRender::Describe(hearth::Fields& f) {
    f("stage", stage);
    f("chestCamera", chestCamera);
    f("presentParticles", presentParticles);
    f("present", present);
    f("spawnPos", spawnPos);
}

void ChestRender::Setup() {
    if (hearth::SceneCamera* main = hearth::SceneCamera::Main()) mainCamera = hearth::Handle<hearth::SceneCamera>(main);
}

void ChestRender::Photos(int widht, int height) {
    hearth::SceneCamera* camera = chestCamera.Get();
    if (!camera) return;
    photoTexture = PHOTO_TEXTURE;
    camera->renderTexture = photoTexture;
    camera->renderTextureSize = {std::max(1, widht), std::max(1, height)};
    camera->target = nullptr;
    camera->Owner().SetActive(true);
    // Enabling makes the texture at the new size.
    camera->SetEnabled(false);
    camera->SetEnabled(true);
}

void ChestRender::PhotographInto(hearth::ui::RawImage& image) {
    hearth::Vec2 size(512.f);
    if (auto* rect = image.Owner().Get<hearth::ui::RectTransform>()) {
        size = rect->LocalRect().Size();
        if (size.x < 1.f || size.y < 1.f) size = rect->SizeDelta();  // not laid out yet
    }
    if (auto* graphics = hearth::World::Current().FindService<hearth::GraphicsSystem>())
        if (hearth::Renderer* renderer = graphics->GetRenderer())
            size *= renderer->TargetSize(hearth::Camera{}).x / hearth::kUnits.x;
    // A picture laid out small and grown by its parents' scale still wants a sharp photo.
    const float shortest = std::max(1.f, std::min(size.x, size.y));
    if (shortest < 384.f) size *= 384.f / shortest;  // the same shape, so the picture is not stretched
    Photos(static_cast<int>(size.x), static_cast<int>(size.y));
    image.texture = photoTexture;
}

void ChestRender::EnableChest() {
    SetEnable(true);
    if (presentParticles) presentParticles->SetActive(true);
}

void ChestRender::SetEnable(bool enable) {
    if (stage) stage->SetActive(enable);
    // The photo is given up with the stage; the next showing makes its own.
    if (!enable)
        if (hearth::SceneCamera* camera = chestCamera.Get()) camera->target = nullptr;
}

void ChestRender::DisableChest() {
    SetEnable(false);
    if (hearth::Handle<hearth::Object> holder = Holder()) {
        holder->SetParent({}, false);  // gone at once for the next present, though destroyed at the frame's end
        hearth::Destroy(holder);
    }
    if (presentParticles) presentParticles->SetActive(false);
}

hearth::Handle<hearth::Object> ChestRender::Holder() const {
    if (!spawnPos) return {};
    for (const hearth::Handle<hearth::Object>& child : spawnPos->Children())
        if (child && !child->IsDestroying()) return child;
    return {};
}

hearth::Handle<hearth::Object> ChestRender::Instatiable(const std::shared_ptr<hearth::Template>& objInPresent,
                                                        bool instantiatePresent) {
    // A reveal hidden part-way leaves its holder: the new one must be the only one, or Holder() finds the old.
    while (hearth::Handle<hearth::Object> stale = Holder()) {
        stale->SetParent({}, false);
        hearth::Destroy(stale);
    }
    hearth::Handle<hearth::Object> holder;
    if (instantiatePresent && present)
        holder = present->Instantiate(spawnPos);
    else
        holder = hearth::CreateObject("PresentParent", spawnPos);
    if (presentParticles) presentParticles->SetActive(true);
    if (!objInPresent) return {};
    hearth::Handle<hearth::Object> model = objInPresent->Instantiate(holder);
    if (!model) return {};
    if (hearth::Animator* animator = model->Get<hearth::Animator>()) animator->speed = 0.f;
    model->SetLocalScale(0.f);
    model->SetLocalPosition(hearth::Vec3(0.f));
    return model;
}

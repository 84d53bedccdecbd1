#pragma once
// The stage the reveal screens photograph a present on: a spot far below the world, with its own camera drawing into
// a render texture that a raw image shows, particles around the model, and the gift box the model comes out of.
// One model holder at a time stands under spawnPos; DisableChest removes it.

#include "core/singleton.h"

#include "platform/content/content.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/handle.h"
#include "platform/ui/raw_image.h"

#include <memory>
#include <string>

class ChestRender : public Singleton<ChestRender> {
public:
    /// The render texture's name, as raw images show it.
    static constexpr const char* PHOTO_TEXTURE = "chest_photo";

    void Describe(hearth::Fields& fields) override;
    void Setup() override;

    /// Points the stage's camera at a fresh render texture of that size.
    void Photos(int widht, int height);
    /// Photographs the stage at the size the image is shown in the window's pixels (no finer, so the stage costs
    /// no more than that) and has the image show the photo.
    void PhotographInto(hearth::ui::RawImage& image);
    void EnableChest();
    void SetEnable(bool enable);
    /// Switches the stage off and removes the model holder, if there is one.
    void DisableChest();
    /// Places a copy of the model in a new holder (the gift box, or an empty "PresentParent"), grown from nothing at
    /// the holder's centre; no model gives the holder alone and returns nothing.
    hearth::Handle<hearth::Object> Instatiable(const std::shared_ptr<hearth::Template>& objInPresent,
                                               bool instantiatePresent);
    /// The holder of the present now shown, or nothing.
    hearth::Handle<hearth::Object> Holder() const;

    hearth::SceneCamera* ChestCamera() const { return chestCamera.Get(); }
    hearth::Handle<hearth::Object> SpawnPos() const { return spawnPos; }
    const std::string& PhotoTexture() const { return photoTexture; }

    hearth::Handle<hearth::SceneCamera> mainCamera;
    /// What is switched on and off; the component itself stays on, so that the scene always finds it.
    hearth::Handle<hearth::Object> stage;
    hearth::Handle<hearth::SceneCamera> chestCamera;
    hearth::Handle<hearth::Object> presentParticles;
    std::shared_ptr<hearth::Template> present;  ///< The gift box, with a PresentAnimation.
    hearth::Handle<hearth::Object> spawnPos;
    std::string photoTexture;  ///< Empty until the first photo.
};

/*
 * Moves the camera rig to the pose of other cameras, maps world points to screen and UI
 * coordinates, and renders pictures from a second camera. The coordinate methods build on one
 * another: PlaceOver uses PointIn, which uses ScreenSpotOf, and an empty result travels up as a
 * refusal. DoCamera splits its work between the rig object, which carries position and rotation,
 * and mainCamera, which carries the lens values. TakeSnapshot borrows mainCamera's field of view,
 * draws into a texture and scales the result pixel by pixel.
 */
#include "core/camera/eye.h"

#include "core/audio/audio_manager.h"

#include "platform/base/log.h"
#include "platform/graphics/graphics_system.h"
#include "platform/motion/tween.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

HEARTH_COMPONENT(Eye);

void Eye::Describe(hearth::Fields& f) {
    f("mainCamera", mainCamera);
    f("snapshotCamera", snapshotCamera);
    f("roadmapPosition", roadmapPosition);
    f("startButtonPosition", startButtonPosition);
}

void Eye::Setup() {
    // A camera already assigned wins; the rig's own is the fallback.
    if (!mainCamera) mainCamera = Owner().Get<hearth::SceneCamera>();
}

// A point behind the camera still yields a spot, with its second member false; only a missing
// camera gives nothing.
std::optional<Eye::ScreenSpot> Eye::ScreenSpotOf(hearth::Vec3 world) const {
    const hearth::SceneCamera* camera = mainCamera.Get();
    if (!camera) return std::nullopt;
    const hearth::Vec3 screen = camera->WorldToScreenPoint(world);
    return ScreenSpot{{screen.x, screen.y}, screen.z > 0.f};
}

std::optional<hearth::Vec2> Eye::PointIn(const hearth::ui::RectTransform& space, hearth::Vec3 world) const {
    std::optional<ScreenSpot> spot = ScreenSpotOf(world);
    hearth::Vec2 local;
    if (!spot || !space.ScreenToLocal(spot->point, local)) return std::nullopt;
    return local;
}

bool Eye::PlaceOver(hearth::ui::RectTransform& element, hearth::Vec3 world) const {
    // SetLocalPosition works in the parent's space, so the point is converted to that space.
    // Without a parent, a camera or a conversion, the element keeps its place and the caller gets
    // false.
    hearth::Handle<hearth::ui::RectTransform> parent = element.ParentRect();
    std::optional<hearth::Vec2> local = parent ? PointIn(*parent, world) : std::nullopt;
    if (!local) return false;
    element.Owner().SetLocalPosition({local->x, local->y, 0.f});
    return true;
}

void Eye::DoCamera(const hearth::SceneCamera& camera, float duration, bool immediately) {
    const hearth::Object& anchor = camera.Owner();
    hearth::SceneCamera* main = mainCamera.Get();
    if (immediately) {
        // A glide still running would write over the jump.
        hearth::tween::Kill(hearth::TweenTarget(&Owner()));
        // The lens tweens run on the camera, not on the rig, so they need a Kill of their own.
        if (main) hearth::tween::Kill(hearth::TweenTarget(main));
        Owner().SetPosition(anchor.Position());
        Owner().SetRotation(anchor.Rotation());
        if (main) {
            main->fieldOfView = camera.fieldOfView;
            main->nearClip = camera.nearClip;
            main->farClip = camera.farClip;
        }
    } else {
        Owner().Move(anchor.Position(), duration);
        Owner().Rotate(hearth::EulerAngles(anchor.Rotation()), duration);
        if (main) {
            hearth::Handle<hearth::SceneCamera> lens = main;
            // The inner lambdas run on later frames, so they copy the handle and test it in case
            // the camera is gone by then.
            auto tweenLens = [&](float hearth::SceneCamera::*field, float to) {
                hearth::tween::To<float>(
                    lens, [lens, field] { return lens ? (*lens).*field : 0.f; },
                    [lens, field](const float& value) {
                        if (lens) (*lens).*field = value;
                    },
                    to, duration);
            };
            tweenLens(&hearth::SceneCamera::fieldOfView, camera.fieldOfView);
            tweenLens(&hearth::SceneCamera::nearClip, camera.nearClip);
            tweenLens(&hearth::SceneCamera::farClip, camera.farClip);
        }
    }
    // A whoosh as long as the move; a long glide adds the slow one to the medium one.
    if (duration < 0.3f) Brevano::AudioManager::PlaySfx(&Sounds::whooshFast);
    // At 0.5 seconds only the medium sound plays, at 1.5 both the medium and the slow one.
    // Immediate moves come through here too, so duration still picks their sound.
    if (duration >= 0.3f) Brevano::AudioManager::PlaySfx(&Sounds::whooshMedium);
    if (duration >= 1.f) Brevano::AudioManager::PlaySfx(&Sounds::whooshSlow);
}

namespace {
/// The picture scaled to a new size, each pixel blended from its four nearest.
hearth::Image Scaled(const hearth::Image& source, int width, int height) {
    hearth::Image out;
    out.width = width;
    out.height = height;
    // Widening to size_t before multiplying keeps a large picture from overflowing int.
    out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel centres are mapped, not corners: going from 4 columns to 2, x = 0 gives 0.5 *
            // 4 / 2 - 0.5 = 0.5, an even blend of columns 0 and 1. Enlarging can give values below
            // 0 or past the last column, which the clamp pulls in. The source must be at least 1
            // by 1.
            float sx = std::clamp((x + 0.5f) * source.width / width - 0.5f, 0.f, source.width - 1.f);
            float sy = std::clamp((y + 0.5f) * source.height / height - 0.5f, 0.f, source.height - 1.f);
            int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
            int x1 = std::min(x0 + 1, source.width - 1), y1 = std::min(y0 + 1, source.height - 1);
            float fx = sx - x0, fy = sy - y0;
            hearth::Color top = glm::mix(source.At(x0, y0), source.At(x1, y0), fx);
            hearth::Color bottom = glm::mix(source.At(x0, y1), source.At(x1, y1), fx);
            out.Set(x, y, glm::mix(top, bottom, fy));
        }
    }
    return out;
}
}  // namespace

std::shared_ptr<hearth::Texture> Eye::TakeSnapshot(const hearth::Rect& windowRect) {
    hearth::SceneCamera* camera = snapshotCamera.Get();
    hearth::GraphicsSystem* graphics = hearth::World::Current().FindService<hearth::GraphicsSystem>();
    hearth::Renderer* renderer = graphics ? graphics->GetRenderer() : nullptr;
    if (!camera || !renderer) {
        hearth::log::Warning("No snapshot: {}",
                             camera ? "nothing draws in this run" : "the rig has no snapshot camera");
        return nullptr;
    }
    if (hearth::SceneCamera* main = mainCamera.Get()) camera->fieldOfView = main->fieldOfView;
    camera->Owner().SetActive(true);
    hearth::Vec2 window = renderer->TargetSize(hearth::Camera{});
    // The floor of 1 keeps the target and the aspect division below valid when the window or
    // viewport has no area.
    int width = std::max(1, static_cast<int>(window.x * camera->viewport.Size().x));
    int height = std::max(1, static_cast<int>(window.y * camera->viewport.Size().y));
    std::shared_ptr<hearth::RenderTexture> target = hearth::RenderTexture::Create(width, height);
    camera->target = target;
    graphics->DrawCamera(*camera);
    hearth::Image drawn = target->ReadPixels();
    // Detached once the pixels are read, so the camera does not hold on to the render texture
    // after the call.
    camera->target = nullptr;
    camera->Owner().SetActive(false);
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    int pictureWidth = std::max(1, static_cast<int>(windowRect.Size().x));
    // Only the width of windowRect counts; the height follows the drawn aspect, so nothing is
    // stretched. A 1080 by 1920 drawing and a width of 400 give 400 / 0.5625, cut to 711.
    int pictureHeight = std::max(1, static_cast<int>(windowRect.Size().x / aspect));
    return hearth::Texture::FromImage(Scaled(drawn, pictureWidth, pictureHeight));
}

#include "core/camera/eye.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"

HEARTH_COMPONENT(Eye);

void Eye::Describe(hearth::Fields& f) {
    f("mainCamera", mainCamera);
    f("snapshotCamera", snapshotCamera);
    f("roadmapPosition", roadmapPosition);
    f("startButtonPosition", startButtonPosition);
}

void Eye::Setup() {
    if (!mainCamera) mainCamera = Owner().Get<hearth::SceneCamera>();
}

void Eye::DoCamera(const hearth::SceneCamera& camera, float duration, bool immediately) {
    const hearth::Object& anchor = camera.Owner();
    hearth::SceneCamera* main = mainCamera.Get();
    if (immediately) {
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
            auto tweenLens = [&](float hearth::SceneCamera::* field, float to) {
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
}

#pragma once
// The main camera's rig, the only thing that moves the main camera: stages and the level cycle place anchor cameras
// (switched off, marking a view) and ask the rig to jump or glide to one.

#include "core/singleton.h"

#include "platform/graphics/scene_camera.h"
#include "platform/math/shapes.h"
#include "platform/render/texture.h"
#include "platform/scene/handle.h"

#include <memory>
#include <optional>

namespace hearth::ui {
class RectTransform;
}

class Eye : public Singleton<Eye> {
public:
    void Describe(hearth::Fields& fields) override;
    /// Takes the camera on its own object when none is set.
    void Setup() override;

    /// To the anchor's pose and lens: at once, or gliding for `duration` seconds (earlier glides are not stopped).
    void DoCamera(const hearth::SceneCamera& camera, float duration, bool immediately);

    /// A still picture through the snapshot camera, as wide as the rectangle (in pixels) and as tall as the camera's
    /// shape makes it; none (logged) when nothing can draw.
    std::shared_ptr<hearth::Texture> TakeSnapshot(const hearth::Rect& windowRect);

    /// A world point as the main camera shows it.
    struct ScreenSpot {
        hearth::Vec2 point;    ///< Screen units.
        bool inFront = false;  ///< Behind the lens the point lands mirrored through the middle.
    };
    /// None without a main camera.
    std::optional<ScreenSpot> ScreenSpotOf(hearth::Vec3 world) const;
    /// The point in `space`'s own coordinates, where a child of `space` stands over it; none also when `space` is
    /// flattened to nothing.
    std::optional<hearth::Vec2> PointIn(const hearth::ui::RectTransform& space, hearth::Vec3 world) const;
    /// Stands `element` over the point through its local position in its parent (z 0), which the layout takes for
    /// its own; false when it could not.
    bool PlaceOver(hearth::ui::RectTransform& element, hearth::Vec3 world) const;

    hearth::SceneCamera* MainCamera() const { return mainCamera.Get(); }
    hearth::Object* RoadmapPosition() const { return roadmapPosition.Get(); }
    hearth::Object* StartButtonPosition() const { return startButtonPosition.Get(); }

    hearth::Handle<hearth::SceneCamera> mainCamera;
    hearth::Handle<hearth::SceneCamera> snapshotCamera;  ///< Renders pictures; switched off otherwise.
    hearth::Handle<hearth::Object> roadmapPosition;
    hearth::Handle<hearth::Object> startButtonPosition;
};

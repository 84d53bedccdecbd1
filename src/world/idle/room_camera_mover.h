#pragma once
// The room's drag camera: dragging over the room screen's background pans the camera with inertia, kept inside a
// polygon drawn around the room on the floor plane.

#include "core/input/drager.h"

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/pointer_events.h"

#include <vector>

class RoomCameraMover : public hearth::Component {
public:
    static inline bool IsEnabled = true;

    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetActive(bool active) { SetEnabled(active); }
    void OnDrag(const hearth::ui::PointerEvent& event);
    void OnBeginDrag(const hearth::ui::PointerEvent& event);
    void OnEndDrag(const hearth::ui::PointerEvent& event);
    void OnPointerDown(const hearth::ui::PointerEvent& event);
    void HoldInZone();
    /// Whether segment (s1, e1) crosses segment (s2, e2) on the floor plane, and where.
    static bool IsIntersected(hearth::Vec3 s1, hearth::Vec3 e1, hearth::Vec3 s2, hearth::Vec3 e2, hearth::Vec3& out);

    hearth::Handle<hearth::Object> cameraPositionTransform;
    hearth::Handle<hearth::Object> cameraTransform;
    float speed = 1.f;
    hearth::Handle<hearth::Object> center;
    hearth::Vec3 dragVelocity{0.f};
    bool isDrag = false;
    hearth::Vec3 movingPoint{0.f};
    hearth::Vec3 prevCameraPos{0.f};
    hearth::Handle<hearth::Object> borderPointsParent;
    std::vector<hearth::Handle<hearth::Object>> borderPoints;
    hearth::Vec3 start1{0.f}, end1{0.f};

private:
    hearth::Handle<Drager> relay_;
    bool followedRig_ = false;  ///< Last frame the rig moved the camera, not the drag.
};

/// Pans its own object with the mouse; no room uses it.
class IdleCameraMover : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Update() override;
    void Deactivate();

    float _speed = 1.f;

private:
    bool touched_ = false;
    hearth::Vec2 start_{0.f}, current_{0.f}, smoothing_{0.f};
};

#pragma once
// The light of a place: sun, ambient and fog colours. The enabled one of highest priority lights the frame; the sun
// stays above, left of and behind the drawing camera unless it is fixed.

#include "platform/render/lighting.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace hearth {

class SceneLight : public Component {
public:
    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    Color sunColor{0.52f, 0.47f, 0.34f, 1.f};
    Color ambientGround{0.52f, 0.36f, 0.36f, 1.f};
    Color ambientSky{0.56f, 0.54f, 0.66f, 1.f};
    Color fogColor{1.f, 0.914f, 0.788f, 1.f};
    float fogStart = 25.f;
    float fogEnd = 90.f;
    float shadowDistance = 30.f;
    float sunHeight = 0.65f;  ///< 0..1, how high above the camera's horizon.
    float sunLeft = 0.45f;    ///< How far to the camera's left.
    bool fixedSun = false;    ///< Use this object's -z as the sun's direction instead.
    int priority = 0;

    /// The lighting for a frame seen by this camera.
    Lighting For(const struct Camera& camera) const;
};

}  // namespace hearth

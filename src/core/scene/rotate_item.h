#pragma once
// Spins its object about its own forward axis by a fixed angle every frame (per frame, not per second, so it runs
// with the frame rate, as the props that use it were tuned).

#include "platform/scene/component.h"
#include "platform/scene/fields.h"

class RotateItem : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override { fields("_speed", _speed); }
    void Update() override;

    float _speed = 0.f;  ///< Degrees a frame.
};

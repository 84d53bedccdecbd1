#pragma once
// Fans its children out on a circle: neighbours `offset` degrees apart, the middle one at `startPosOffset` degrees
// (90 is straight up), the last child first.

#include "platform/ui/layout_group.h"

#include <vector>

class CircleLayout : public hearth::ui::LayoutGroup {
public:
    void Describe(hearth::Fields& fields) override;
    void Arrange() override;
    /// Children keep their own size; the circle asks for none.
    void ContentSize(int axis, float& min, float& preferred) override { min = preferred = 0.f; }

    float radius = 0.f;
    float offset = 0.f;  ///< Degrees between neighbours.
    float startPosOffset = 90.f;
    std::vector<hearth::Handle<hearth::ui::RectTransform>> childs;
};

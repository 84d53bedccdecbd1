#pragma once
// Text in the 3D world (prices over room items, names over guests), set in the game's fonts and lit by nothing:
// drawn after each camera's objects, tested against their depth.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/ui/text_layout.h"

#include <string>
#include <vector>

namespace hearth {

class WorldLabel : public Component {
public:
    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    std::string text;
    float fontSize = 0.3f;      ///< World units per em.
    Color color{1.f};
    Color outlineColor{0.29f, 0.18f, 0.21f, 1.f};
    float outlineWidth = 0.f;   ///< World units.
    Vec2 box{0.f};              ///< World units; 0 wide never wraps.
    ui::Alignment alignment = ui::Alignment::MiddleCenter;
    bool faceCamera = true;     ///< Turn to the camera; otherwise the label reads along its own +x, facing -z.

    static const std::vector<WorldLabel*>& All();
};

}  // namespace hearth

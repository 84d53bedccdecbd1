/*
 * Keeps the list of enabled labels that All() returns: a label joins it in OnEnable and leaves it
 * in OnDisable, so the list holds plain pointers and owns none of them.
 */
#include "platform/screen/world_label.h"

#include <algorithm>

namespace hearth {

namespace {
std::vector<WorldLabel*>& Labels() {
    static std::vector<WorldLabel*> labels;
    return labels;
}
}  // namespace

void WorldLabel::Describe(Fields& f) {
    f("text", text);
    f("fontSize", fontSize);
    f("color", color);
    f("outlineColor", outlineColor);
    f("outlineWidth", outlineWidth);
    f("box", box);
    f("alignment", alignment);
    f("faceCamera", faceCamera);
}

void WorldLabel::OnEnable() { Labels().push_back(this); }
void WorldLabel::OnDisable() { std::erase(Labels(), this); }
const std::vector<WorldLabel*>& WorldLabel::All() { return Labels(); }

HEARTH_COMPONENT(WorldLabel);

}  // namespace hearth

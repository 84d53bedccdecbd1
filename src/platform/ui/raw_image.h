#pragma once
// A texture as it is, by name: a picture, or a render texture that a camera draws into (how a 3D view stands
// between UI layers).

#include "platform/ui/graphic.h"

#include <string>

namespace hearth::ui {

class RawImage final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Emit(DrawBuilder& out, const Rect& rect) override;

    std::string texture;      ///< The renderer resolves it: a file's path or a render texture's name.
    Rect uvRect{0, 0, 1, 1};  ///< The part of the texture shown.
};

}  // namespace hearth::ui

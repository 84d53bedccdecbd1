#pragma once
// What the UI hands the renderer each frame: per root canvas, in sorting order, a list of commands in drawing order
// (later on top). Quads carry four free corners in screen units (so rotated and scaled elements are exact), uvs, a
// colour with every group alpha applied, a texture by name and a clip rectangle; nine-slices and fills are already
// expanded into quads (a triangle is a quad with two equal corners). Labels are requests for text layout.
// Pointers inside stay valid until the end of the frame.

#include "platform/math/shapes.h"
#include "platform/scene/handle.h"
#include "platform/ui/text_layout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hearth::ui {

class Canvas;

struct TextDraw {
    const std::string* text = nullptr;  ///< Lines broken by "\n".
    std::string_view font;
    float fontSize = 40.f;  ///< After best fit.
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    Vec2 box{0.f};  ///< The label's size in its own units; corners give its place on screen.
    Color outlineColor{0.f};
    float outlineWidth = 0.f;  ///< Canvas units.
};

struct DrawCommand {
    enum class Kind : std::uint8_t { Quad, Text };
    Kind kind = Kind::Quad;
    std::array<Vec2, 4> corners{};  ///< Lower left, lower right, upper right, upper left; screen units.
    std::array<Vec2, 4> uvs{};
    Color color{1.f};
    const std::string* texture = nullptr;  ///< Null: plain colour.
    bool clipped = false;
    Rect clip;      ///< Screen units; only when clipped.
    int text = -1;  ///< Kind::Text: index into DrawList::texts.
};

struct DrawLayer {
    Handle<Canvas> canvas;
    int sortingOrder = 0;
    std::uint32_t first = 0, count = 0;  ///< Range of DrawList::commands.
};

struct DrawList {
    std::vector<DrawLayer> layers;
    std::vector<DrawCommand> commands;
    std::vector<TextDraw> texts;
    void Clear() {
        layers.clear();
        commands.clear();
        texts.clear();
    }
};

/// Builds commands for one element: its screen matrix, group alpha and clip.
class DrawBuilder {
public:
    DrawBuilder(DrawList& list, const Mat4& localToScreen, float alpha, bool clipped, Rect clip)
        : list_(list), m_(localToScreen), alpha_(alpha), clipped_(clipped), clip_(clip) {}

    /// A quad from local points (order as DrawCommand::corners) and uvs.
    void Quad(const std::array<Vec2, 4>& local, const std::array<Vec2, 4>& uvs, Color color,
              const std::string* texture);
    /// An axis-aligned local rectangle with a uv rectangle.
    void Quad(const Rect& local, const Rect& uv, Color color, const std::string* texture);
    void Text(const Rect& local, const TextDraw& text, Color color);
    float Alpha() const { return alpha_; }

private:
    DrawCommand* Push(const std::array<Vec2, 4>& local, const std::array<Vec2, 4>& uvs, Color color,
                      const std::string* texture);

    DrawList& list_;
    const Mat4& m_;
    float alpha_;
    bool clipped_;
    Rect clip_;
};

}  // namespace hearth::ui

/*
 * Turns one element's local shapes into screen-space commands appended to a shared draw list. Both
 * Quad forms and Text go through Push, which applies the matrix, group alpha and clip, so these
 * are handled in one place. Text then turns its command into a label request.
 */
#include "platform/ui/draw_list.h"

namespace hearth::ui {

DrawCommand* DrawBuilder::Push(const std::array<Vec2, 4>& local, const std::array<Vec2, 4>& uvs, Color color,
                               const std::string* texture) {
    color.a *= alpha_;
    if (color.a <= 0.f) return nullptr;  // Nothing to see; hits do not come from commands.
    DrawCommand& c = list_.commands.emplace_back();
    for (int i = 0; i < 4; ++i) c.corners[i] = Vec2(m_ * Vec4(local[i], 0.f, 1.f));
    c.uvs = uvs;
    c.color = color;
    // Only the pointer is kept, so the string must outlive the list's use.
    c.texture = texture;
    c.clipped = clipped_;
    c.clip = clip_;
    // Points into the vector: good only until the next command is added.
    return &c;
}

void DrawBuilder::Quad(const std::array<Vec2, 4>& local, const std::array<Vec2, 4>& uvs, Color color,
                       const std::string* texture) {
    Push(local, uvs, color, texture);
}

void DrawBuilder::Quad(const Rect& r, const Rect& uv, Color color, const std::string* texture) {
    Quad({Vec2(r.x, r.y), Vec2(r.x + r.width, r.y), Vec2(r.x + r.width, r.y + r.height), Vec2(r.x, r.y + r.height)},
         {Vec2(uv.x, uv.y), Vec2(uv.x + uv.width, uv.y), Vec2(uv.x + uv.width, uv.y + uv.height),
          Vec2(uv.x, uv.y + uv.height)},
         color, texture);
}

void DrawBuilder::Text(const Rect& r, const TextDraw& text, Color color) {
    if (!text.text || text.text->empty()) return;
    DrawCommand* c =
        Push({Vec2(r.x, r.y), Vec2(r.x + r.width, r.y), Vec2(r.x + r.width, r.y + r.height), Vec2(r.x, r.y + r.height)},
             {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}, color, nullptr);
    // A fully transparent label leaves no entry in texts either.
    if (!c) return;
    c->kind = DrawCommand::Kind::Text;
    // The size before the push is the index the new entry gets.
    c->text = static_cast<int>(list_.texts.size());
    list_.texts.push_back(text);
}

}  // namespace hearth::ui

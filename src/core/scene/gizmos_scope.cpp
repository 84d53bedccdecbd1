/*
 * Keeps one shared drawing state and two growing lists of recorded shapes. Each draw call converts
 * its points with the matrix of that moment and copies the current colour, so later state changes
 * don't touch shapes already recorded. GizmosScope saves the state, changes it and puts it back;
 * nested scopes must therefore end in reverse order.
 */
#include "core/scene/gizmos_scope.h"

#include "platform/base/statics.h"

namespace gizmos {
namespace {

struct State {
    hearth::Mat4 matrix{1.f};
    hearth::Color color{1.f};
    std::vector<Line> lines;
    std::vector<Sphere> spheres;
};
State state;
HEARTH_STATIC_RESET([] { state = State{}; });

// The fourth component of 1 lets the matrix's translation apply to the point.
hearth::Vec3 ToWorld(hearth::Vec3 p) { return hearth::Vec3(state.matrix * hearth::Vec4(p, 1.f)); }

}  // namespace

const hearth::Mat4& Matrix() { return state.matrix; }
void SetMatrix(const hearth::Mat4& matrix) { state.matrix = matrix; }
const hearth::Color& CurrentColor() { return state.color; }
void SetColor(const hearth::Color& color) { state.color = color; }

void DrawLine(hearth::Vec3 from, hearth::Vec3 to) { state.lines.push_back({ToWorld(from), ToWorld(to), state.color}); }
void DrawWireSphere(hearth::Vec3 center, float radius) {
    state.spheres.push_back({ToWorld(center), radius, state.color});
}

const std::vector<Line>& Lines() { return state.lines; }
const std::vector<Sphere>& Spheres() { return state.spheres; }
// Empties the shapes only; the matrix and colour stay as set.
void Clear() {
    state.lines.clear();
    state.spheres.clear();
}

}  // namespace gizmos

GizmosScope::GizmosScope(const hearth::Mat4& matrix) : m_Matrix(gizmos::Matrix()), m_Color(gizmos::CurrentColor()) {
    gizmos::SetMatrix(matrix);
}

// The delegated constructor has already saved the old colour when the new one is set here.
GizmosScope::GizmosScope(const hearth::Mat4& matrix, const hearth::Color& color) : GizmosScope(matrix) {
    gizmos::SetColor(color);
}

void GizmosScope::Dispose() {
    // After an early Dispose the destructor calls again; without this check it would overwrite any
    // state set in between.
    if (disposed_) return;
    disposed_ = true;
    gizmos::SetMatrix(m_Matrix);
    gizmos::SetColor(m_Color);
}

void GizmosScope::DrawPoint(hearth::Vec3 position, float size) {
    // A copy, since CurrentColor returns a reference to the very state that the loop changes.
    const hearth::Color kept = gizmos::CurrentColor();
    const struct {
        hearth::Vec3 axis;
        hearth::Color color;
    } axes[] = {{hearth::kRight, {1, 0, 0, 1}}, {hearth::kUp, {1, 1, 0, 1}}, {hearth::kForward, {0, 0, 1, 1}}};
    for (const auto& [axis, color] : axes) {
        gizmos::SetColor(color);
        gizmos::DrawLine(position, position + axis * size);
        gizmos::DrawLine(position, position - axis * size);
    }
    gizmos::SetColor(kept);
}

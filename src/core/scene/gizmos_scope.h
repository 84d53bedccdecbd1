#pragma once
// Drawing for debug views of the scene (paths, rings, markers). Nothing draws these in the running game: the calls
// record world-space lines and spheres that a debug view or a test reads. The drawing state is one matrix (from the
// space the calls are written in to the world) and one colour; a GizmosScope sets both and puts them back.
//
//     {
//         GizmosScope scope(Owner().LocalToWorld(), hearth::Hex("#ffcc00"));
//         gizmos::DrawLine(a, b);
//         GizmosScope::DrawPoint(b, 0.1f);
//     }  // matrix and colour as before

#include "platform/math/types.h"

#include <vector>

namespace gizmos {

struct Line {
    hearth::Vec3 from, to;  ///< World space.
    hearth::Color color;
};
struct Sphere {
    hearth::Vec3 center;  ///< World space.
    float radius;         ///< As asked, in the space of the call.
    hearth::Color color;
};

const hearth::Mat4& Matrix();
void SetMatrix(const hearth::Mat4& matrix);
const hearth::Color& CurrentColor();
void SetColor(const hearth::Color& color);

/// Both ends pass through the current matrix.
void DrawLine(hearth::Vec3 from, hearth::Vec3 to);
void DrawWireSphere(hearth::Vec3 center, float radius);

/// What has been drawn since the last Clear (statics reset clears it too, with identity and white).
const std::vector<Line>& Lines();
const std::vector<Sphere>& Spheres();
void Clear();

}  // namespace gizmos

/// Sets the drawing matrix (and colour) until Dispose or the end of its scope, which put back what was there.
class GizmosScope {
public:
    explicit GizmosScope(const hearth::Mat4& matrix);
    GizmosScope(const hearth::Mat4& matrix, const hearth::Color& color);
    ~GizmosScope() { Dispose(); }
    GizmosScope(const GizmosScope&) = delete;
    GizmosScope& operator=(const GizmosScope&) = delete;

    /// Restores the saved matrix and colour; only the first call does anything.
    void Dispose();

    /// A three-axis cross: lines from position along plus and minus x (red), y (yellow) and z (blue), each `size`
    /// long. The colour in use is kept.
    static void DrawPoint(hearth::Vec3 position, float size);

private:
    hearth::Mat4 m_Matrix;  ///< The drawing matrix before this scope.
    hearth::Color m_Color;  ///< The drawing colour before this scope.
    bool disposed_ = false;
};

/*
 * Prepares closed 2D loops and turns them into wall columns carrying a normal, a miter and a
 * running distance. CleanLoop removes repeated points, which would otherwise give OutlineColumns
 * edges without a direction.
 */
#include "platform/geometry/outline.h"

#include "platform/math/math.h"

#include <algorithm>
#include <cmath>

namespace hearth {

std::vector<Vec2> CleanLoop(const std::vector<Vec2>& loop) {
    std::vector<Vec2> p;
    // Compares with the last point kept; the closing pass then drops tail points that meet the
    // front, but keeps at least one.
    for (Vec2 q : loop)
        if (p.empty() || glm::length(q - p.back()) > 1e-7f) p.push_back(q);
    while (p.size() > 1 && glm::length(p.front() - p.back()) <= 1e-7f) p.pop_back();
    return p;
}

std::vector<OutlineColumn> OutlineColumns(const std::vector<Vec2>& loop, float creaseAngle) {
    std::vector<OutlineColumn> columns;
    std::size_t n = loop.size();
    if (n < 3) return columns;
    auto edgeNormal = [&](std::size_t i) {
        Vec2 d = loop[(i + 1) % n] - loop[i];
        float len = glm::length(d);
        return len > 0.f ? Vec2{d.y, -d.x} / len : Vec2{1.f, 0.f};
    };
    float distance = 0.f;
    OutlineColumn closing{};
    for (std::size_t i = 0; i < n; ++i) {
        // The edge arriving at the point and the one leaving it; the first point's arriving edge
        // is the loop's last.
        Vec2 nin = edgeNormal((i + n - 1) % n), nout = edgeNormal(i);
        Vec2 sum = nin + nout;
        Vec2 miter = nin;
        // Dividing by the cosine of the half angle lengthens the bisector: normals (0,-1) and
        // (1,0) give the miter (1,-1). The cap limits its length to 4. Opposite normals have no
        // bisector, so nin stays.
        if (glm::length(sum) > 1e-4f) {
            Vec2 bisector = glm::normalize(sum);
            // Capped so that a needle-sharp tip does not shoot off to infinity.
            miter = bisector / std::max(glm::dot(bisector, nin), 0.25f);
        }
        float turn = std::acos(Clamp(glm::dot(nin, nout), -1.f, 1.f)) * kRadToDeg;
        if (turn > creaseAngle) {
            // The first point's arriving normal belongs at the far end of the strip, so it waits
            // in closing. A unit square with sharp corners yields 8 columns at distances 0, 1, 1,
            // 2, 2, 3, 3, 4.
            if (i == 0)
                closing = {loop[0], nin, miter, 0.f};
            else
                columns.push_back({loop[i], nin, miter, distance});
            columns.push_back({loop[i], nout, miter, distance});
        } else {
            OutlineColumn c{loop[i], glm::normalize(glm::length(sum) > 1e-4f ? sum : nout), miter, distance};
            if (i == 0) closing = c;
            columns.push_back(c);
        }
        distance += glm::length(loop[(i + 1) % n] - loop[i]);
    }
    closing.distance = distance;
    columns.push_back(closing);
    return columns;
}

}  // namespace hearth

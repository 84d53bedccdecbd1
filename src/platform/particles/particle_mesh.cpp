/*
 * Turns the live particles of several effects into one shared vertex and index list, with a draw
 * range for each effect. The world overload gathers views from the ParticleRunner, drops those on
 * layers the camera does not see, and hands the rest to the span overload. That one skips empty
 * views, sorts the effects, and lets AddEffect append each one's quads. Each particle adds four
 * vertices and six indices, and the bounds code relies on that ratio.
 */
#include "platform/particles/particle_mesh.h"

#include "platform/math/math.h"
#include "platform/particles/particle_runner.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace hearth {

namespace {

struct Placed {
    // Points into the caller's span, so it is good only while the mesh is being built.
    const ParticleView* view;
    float depth;  ///< Of the effect's centre, along the camera's forward.
    // Place among the kept views; it settles ties of order and depth, so that equal effects keep
    // their order.
    std::size_t index;
};

// Ascending by key; ties keep their index order, so that the result never depends on the sort.
template <class Key>
void SortBy(std::vector<std::uint32_t>& order, Key key) {
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        float ka = key(a), kb = key(b);
        return ka != kb ? ka < kb : a < b;
    });
}

// right and up are half extents. Corners go bottom-left, top-left, top-right, bottom-right; with
// base 8 the indices are 8, 9, 10 and 8, 10, 11.
void AddQuad(ParticleMesh& out, Vec3 centre, Vec3 right, Vec3 up, Vec2 uv0, Vec2 uv1, const Color& color) {
    auto base = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.push_back({centre - right - up, {uv0.x, uv0.y}, color});
    out.vertices.push_back({centre - right + up, {uv0.x, uv1.y}, color});
    out.vertices.push_back({centre + right + up, {uv1.x, uv1.y}, color});
    out.vertices.push_back({centre + right - up, {uv1.x, uv0.y}, color});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
}

// Needs at least one particle and a non-null render, since the bounds start from the first vertex
// added here; BuildParticleMesh filters out the rest. world, depth and order are scratch buffers,
// resized here before use.
void AddEffect(const ParticleView& view, const ParticleCamera& camera, ParticleMesh& out, std::vector<Vec3>& world,
               std::vector<float>& depth, std::vector<std::uint32_t>& order) {
    const ParticleRender& render = *view.render;
    const std::size_t n = view.Size();
    Vec3 camRight = camera.rotation * kRight, camUp = camera.rotation * kUp, camForward = camera.rotation * kForward;
    // Without the translation, which must not act on velocities; the object's rotation and scale
    // still do.
    Mat3 linear(view.toWorld);

    world.resize(n);
    for (std::size_t i = 0; i < n; ++i) world[i] = Vec3(view.toWorld * Vec4(view.positions[i], 1.f));

    order.resize(n);
    std::iota(order.begin(), order.end(), 0u);
    switch (render.sort) {
        case ParticleSort::Distance:
            depth.resize(n);
            for (std::size_t i = 0; i < n; ++i) depth[i] = glm::dot(world[i] - camera.position, camForward);
            // The negated key gives far to near: depths 2, 5, 3 come out as particles 1, 2, 0.
            SortBy(order, [&](std::uint32_t i) { return -depth[i]; });
            break;
        case ParticleSort::OldestFirst:
            SortBy(order, [&](std::uint32_t i) { return -view.ages[i]; });
            break;
        case ParticleSort::YoungestFirst:
            SortBy(order, [&](std::uint32_t i) { return view.ages[i]; });
            break;
        case ParticleSort::None:
            break;
    }

    // At least 1 each, as the frame arithmetic below divides by both.
    int columns = std::max(1, render.columns), rows = std::max(1, render.rows);
    Vec3 flatForward = Normalized(Vec3(camForward.x, 0.f, camForward.z));
    // Looking straight up or down leaves no horizontal forward, so the camera's own right stands
    // in.
    Vec3 verticalRight = flatForward == Vec3(0.f) ? camRight : Normalized(glm::cross(kUp, flatForward));

    ParticleDrawRange range;
    range.object = view.object;
    range.texture = render.texture;
    range.blend = render.blend;
    range.order = render.order;
    range.firstIndex = static_cast<std::uint32_t>(out.indices.size());
    for (std::uint32_t i : order) {
        Vec3 centre = world[i];
        float size = view.sizes[i];
        Vec3 right, up;
        bool stretched = false;
        if (render.facing == ParticleFacing::Stretched) {
            Vec3 velocity = linear * view.velocities[i];
            float speed = glm::length(velocity);
            Vec3 toParticle = Normalized(centre - camera.position);
            // At right angles to both the flight and the line of sight, so the quad shows its full
            // width. Its length is the sine of the angle between them: near zero for a particle
            // flying straight at the camera, which then gets the unstretched quad below, as does
            // one at rest.
            Vec3 side = speed > 0.f ? glm::cross(velocity / speed, toParticle) : Vec3(0.f);
            float sideLength = glm::length(side);
            if (sideLength > 1e-4f) {
                // Size 0.2, lengthScale 2, speedScale 0.1 and speed 5 give 0.4 + 0.5 = 0.9 long
                // and 0.2 wide.
                float length = size * render.lengthScale + speed * render.speedScale;
                up = velocity / speed * (length * 0.5f);
                right = side / sideLength * (size * 0.5f);
                stretched = true;
            }
        }
        if (!stretched) {
            Vec3 r = camRight, u = camUp;
            if (render.facing == ParticleFacing::Horizontal)
                r = kRight, u = kForward;
            else if (render.facing == ParticleFacing::Vertical)
                r = verticalRight, u = kUp;
            // Clockwise as the camera (or, lying flat, the sky) sees it.
            float a = view.rotations[i] * kDegToRad, c = 1.f, s = 0.f;
            if (a != 0.f) c = std::cos(a), s = std::sin(a);
            // At 90 degrees, right becomes -u and up becomes r: the picture's top points to the
            // right, a clockwise turn.
            right = (r * c - u * s) * (size * 0.5f);
            up = (r * s + u * c) * (size * 0.5f);
        }
        // Doubled because right and up are half extents: a pivot of 0.5 moves the centre by half
        // the quad's side.
        centre += (right * render.pivot.x + up * render.pivot.y) * 2.f;
        auto frame = static_cast<int>(view.frames[i]);
        int column = frame % columns, row = frame / columns;
        // v grows upwards while rows count from the top, hence the 1 minus. Frame 5 of a 4 by 2
        // sheet is column 1, row 1: u from 0.25 to 0.5, v from 0 to 0.5.
        Vec2 uv0{static_cast<float>(column) / columns, 1.f - static_cast<float>(row + 1) / rows};
        Vec2 uv1{static_cast<float>(column + 1) / columns, 1.f - static_cast<float>(row) / rows};
        AddQuad(out, centre, right, up, uv0, uv1, view.colors[i]);
    }
    range.indexCount = static_cast<std::uint32_t>(out.indices.size()) - range.firstIndex;
    // Six indices to four vertices: a firstIndex of 12 means this effect's vertices start at 8.
    Vec3 low = out.vertices[range.firstIndex / 6 * 4].position, high = low;
    for (std::size_t v = range.firstIndex / 6 * 4; v < out.vertices.size(); ++v) {
        low = glm::min(low, out.vertices[v].position);
        high = glm::max(high, out.vertices[v].position);
    }
    range.bounds = Box::FromMinMax(low, high);
    out.ranges.push_back(std::move(range));
}

}  // namespace

void BuildParticleMesh(std::span<const ParticleView> views, const ParticleCamera& camera, ParticleMesh& out) {
    out.Clear();
    Vec3 forward = camera.rotation * kForward;
    std::vector<Placed> placed;
    placed.reserve(views.size());
    for (const ParticleView& view : views) {
        // The average below divides by the particle count, so empty views must go first.
        if (view.Size() == 0 || !view.render) continue;
        Vec3 sum{0.f};
        for (const Vec3& p : view.positions) sum += p;
        // The mean is taken in simulation space and transformed once, which gives the same point
        // as averaging world positions.
        Vec3 centre = Vec3(view.toWorld * Vec4(sum / static_cast<float>(view.Size()), 1.f));
        placed.push_back({&view, glm::dot(centre - camera.position, forward), placed.size()});
    }
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.view->render->order != b.view->render->order) return a.view->render->order < b.view->render->order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    });
    std::vector<Vec3> world;
    std::vector<float> depth;
    std::vector<std::uint32_t> order;
    for (const Placed& p : placed) AddEffect(*p.view, camera, out, world, depth, order);
}

void BuildParticleMesh(World& world, const ParticleCamera& camera, ParticleMesh& out) {
    std::vector<ParticleView> views;
    if (const auto* runner = world.FindService<ParticleRunner>())
        for (const ParticleView& view : runner->Views())
            if (const Object* o = view.object.Get(); o && (camera.layerMask & layers::Bit(o->Layer())))
                views.push_back(view);
    // Called even with no views, so that out loses its earlier contents.
    BuildParticleMesh(views, camera, out);
}

}  // namespace hearth

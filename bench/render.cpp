// A frame like the game's: a sunny counter with food, props and two customers (about 16,000 triangles and 150 draws),
// one shadow map, 4x multisampling, then a UI pass. Measures milliseconds per frame through glFinish.
//   bench/render [--shot FILE.png] [benchmark flags]

#include "platform/geometry/mesh_data.h"
#include "platform/math/math.h"
#include "platform/render/batch2d.h"
#include "platform/render/image.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace hearth;

namespace {

// ---- shapes ---------------------------------------------------------------------------------------------------

// Makes every triangle wind clockwise seen from the side its normals face.
void FaceOutward(MeshData& m) {
    // Only the index order changes; positions and normals stay as the generator wrote them. Each
    // shape builder ends with this call, so none of them has to care which way its triangles wind.
    for (auto& sub : m.submeshes)
        for (std::size_t i = 0; i + 2 < sub.size(); i += 3) {
            Vec3 a = m.positions[sub[i]], b = m.positions[sub[i + 1]], c = m.positions[sub[i + 2]];
            // The sum of the three corner normals stands in for the face normal. Its length
            // doesn't matter, because only the sign of the dot product is used.
            Vec3 n = m.normals[sub[i]] + m.normals[sub[i + 1]] + m.normals[sub[i + 2]];
            // A triangle with no area, as at a sphere's top pole, gives a cross product of zero
            // and keeps its order.
            if (glm::dot(glm::cross(b - a, c - a), n) < 0.f) std::swap(sub[i + 1], sub[i + 2]);
        }
    // The builders push positions directly, so the bounds are computed here, once the vertices are
    // complete.
    m.RecalculateBounds();
}

// Joins the last (columns + 1) * (rows + 1) vertices of the mesh into quads, so it must be called
// right after those vertices are pushed, row by row. A mesh made of several patches calls it once
// per patch.
void Grid(MeshData& m, int columns, int rows) {
    // For the second face of a box with 6 steps, 98 vertices exist and 49 belong to the patch, so
    // base is 49.
    auto base = static_cast<std::uint32_t>(m.positions.size() - (columns + 1) * (rows + 1));
    auto at = [&](int r, int c) { return base + static_cast<std::uint32_t>(r * (columns + 1) + c); };
    // Two triangles per cell, sharing the edge from (r, c + 1) to (r + 1, c). Their winding is
    // provisional until FaceOutward has run.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            m.submeshes[0].insert(m.submeshes[0].end(),
                                  {at(r, c), at(r, c + 1), at(r + 1, c), at(r, c + 1), at(r + 1, c + 1), at(r + 1, c)});
}

// Each ring holds segments + 1 vertices: the last repeats the first position with u = 1 instead of
// 0, so the texture doesn't run backwards across the seam. With 16 segments and 8 rings that makes
// 17 * 9 = 153 vertices.
MeshData Sphere(float radius, int segments, int rings) {
    MeshData m;
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            // The polar angle runs from 0 at the top to pi at the bottom, so the first and last
            // rings shrink to the poles and half of the triangles next to them have practically no
            // area.
            float polar = kPi * r / rings, azimuth = 2.f * kPi * s / segments;
            Vec3 n(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth));
            m.positions.push_back(n * radius);
            m.normals.push_back(n);
            m.uv0.push_back({float(s) / segments, 1.f - float(r) / rings});
        }
    Grid(m, segments, rings);
    FaceOutward(m);
    return m;
}

/// Revolves a profile of (radius, height) points, bottom to top, around y.
MeshData Lathe(const std::vector<Vec2>& profile, int segments) {
    MeshData m;
    // One normal per profile point, shared by both neighbouring bands, so corners of the profile
    // are shaded smoothly rather than as hard edges.
    std::vector<Vec2> normals(profile.size());
    for (std::size_t i = 0; i < profile.size(); ++i) {
        Vec2 before = i > 0 ? profile[i] - profile[i - 1] : Vec2(0.f);
        Vec2 after = i + 1 < profile.size() ? profile[i + 1] - profile[i] : Vec2(0.f);
        // The two segments are added before normalizing, so the longer one has more say in the
        // direction. An end point has just one segment, and the missing one counts as zero.
        Vec2 t = Normalized(Vec3(before + after, 0.f));
        // Turns the tangent a quarter turn to the right. A wall going up, (0, 1), gets (1, 0),
        // away from the axis; a base going outwards, (1, 0), gets (0, -1), down. This is why
        // profiles must run bottom to top: reversed, the normals would point inwards.
        normals[i] = Vec2(t.y, -t.x);
    }
    // The v coordinate is the distance travelled along the profile in model units, not a 0 to 1
    // fraction. For the shelf cup, the points (0, 0), (0.22, 0) and (0.3, 0.35) get 0, 0.22 and
    // about 0.58.
    float length = 0.f;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        if (i) length += glm::length(profile[i] - profile[i - 1]);
        for (int s = 0; s <= segments; ++s) {
            float a = 2.f * kPi * s / segments;
            Vec3 dir(std::cos(a), 0.f, std::sin(a));
            m.positions.push_back(dir * profile[i].x + Vec3(0, profile[i].y, 0));
            m.normals.push_back(Normalized(dir * normals[i].x + Vec3(0, normals[i].y, 0)));
            m.uv0.push_back({float(s) / segments, length});
        }
    }
    Grid(m, segments, static_cast<int>(profile.size()) - 1);
    FaceOutward(m);
    return m;
}

/// A box with every edge rounded by `radius`, `steps` quads along each face.
MeshData RoundedBox(Vec3 size, float radius, int steps) {
    MeshData m;
    // The box is an inner core grown by the radius. For size (14, 1.2, 7) and radius 0.3 the
    // core's half size is (6.7, 0.3, 3.2). A radius above half a side clamps the core to 0 there,
    // and the box then becomes 2 * radius thick on that axis.
    Vec3 inner = glm::max(size * 0.5f - radius, Vec3(0.f));
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.f, 1.f}) {
            // Cyclic order decides how textures lie: faces along x map u to y and v to z, the top
            // and bottom map u to z and v to x, and faces along z map u to x and v to y.
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            for (int j = 0; j <= steps; ++j)
                for (int i = 0; i <= steps; ++i) {
                    Vec3 p(0.f);
                    p[axis] = side * (inner[axis] + radius);
                    // Extra rows near the edges keep the rounding smooth.
                    auto spread = [](float t) { return 0.5f - 0.5f * std::cos(t * kPi); };
                    // With 6 steps, spread gives 0, 0.067, 0.25, 0.5, 0.75, 0.933 and 1, so the
                    // rows crowd towards both edges.
                    p[u] = (spread(float(i) / steps) * 2.f - 1.f) * (inner[u] + radius);
                    p[v] = (spread(float(j) / steps) * 2.f - 1.f) * (inner[v] + radius);
                    // The nearest core point decides the shape: over the flat part p - core is
                    // straight along the axis, while near an edge or corner it leans outwards and
                    // the fixed distance makes the rounding. For the box above, the corner (7,
                    // 0.6, 3.5) has core (6.7, 0.3, 3.2) and lands near (6.87, 0.47, 3.37). The
                    // radius must be above zero, or p equals its core and no direction is left.
                    Vec3 core = glm::clamp(p, -inner, inner);
                    Vec3 n = Normalized(p - core);
                    m.positions.push_back(core + n * radius);
                    m.normals.push_back(n);
                    m.uv0.push_back(
                        {(m.positions.back()[u] / size[u] + 0.5f), (m.positions.back()[v] / size[v] + 0.5f)});
                }
            Grid(m, steps, steps);
        }
    FaceOutward(m);
    return m;
}

// Stands on y = 0 rather than being centred, so positions given to Add are those of the base. The
// bevel must be below the radius and at most half the height; at exactly half, as for the rice
// discs (0.06 high, 0.03 bevel), the straight wall vanishes and just the two bevels remain.
MeshData Cylinder(float radius, float height, int segments, float bevel = 0.02f) {
    return Lathe(
        {{0, 0}, {radius - bevel, 0}, {radius, bevel}, {radius, height - bevel}, {radius - bevel, height}, {0, height}},
        segments);
}

// ---- pictures ---------------------------------------------------------------------------------------------------

Image Paint(int w, int h, const std::function<Color(float, float)>& f) {
    Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    // The function is sampled at pixel centres, so u and v stay strictly between 0 and 1. For 256
    // pixels the first u is about 0.002.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.Set(x, y, f((x + 0.5f) / w, (y + 0.5f) / h));
    return image;
}

float Hash(float x, float y) {
    float s = std::sin(x * 127.1f + y * 311.7f) * 43758.5453f;
    return s - std::floor(s);
}

// Clamping t keeps the result between the two colours; alpha is blended along with the rest.
Color Mix(Color a, Color b, float t) { return a + (b - a) * Clamp01(t); }

// A rounded rectangle with a soft edge, white; alpha carries the shape.
Image RoundedRect(int size, float radius, float blur) {
    return Paint(size, size, [&](float u, float v) {
        // The absolute value folds the picture into one quadrant, so a single corner calculation
        // serves all four.
        Vec2 p = glm::abs(Vec2(u, v) - 0.5f) * float(size);
        Vec2 q = glm::max(p - Vec2(size * 0.5f - radius), Vec2(0.f));
        // Signed distance to the outline in pixels: negative inside, positive outside. With size
        // 128 and radius 56, the centre gives -56 and the outermost corner pixel about 22.5. A
        // radius of half the size leaves no straight sides and yields a circle.
        float d = glm::length(q) - radius;
        // The fade is centred on the outline, where alpha is 0.5. A blur of 14 reaches full alpha
        // 7 pixels inside. The lower limit of 1 avoids a division by zero and keeps the edge at
        // least one pixel soft.
        float a = Clamp01(0.5f - d / std::max(blur, 1.f));
        return Color(1, 1, 1, a);
    });
}

// ---- the scene ---------------------------------------------------------------------------------------------------

struct Piece {
    // Pieces share meshes and materials by pointer: the 22 mat slats hold one mesh and one
    // material between them and differ just in their world matrix.
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Mat4 world;
    bool casts;
};

// Builds the whole scene once in its constructor, then submits the same pieces on each call of
// Frame, so a timed frame contains no modelling or texture painting. It keeps a reference to the
// renderer, which must outlive it.
class Diorama {
public:
    explicit Diorama(Renderer& renderer) : r_(renderer) {
        // The fog has the same colour as the camera's background and ends at the far plane, so
        // distant surfaces fade into the background instead of being cut off.
        renderer.lighting.fogColor = Hex("#FFE9C9");
        renderer.lighting.fogStart = 14.f;
        renderer.lighting.fogEnd = 60.f;
        camera_.position = {0, 7.4f, -9.6f};
        camera_.rotation = LookRotation(Vec3(0, 1.2f, 2.2f) - camera_.position);
        camera_.fieldOfView = 50.f;
        camera_.nearClip = 0.5f;
        camera_.farClip = 60.f;
        camera_.clearColor = Hex("#FFE9C9");
        // Takes the camera as input, so the camera's position and rotation must be set before this
        // line.
        renderer.lighting.toSun = SunBehindCamera(camera_, 0.7f, 0.55f);
        renderer.lighting.shadowDistance = 16.f;
        BuildRoom();
        BuildFood();
        BuildPeople();
        BuildUi();
    }

    // The shadow switch is a parameter so that one scene can serve both benchmark variants. Pieces
    // are submitted again for each frame, between BeginFrame and Render.
    void Frame(Window& window, bool shadows = true) {
        r_.BeginFrame();
        camera_.shadows = shadows;
        for (const Piece& p : pieces_)
            r_.Submit({.mesh = p.mesh.get(), .material = p.material.get(), .world = p.world, .castShadows = p.casts});
        // Kept apart from the plain pieces because these also pass the values that steer the
        // winding shader. The pointer refers to a member, so it stays valid for the whole frame.
        for (const Piece& p : rolled_)
            r_.Submit({.mesh = p.mesh.get(),
                       .material = p.material.get(),
                       .world = p.world,
                       .properties = &rollValues_,
                       .castShadows = true});
        // The interface comes second so that it lies over the finished 3D picture.
        r_.Render(camera_);
        r_.Render2D(ui_, UiCamera());
        r_.EndFrame();
    }

    // Counts submitted pieces, not the draw calls they turn into, and leaves out the interface.
    std::size_t Draws() const { return pieces_.size() + rolled_.size(); }

private:
    // Makes a new material on each call. Callers that want several pieces to share one keep the
    // returned pointer and pass it to Add again.
    std::shared_ptr<Material> Lit(const char* hex, float highlight, std::shared_ptr<Texture> texture = nullptr) {
        auto m = Material::Create(r_.LitShader());
        m->SetColor("_Color", Hex(hex));
        m->SetHighlight(highlight);
        if (texture) m->SetTexture("_MainTex", texture);
        return m;
    }
    // Stores nothing itself: a mesh lives as long as a caller or a piece holds the returned
    // pointer.
    std::shared_ptr<Mesh> Keep(const MeshData& data) { return Mesh::Create(data); }
    void Add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 at, Vec3 scale = Vec3(1),
             Quat rotation = Quat(1, 0, 0, 0), bool casts = true) {
        pieces_.push_back({std::move(mesh), std::move(material), Compose(at, rotation, scale), casts});
    }
    // The list keeps a reference for the life of the scene. The caller gets its own pointer by
    // value, which stays good when the vector grows.
    std::shared_ptr<Texture> Tex(const Image& image) { return textures_.emplace_back(Texture::FromImage(image)); }

    void BuildRoom() {
        auto wood = Tex(Paint(256, 256, [](float u, float v) {
            // Nested sines bend the grain lines. The value lies between 0 and 1 and is halved
            // below, so the colour moves at most halfway to the darker tone.
            float grain = 0.5f + 0.5f * std::sin(v * 40.f + std::sin(u * 6.f) * 2.f + std::sin(u * 23.f) * 0.4f);
            // Five planks over the height of the picture, with the first 3 % of each darkened as a
            // seam.
            float plank = std::fmod(v * 5.f, 1.f) < 0.03f ? 0.8f : 1.f;
            return Mix(Hex("#F2C083"), Hex("#E0A868"), grain * 0.5f) * plank;
        }));
        auto waves = Tex(Paint(256, 256, [](float u, float v) {
            // Overlapping circles, scale-like rows.
            Vec2 p(u * 6.f, v * 6.f);
            // Six cells across and twelve rows, with odd rows shifted by half a cell. At u = v =
            // 0.1, p is (0.6, 0.6), the row is 1 and the cell (0.1, 0.2); d is about 0.89 and ring
            // about 0.68, so the pixel gets the darker base colour.
            float row = std::floor(p.y * 2.f);
            Vec2 cell(std::fmod(p.x + (std::fmod(row, 2.f) ? 0.5f : 0.f), 1.f), std::fmod(p.y * 2.f, 1.f));
            float d = glm::length(cell - Vec2(0.5f, 0.f)) * 2.f;
            float ring = std::fmod(d * 3.f, 1.f);
            return ring < 0.18f ? Hex("#6FD0C8") : Hex("#3FA9A6");
        }));
        auto counter = Lit("#FFFFFF", 0.2f, wood);
        counter->SetVector("_MainTex_ST", Vec4(2, 1, 0, 0));
        // The box is centred on its position, so y = -0.6 with a height of 1.2 puts the counter's
        // top at exactly 0, the level on which the food and props are placed.
        Add(Keep(RoundedBox({14, 1.2f, 7}, 0.3f, 6)), counter, {0, -0.6f, -0.3f}, Vec3(1), kIdentity, false);
        auto wall = Lit("#FFFFFF", 0.05f, waves);
        wall->SetVector("_MainTex_ST", Vec4(3, 1, 0, 0));
        Add(Keep(RoundedBox({18, 5.f, 0.6f}, 0.1f, 2)), wall, {0, -0.5f, 7.2f}, Vec3(1), kIdentity, false);
        auto cream = Lit("#FFE9C9", 0.05f);
        Add(Keep(RoundedBox({18, 8.f, 0.6f}, 0.1f, 2)), cream, {0, 6.f, 7.6f}, Vec3(1), kIdentity, false);
        auto red = Lit("#F0584A", 0.2f);
        auto panel = Keep(RoundedBox({3.2f, 3.6f, 0.3f}, 0.15f, 3));
        auto dot = Keep(Sphere(0.45f, 16, 8));
        for (int i = 0; i < 4; ++i) {
            float x = -6.f + i * 4.f;
            Add(panel, red, {x, 6.2f, 7.2f}, Vec3(1), kIdentity, false);
            // The dot's centre lies on the panel's front face, 7.2 - 0.15 = 7.05, so half of the
            // flattened sphere stands out, by 0.135.
            Add(dot, cream, {x, 5.2f, 7.05f}, Vec3(1, 1, 0.3f), kIdentity, false);
        }
        auto darkWood = Lit("#B9713F", 0.2f);
        // The shelf's top is at 2.1 + 0.2 = 2.3, the height at which the cups below are placed.
        // Moving one means moving the other.
        Add(Keep(RoundedBox({18, 0.4f, 1.2f}, 0.15f, 3)), darkWood, {0, 2.1f, 6.7f}, Vec3(1), kIdentity, false);

        // Little cups along the shelf: one mesh, two glazes.
        auto shelfCup = Keep(Lathe({{0, 0}, {0.22f, 0}, {0.3f, 0.35f}, {0.26f, 0.36f}, {0, 0.3f}}, 8));
        auto glazeA = Lit("#4FBDB8", 0.6f);
        auto glazeB = Lit("#FFF6E6", 0.6f);
        for (int i = 0; i < 12; ++i)
            Add(shelfCup, i % 2 ? glazeA : glazeB, {-5.5f + i * 1.0f, 2.3f, 6.6f}, Vec3(1), kIdentity, false);

        // Bamboo mat: many small identical slats, drawn instanced.
        auto slat = Keep(Cylinder(0.09f, 3.2f, 6, 0.04f));
        auto bamboo = Lit("#F6DCA0", 0.25f);
        // Lays the upright cylinder along x. It extends from its base towards negative x, so a
        // slat of length 3.2 placed at x = 1.6 is centred on 0.
        Quat across = AngleAxis(90.f, kForward);
        // A height of 0.09 equals the slat's radius, so it rests on the counter. The step of 0.19
        // against a diameter of 0.18 leaves a narrow gap between slats.
        for (int i = 0; i < 22; ++i) Add(slat, bamboo, {1.6f, 0.09f, -3.2f + i * 0.19f}, Vec3(1), across);
        auto string = Lit("#FFF6E6", 0.1f);
        auto cord = Keep(Cylinder(0.025f, 4.2f, 6, 0.01f));
        for (float x : {-0.8f, 0.8f}) Add(cord, string, {x, 0.19f, -3.25f}, Vec3(1), AngleAxis(90.f, kRight));

        // Lantern hanging at the left.
        auto orange = Lit("#FFB03B", 0.3f);
        Add(Keep(Sphere(1.f, 20, 12)), orange, {-2.9f, 4.3f, 4.0f}, Vec3(0.9f, 1.1f, 0.9f));
        // The caps overlap the lantern's ends, which reach 5.4 and 3.2, so no gap shows between
        // the parts.
        auto capMesh = Keep(Cylinder(0.55f, 0.25f, 20));
        Add(capMesh, darkWood, {-2.9f, 5.3f, 4.0f});
        Add(capMesh, darkWood, {-2.9f, 3.1f, 4.0f});
        Add(Keep(Cylinder(0.03f, 3.f, 6)), Lit("#4A2E35", 0.1f), {-2.9f, 5.5f, 4.0f});

        // Potted plant at the right.
        auto pot = Lit("#FFF6E6", 0.4f);
        Add(Keep(Lathe({{0, 0}, {0.5f, 0}, {0.65f, 0.9f}, {0.72f, 1.f}, {0.6f, 1.f}, {0, 0.95f}}, 24)), pot,
            {3.1f, 0.f, 3.4f});
        auto leaf = Lit("#6CC84A", 0.2f);
        auto bush = Keep(Sphere(0.5f, 12, 8));
        const Vec3 bushes[] = {
            {3.1f, 1.4f, 3.4f}, {2.7f, 1.2f, 3.2f}, {3.5f, 1.25f, 3.3f}, {3.0f, 1.3f, 3.8f}, {3.3f, 1.6f, 3.7f}};
        // The size depends on the position alone, between 1 and 1.3 times the mesh, so the bushes
        // vary but look the same in each run.
        for (Vec3 b : bushes) Add(bush, leaf, b, Vec3(1.f + Hash(b.x, b.z) * 0.3f));
        auto leafLight = Lit("#8CCB4B", 0.2f);
        for (int i = 0; i < 6; ++i) {
            // Six steps of 1.05 radians make about one full circle.
            float a = i * 1.05f;
            Add(bush, leafLight, {3.1f + std::cos(a) * 0.55f, 1.75f + Hash(i, 3) * 0.2f, 3.4f + std::sin(a) * 0.45f},
                Vec3(0.5f));
        }
    }

    void BuildFood() {
        auto nori = Lit("#24463A", 0.35f);
        auto rice = Lit("#FFFFFF", 0.1f, Tex(Paint(128, 128, [](float u, float v) {
                            // Rounding down gives all pixels of a cell the same hash, which makes
                            // 40 by 24 flat grains instead of noise per pixel.
                            float g = Hash(std::floor(u * 40.f), std::floor(v * 24.f));
                            return Mix(Hex("#FFFFFF"), Hex("#EDE4D6"), g * 0.8f);
                        })));
        // Held in its own variable because two materials use it: the plain salmon and the winding
        // sheet.
        auto salmonTex = Tex(Paint(128, 128, [](float u, float v) {
            // Adding v * 2 slants the stripes: from bottom to top of the picture they shift by two
            // stripe widths.
            float stripe = std::fmod(u * 10.f + v * 2.f, 1.f);
            return stripe < 0.12f ? Hex("#FFE3D2") : Hex("#FF7F50");
        }));
        auto salmon = Lit("#FFFFFF", 0.6f, salmonTex);
        auto avocado = Lit("#8CCB4B", 0.4f);

        // Sheets on the mat: salmon partly rolled up by a vertex hook (the roll line at z = 0 of the sheet).
        std::string error;
        auto winding = Shader::Create(
            {.name = "roll-up",
             .model = ShaderModel::Lit,
             .declarations = "uniform float _RollZ; uniform float _SheetStart; uniform float _RollRadius;",
             .vertexHook = R"(
                 // The sheet behind the roll line winds up around an axis along x: the far end innermost, each
                 // turn one layer further out, the roll resting on the table.
                 float s = _RollZ - v.position.z;
                 if (s > 0.0) {
                     const float layer = 0.07;
                     float perTurn = 6.2831853 * _RollRadius;
                     float outer = _RollRadius + (_RollZ - _SheetStart) / perTurn * layer;
                     float r = outer - s / perTurn * layer;
                     float a = s / r;
                     vec3 radial = vec3(0.0, cos(a), sin(a));
                     v.position = vec3(v.position.x, outer, _RollZ) - (r - v.position.y) * radial;
                     v.normal = vec3(v.normal.x, v.normal.y * cos(a) - v.normal.z * sin(a),
                                     v.normal.y * sin(a) + v.normal.z * cos(a));
                 }
             )",
             .surfaceHook = ""},
            &error);
        if (!winding) std::fprintf(stderr, "%s\n", error.c_str());
        // Fine rows along z so the winding bends smoothly.
        MeshData sheet = Subdivided(2.6f, 0.05f, 4.f, 64);
        // The sheet is built from z = 0 to 4 and now spans -2 to 2, so its start agrees with the
        // _SheetStart value set below. The two must change together.
        for (Vec3& p : sheet.positions) p.z -= 2.f;  // the roll line at the sheet's far end
        // The positions have just been moved, so the bounds computed while building the sheet no
        // longer fit.
        sheet.RecalculateBounds();
        auto sheetMesh = Keep(sheet);
        auto rolledSalmon = Material::Create(winding);
        rolledSalmon->SetTexture("_MainTex", salmonTex);
        rolledSalmon->SetHighlight(0.6f);
        // The sheet has no side walls and curls over itself, so surfaces can be seen from behind;
        // both sides are drawn.
        rolledSalmon->state.cull = CullMode::Off;
        // With these values s reaches 1.8 at the sheet's start. One turn takes 2 pi * 0.3 = 1.885
        // units, so the outer radius is 0.3 + 1.8 / 1.885 * 0.07, about 0.367. The innermost end
        // sits at radius 0.3 after 6 radians, just under a full turn. At the roll line the angle
        // is 0 and the radius equals the outer one, so the flat and wound parts meet without a
        // step.
        rollValues_.SetFloat("_RollZ", -0.2f);
        rollValues_.SetFloat("_SheetStart", -2.f);
        rollValues_.SetFloat("_RollRadius", 0.3f);
        rolled_.push_back({sheetMesh, rolledSalmon, Compose({0.f, 0.2f, -1.2f}, AngleAxis(-25.f, kUp), Vec3(1)), true});

        // A finished roll and a plate of pieces.
        auto plate = Lit("#FFFFFF", 0.5f);
        // The profile runs out along the underside, over the rim and back to the axis, which gives
        // the plate an upper face. After scaling by 0.8 that face is at 0.08, just below the
        // pieces placed at 0.09.
        Add(Keep(Lathe({{0, 0},
                        {1.1f, 0},
                        {1.25f, 0.05f},
                        {1.7f, 0.18f},
                        {1.75f, 0.24f},
                        {1.6f, 0.22f},
                        {0.9f, 0.1f},
                        {0, 0.1f}},
                       32)),
            plate, {2.0f, 0.f, 1.7f}, Vec3(0.8f));
        auto pieceNori = Keep(Cylinder(0.42f, 0.5f, 22, 0.04f));
        auto pieceRice = Keep(Cylinder(0.36f, 0.06f, 18, 0.03f));
        auto pieceFish = Keep(Sphere(0.16f, 10, 6));
        auto seed = Keep(Sphere(1.f, 6, 3));
        auto sesame = Lit("#FFF6E6", 0.3f);
        const Vec2 spots[] = {{1.65f, 1.35f}, {2.4f, 1.4f}, {1.6f, 2.1f}, {2.35f, 2.15f}};
        // Each piece is a stack: the wrapper ends at 0.09 + 0.5 * 0.8 = 0.49, the rice reaches
        // about 0.52 and so shows above it, and the flattened fish is centred there.
        for (Vec2 s : spots) {
            Add(pieceNori, nori, {s.x, 0.09f, s.y}, Vec3(0.8f));
            Add(pieceRice, rice, {s.x, 0.47f, s.y}, Vec3(0.8f));
            Add(pieceFish, salmon, {s.x, 0.52f, s.y}, Vec3(0.8f, 0.36f, 0.8f));
            Add(pieceFish, avocado, {s.x + 0.14f, 0.51f, s.y + 0.06f}, Vec3(0.5f, 0.3f, 0.5f));
            for (int k = 0; k < 6; ++k) {
                // Steps of 1.047 radians are 60 degrees. Adding s.x turns the ring of seeds
                // differently on pieces with different x; the factor 57.3 below converts to the
                // degrees AngleAxis is given.
                float a = k * 1.047f + s.x;
                Add(seed, sesame, {s.x + std::cos(a) * 0.22f, 0.53f, s.y + std::sin(a) * 0.22f},
                    Vec3(0.04f, 0.02f, 0.025f), AngleAxis(a * 57.3f, kUp), false);
            }
        }

        // Tea cup, soy bottle, a jar.
        auto teal = Lit("#4FBDB8", 0.5f);
        Add(Keep(
                Lathe({{0, 0}, {0.45f, 0}, {0.55f, 0.1f}, {0.62f, 0.9f}, {0.55f, 0.92f}, {0.5f, 0.2f}, {0, 0.2f}}, 24)),
            teal, {-2.6f, 0.f, 1.6f});
        // The cup's wall at this height lies between radii of about 0.54 and 0.61, so the disc's
        // edge at 0.55 ends inside the wall and leaves no gap.
        Add(Keep(Cylinder(0.55f, 0.05f, 24)), Lit("#8CCB4B", 0.6f), {-2.6f, 0.75f, 1.6f});
        auto soy = Lit("#4A2E35", 0.6f);
        Add(Keep(Lathe({{0, 0}, {0.4f, 0}, {0.45f, 0.1f}, {0.45f, 0.9f}, {0.2f, 1.3f}, {0.15f, 1.6f}, {0, 1.6f}}, 28)),
            soy, {-2.3f, 0.f, -0.4f});
        Add(Keep(Cylinder(0.2f, 0.3f, 20, 0.06f)), Lit("#F0584A", 0.4f), {-2.3f, 1.55f, -0.4f});

        // Coins: one mesh, many instances.
        auto coin = Keep(Cylinder(0.3f, 0.08f, 18, 0.03f));
        auto gold = Lit("#FFC93C", 0.9f);
        // Coins are 0.08 high and stacked every 0.085, so neighbouring faces never share a plane.
        // The hash nudges each one sideways by up to 0.08.
        for (int i = 0; i < 7; ++i) Add(coin, gold, {2.15f + Hash(i, 1) * 0.08f, 0.01f + i * 0.085f, -1.3f});
        for (int i = 0; i < 4; ++i) Add(coin, gold, {2.3f, 0.01f + i * 0.085f, -0.6f});
    }

    // A flat sheet from z = 0 to length, one quad wide and `rows` long. The rows are what a vertex
    // shader can bend: 64 over a length of 4 gives one every 0.0625, about 12 degrees of a roll of
    // radius 0.3.
    static MeshData Subdivided(float width, float thickness, float length, int rows) {
        MeshData m;
        // Top and bottom faces as strips along z, joined at the sides; thin enough that the sides are not needed.
        for (float side : {1.f, -1.f}) {
            for (int j = 0; j <= rows; ++j)
                for (int i = 0; i <= 1; ++i) {
                    m.positions.push_back({(i - 0.5f) * width, side * thickness * 0.5f, float(j) / rows * length});
                    m.normals.push_back({0, side, 0});
                    m.uv0.push_back({float(i), float(j) / rows});
                }
            // Called once per side, while that side's 2 * (rows + 1) vertices are still the last
            // in the mesh.
            Grid(m, 1, rows);
        }
        FaceOutward(m);
        return m;
    }

    void BuildPeople() {
        auto skin = Lit("#FFD9B8", 0.15f);
        auto skinDark = Lit("#B9713F", 0.15f);
        auto hair = Lit("#6B3F2A", 0.3f);
        auto hairDark = Lit("#2E2630", 0.3f);
        auto shirt = Lit("#FFC93C", 0.1f);
        auto shirt2 = Lit("#7E8CF0", 0.1f);
        auto ink = Lit("#2E1E22", 0.6f);
        auto glint = Lit("#FFFFFF", 0.f);
        auto blush = Lit("#FF9A8A", 0.f);
        auto head = Keep(Sphere(1.f, 22, 12));
        auto small = Keep(Sphere(1.f, 10, 6));
        auto body = Keep(Lathe({{0, 0}, {1.1f, 0}, {1.25f, 0.5f}, {1.15f, 1.4f}, {0.7f, 1.9f}, {0, 2.f}}, 22));
        struct Person {
            Vec3 at;
            float scale;
            std::shared_ptr<Material> skin, hair, shirt;
            bool buns;
        };
        for (const Person& p : {Person{{0.5f, -1.7f, 4.6f}, 1.f, skin, hair, shirt, true},
                                Person{{-2.6f, -1.6f, 5.4f}, 0.8f, skinDark, hairDark, shirt2, false}}) {
            // Places a part given in body coordinates. It scales just the offset, so the size of
            // each part has to be multiplied by s separately.
            auto at = [&](Vec3 local) { return p.at + local * p.scale; };
            float s = p.scale;
            Add(body, p.shirt, at({0, 0, 0}), Vec3(s));
            Add(head, p.skin, at({0, 3.1f, 0}), Vec3(1.25f * s));
            // Slightly larger than the head but shifted up and back, so it covers the crown while
            // the face, which looks towards negative z, stays free.
            Add(head, p.hair, at({0, 3.45f, 0.15f}), Vec3(1.3f * s, 1.05f * s, 1.25f * s));
            if (p.buns)
                for (float x : {-0.95f, 0.95f}) Add(small, p.hair, at({x, 4.3f, 0.1f}), Vec3(0.5f * s));
            for (float x : {-0.42f, 0.42f}) {
                Add(small, ink, at({x, 3.05f, -1.1f}), Vec3(0.17f * s, 0.22f * s, 0.12f * s));
                // The offset is added rather than mirrored, so both eyes catch the light on the
                // same side.
                Add(small, glint, at({x + 0.05f, 3.13f, -1.2f}), Vec3(0.06f * s), kIdentity, false);
                Add(small, blush, at({x * 1.6f, 2.75f, -0.95f}), Vec3(0.2f * s, 0.12f * s, 0.08f * s), kIdentity,
                    false);
                Add(small, p.skin, at({x * 2.6f, 1.95f, -1.15f}), Vec3(0.38f * s));
            }
            Add(small, ink, at({0, 2.7f, -1.2f}), Vec3(0.12f * s, 0.06f * s, 0.05f * s), kIdentity, false);
        }
    }

    void BuildUi() {
        // Clamping keeps the filter from blending in the opposite edge of the picture.
        panel_ = Texture::FromImage(RoundedRect(128, 56, 1.5f), {TextureWrap::Clamp, TextureFilter::Linear, false});
        shadow_ = Texture::FromImage(RoundedRect(128, 44, 14.f), {TextureWrap::Clamp, TextureFilter::Linear, false});
        circle_ = Texture::FromImage(RoundedRect(128, 64, 1.5f), {TextureWrap::Clamp, TextureFilter::Linear, false});
        auto button = [&](Rect r, Color face, Color lip) {
            // The border equals the panel's corner radius, so the rounded corners keep their shape
            // and the middle is what stretches.
            Vec4 border(56, 56, 56, 56);
            // Drawn from back to front: shadow, lip, face, then a pale shine near the top. Y grows
            // upwards here, so subtracting 14 lets the lip show below the face.
            ui_.NineSlice({r.x + 4, r.y - 18, r.width, r.height}, shadow_.get(), border, 1.f,
                          Color(0.29f, 0.18f, 0.21f, 0.3f));
            ui_.NineSlice({r.x, r.y - 14, r.width, r.height}, panel_.get(), border, 1.f, lip);
            ui_.NineSlice(r, panel_.get(), border, 1.f, face);
            ui_.NineSlice({r.x + 28, r.y + r.height - 50, r.width - 56, 30}, panel_.get(), Vec4(15, 15, 15, 15), 1.f,
                          Color(1, 1, 1, 0.35f));
        };
        // Level progress, coins, the big action button and two side buttons.
        button({190, 1640, 700, 130}, Hex("#FFF6E6"), Hex("#E6CBA4"));
        // Circles are 60 wide and 130 apart, so a link of 70 starting 30 right of the centre ends
        // at the next circle's edge. The first spans 280 to 350, and the circle centred on 380
        // begins at 350. Five circles need four links.
        for (int i = 0; i < 5; ++i) {
            Color c = i < 2 ? Hex("#6CC84A") : i == 2 ? Hex("#FFB03B") : Hex("#E6CBA4");
            ui_.Quad(Rect{250.f + i * 130 - 30, 1675, 60, 60}, circle_.get(), c);
            if (i < 4)
                ui_.Quad(Rect{250.f + i * 130 + 30, 1698, 70, 14}, nullptr, i < 1 ? Hex("#6CC84A") : Hex("#E6CBA4"));
        }
        button({250, 150, 580, 190}, Hex("#6CC84A"), Hex("#43982F"));
        button({60, 170, 150, 150}, Hex("#FFB03B"), Hex("#D98214"));
        button({870, 170, 150, 150}, Hex("#4FBDB8"), Hex("#2E8F92"));
        // Coins owned, top right under the level bar.
        button({730, 1480, 300, 110}, Hex("#FFF6E6"), Hex("#E6CBA4"));
        ui_.Quad(Rect{745, 1490, 90, 90}, circle_.get(), Hex("#FFC93C"));
        ui_.Quad(Rect{765, 1510, 50, 50}, circle_.get(), Hex("#D98214"));
        for (int i = 0; i < 4; ++i) ui_.Quad(Rect{860.f + i * 38, 1515, 26, 40}, panel_.get(), Hex("#4A2E35"));
        // A play triangle and a coin on the action button.
        ui_.Quad({Vec3(470, 200, 0), Vec3(470, 200, 0), Vec3(600, 245, 0), Vec3(470, 290, 0)},
                 {Vec2(0), Vec2(0), Vec2(0), Vec2(0)}, nullptr, Hex("#FFF6E6"));
        ui_.Quad(Rect{690, 205, 80, 80}, circle_.get(), Hex("#FFC93C"));
        ui_.Quad(Rect{708, 223, 44, 44}, circle_.get(), Hex("#D98214"));
        // Three round buttons, each 170 lower than the last: 1250, 1080 and 910.
        for (int i = 0; i < 3; ++i) {
            float y = 1250.f - i * 170.f;
            ui_.Quad(Rect{40, y, 140, 140}, circle_.get(), Hex("#FFF6E6"));
            // The green fill covers the whole disc; the smaller disc drawn next leaves a ring 15
            // wide visible. The third ring is 40 % full.
            ui_.RadialFill({40, y, 140, 140}, circle_.get(), i == 2 ? 0.4f : 1.f, Hex("#6CC84A"));
            ui_.Quad(Rect{55, y + 15, 110, 110}, circle_.get(), Hex("#FFF6E6"));
            ui_.Quad(Rect{80, y + 40, 60, 60}, panel_.get(),
                     i == 0   ? Hex("#FF7F50")
                     : i == 1 ? Hex("#8CCB4B")
                              : Hex("#24463A"));
        }
    }

    Renderer& r_;
    Camera camera_;
    std::vector<Piece> pieces_, rolled_;
    PropertyBlock rollValues_;
    std::vector<std::shared_ptr<Texture>> textures_;
    // The interface batch is given raw pointers to these textures, so they are owned here and
    // declared before it, which means they are destroyed after it.
    std::shared_ptr<Texture> panel_, shadow_, circle_;
    Batch2D ui_;
};

// The member order matters: destruction runs in reverse, so the scene goes before the renderer it
// refers to, and the renderer before the window it was made for.
struct Setup {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Diorama> scene;
};

// Built on the first call and shared from then on, so only the first call's sample count has an
// effect.
Setup& TheSetup(int samples = 4) {
    static Setup s = [&] {
        Setup s;
        std::string error;
        // Without vertical sync a frame isn't held back to the display's refresh rate, which would
        // hide its real cost.
        s.window =
            Window::Create({.title = "bench", .width = 540, .height = 960, .hidden = true, .vsync = false}, &error);
        if (!s.window) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        s.renderer = std::make_unique<Renderer>(*s.window, RendererOptions{samples});
        s.scene = std::make_unique<Diorama>(*s.renderer);
        // The objects live on the heap, so the scene's reference to the renderer stays valid when
        // the struct is returned.
        return s;
    }();
    return s;
}

// Reports the statistics it is handed, which describe a frame rather than a sum over the run.
void FrameCounters(benchmark::State& state, const FrameStats& stats) {
    state.counters["draws"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["shadowTriangles"] = stats.shadowTriangles;
    state.counters["casters"] = stats.shadowCasters;
    state.counters["instanced"] = stats.instanced;
}

void BM_DioramaFrame(benchmark::State& state) {
    Setup& s = TheSetup();
    bool shadows = state.range(0) != 0;
    for (auto _ : state) {
        s.scene->Frame(*s.window, shadows);
        // Waiting inside the loop counts the graphics work of each frame in that frame's time,
        // rather than just the time to queue it.
        s.renderer->Finish();
    }
    FrameCounters(state, s.renderer->Stats());
}
// Argument 1 draws with shadows and 0 without; the difference is the cost of the shadow map.
BENCHMARK(BM_DioramaFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Re-uploading a dynamic mesh of a rolled sheet's size every frame.
void BM_DynamicMeshUpload(benchmark::State& state) {
    // The result isn't needed, but the window and renderer must exist before a mesh can be
    // created.
    TheSetup();
    MeshData data;
    for (int i = 0; i < 2000; ++i) {
        data.positions.push_back({float(i % 20), 0, float(i / 20)});
        data.normals.push_back(kUp);
        data.uv0.push_back({0, 0});
    }
    // A field 20 vertices wide and 100 deep with one triangle per start vertex. The last i is
    // 1978, so the highest index is 1998, within the 2000 vertices.
    for (std::uint32_t i = 0; i + 21 < 2000; ++i) data.submeshes[0].insert(data.submeshes[0].end(), {i, i + 1, i + 20});
    data.RecalculateBounds();
    auto mesh = Mesh::Create(data, MeshUsage::Dynamic);
    for (auto _ : state) {
        // One vertex moves, yet the whole mesh is handed over again. Nothing is drawn, so the time
        // is that of the update alone.
        data.positions[0].y += 0.001f;
        mesh->Update(data);
    }
}
BENCHMARK(BM_DynamicMeshUpload)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The screenshot option is handled before the benchmark library sees the arguments. It needs a
    // file name after it; as the last argument it is ignored and the benchmarks run.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--shot") == 0) {
            Setup& s = TheSetup();
            s.scene->Frame(*s.window);
            const FrameStats& stats = s.renderer->Stats();
            std::printf(
                "%zu draws submitted; %d draw calls, triangles %d (+%d in the shadow map), casters %d, "
                "instanced %d, culled %d\n",
                s.scene->Draws(), stats.drawCalls, stats.triangles, stats.shadowTriangles, stats.shadowCasters,
                stats.instanced, stats.culled);
            // The exit code tells a calling script whether the picture was written.
            return SavePng(s.window->ReadPixels(), argv[i + 1]) ? 0 : 1;
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

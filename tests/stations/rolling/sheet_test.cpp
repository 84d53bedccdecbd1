// Rollable sheets in a scene: their box, the values they hand the roll-up shader, splitting, copying, baking and
// the points a roll asks about.

#include "stations/rolling/complex_surface.h"
#include "stations/rolling/new_rolling_surface.h"
#include "stations/rolling/rollup.h"
#include "stations/rolling/shader_roll_surface.h"
#include "stations/rolling/sheet_lengths.h"

#include "core/audio/sound_effect.h"

#include "support/log_recorder.h"

#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/shapes.h"
#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include "stations/rolling/sheet_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using hearth::Box;
using hearth::Handle;
using hearth::Object;
using hearth::Vec3;

// Clip fractions turn into z through this length: a quarter spans z -3 to 3 about its sheet, so
// fraction f lies at -3 + 6 * f.
constexpr float kLength = kQuarterLength;

// One amount of winding together with one clip range, so that a test can list combinations in a
// table.
struct Evaluation {
    float normalize;
    hearth::Vec2 clip;
};

// Each test gets a fresh instance and so a world of its own; sheets laid by one test cannot show
// up in another.
class SheetTest : public ::testing::Test {
protected:
    /// A sheet of four quarters from -x to +x, at `position`.
    ComplexSurface& Sheet(Vec3 position = Vec3(0.f), bool bad = false) {
        return LaySheet(world, QuarterMesh(), position, bad);
    }
    // Reads back what the surface handed the shader. The fallback of -999 lies far from the
    // expected values, so a property that was not set fails the comparison instead of passing as
    // 0.
    static float Value(NewRollingSurface& s, hearth::PropertyId id) {
        return s.Renderer()->Properties().GetFloat(id, -999.f);
    }
    // The mesh the filter draws right now: the source while the surface has no mesh of its own,
    // its own mesh afterwards. The reference goes into that mesh, so take a copy before a step
    // that changes it.
    static const hearth::MeshData& Shown(NewRollingSurface& s) { return s.Filter()->SharedMesh()->Data(); }

    // Holds the sheets a test lays. The references tests keep to surfaces point into it and must
    // not outlive it.
    hearth::World world;
};

TEST(Ingredients, TheKindsKeepTheNumbersSavesAndContentUse) {
    // The place in this list is the number expected of the enumerator: "Avocado" is 0, "None" is
    // 12, "All" is 21. A new kind inserted in the middle would shift the ones after it and fail
    // here.
    const char* names[] = {"Avocado", "Cheese",  "Cucumber", "Diamonds",  "Foil",   "Gold",  "Nori", "Rice",
                           "Salmon",  "Ruby",    "Sesame",   "Tobico",    "None",   "Coins", "Cash", "Necklace",
                           "Shrimp",  "Octopus", "Noodles",  "FishClean", "Nigiri", "All"};
    for (int value = 0; value < 22; ++value) {
        ComplexSurface::IngredientTypes parsed{};
        ASSERT_TRUE(hearth::ParseEnum(names[value], parsed)) << names[value];
        EXPECT_EQ(static_cast<int>(parsed), value) << names[value];
    }
}

TEST_F(SheetTest, TheSheetsBoxSpansItsMeshesAndEachMeshSharesItsZRange) {
    ComplexSurface& sheet = Sheet({4.f, 0.f, 20.f});
    // The box is in the sheet's own space: the sheet stands at x 4, yet the minimum is the first
    // quarter's centre less half its width, -1.3125 - 0.4375 = -1.75.
    EXPECT_NEAR(sheet.MeshBounds().Min().x, -1.75f, 1e-5f);
    EXPECT_NEAR(sheet.MeshBounds().Max().x, 1.75f, 1e-5f);
    EXPECT_NEAR(sheet.MeshBounds().Size().z, kLength, 1e-5f);
    ASSERT_EQ(sheet.Surfaces().size(), 4u);
    sheet.Evaluate();
    for (NewRollingSurface* s : sheet.Surfaces()) {
        // The sheet's box carried into the mesh's space: centred on the sheet, whatever the quarter's place.
        EXPECT_NEAR(s->meshBounds.center.x, -s->Owner().LocalPosition().x, 1e-5f);
        EXPECT_NEAR(s->meshBounds.Size().z, kLength, 1e-5f);
    }
    // The surfaces keep hierarchy order, -x first.
    EXPECT_LT(sheet.Surfaces()[0]->Position().x, sheet.Surfaces()[3]->Position().x);
    // World z this time: the sheet's 20 less half its length, 3.
    EXPECT_NEAR(sheet.WorldMinZ(), 17.f, 1e-5f);
    EXPECT_NEAR(sheet.WorldMinMaxDIfferenceZ(), kLength, 1e-5f);
}

TEST_F(SheetTest, EvaluationHandsTheShaderItsValuesAndRegistrationEndsWinding) {
    ComplexSurface& sheet = Sheet();
    NewRollingSurface& s = *sheet.Surfaces()[1];
    s.OnRegister();  // a mesh on its own: evaluated, then its winding off
    const RollupProperties& ids = RollupProperties::Get();
    EXPECT_EQ(Value(s, ids.active), 0.f);

    // Half the sheet's length is in range: fractions 0.25 and 0.75 of z -3 to 3 are -1.5 and 1.5,
    // which gives the rolling size of 3 in the table below. The clip values for z keep the full
    // box, -3 to 3.
    sheet.clip = {0.25f, 0.75f};
    sheet.StartRadius(0.3f);
    sheet.EvaluateRollup(0.5f);
    // The last argument is the thickness of layers already on the roll. It is 0 because the sheet
    // has not been wound yet; with another value the circumference and the added radius would
    // differ from the surface's.
    const Winding w = EvaluateWinding(s.meshBounds, {0.25f, 0.75f}, 0.5f, 0.3f, 0.f);
    struct Expect {
        hearth::PropertyId id;
        float value;
    } expected[] = {{ids.active, 1.f},           {ids.normalize, 0.5f},   {ids.lenghtCircle, w.lenghtCircle},
                    {ids.layerThickness, 0.08f}, {ids.radius, 0.38f},     {ids.additveRadius, w.additveRadius},
                    {ids.rollingCenterZ, 0.f},   {ids.rollingSizeZ, 3.f}, {ids.rollingMinZ, -1.5f},
                    {ids.rollingMaxZ, 1.5f},     {ids.clipCenterZ, 0.f},  {ids.clipSizeZ, kLength},
                    {ids.clipMinZ, -3.f},        {ids.clipMaxZ, 3.f},     {ids.minClipZ, 0.25f},
                    {ids.maxClipZ, 0.75f}};
    for (const Expect& e : expected) EXPECT_NEAR(Value(s, e.id), e.value, 1e-5f) << hearth::PropertyName(e.id);
    // The wound length over the circumference, in degrees: 0.5 * 3 = 1.5 units are wound, and each
    // lenghtCircle of them is one turn of 360.
    EXPECT_NEAR(s.Angle, 0.5f * 3.f / w.lenghtCircle * 360.f, 1e-3f);
    EXPECT_NEAR(sheet.Angle(), s.Angle, 1e-6f);
    // The sheet's radius leaves out the layer of 0.08 that the shader's radius of 0.38 includes.
    EXPECT_NEAR(sheet.Radius(), 0.3f + w.additveRadius, 1e-6f);

    sheet.OnRegister();  // a whole sheet ends with an evaluation
    EXPECT_EQ(Value(s, ids.active), 1.f);
}

TEST_F(SheetTest, LengthsFollowTheClipRange) {
    ComplexSurface& sheet = Sheet();
    // Covers a whole sheet not yet wound, a part fully wound, an empty range, whose lengths must
    // both be 0, and a half range half wound.
    struct Case {
        float min, max, normalize;
    } cases[] = {{0.f, 1.f, 0.f}, {0.2f, 0.7f, 1.f}, {0.5f, 0.5f, 1.f}, {0.f, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        sheet.clip = {c.min, c.max};
        sheet.EvaluateRollup(c.normalize);
        // For the range 0 to 0.5 at amount 0.5, the length is 6 * 0.5 = 3 and the roll length 6 *
        // 0.5 * 0.5 * 0.5 = 0.75, not 1.5.
        float fraction = c.max - c.min;
        EXPECT_NEAR(sheet.Lenght(), kLength * fraction, 1e-5f);
        // The clip fraction counts twice.
        EXPECT_NEAR(sheet.RollLength(), kLength * fraction * fraction * c.normalize, 1e-5f);
    }
}

// A cut only divides the clip range; neither half moves. Cutting 0.1 to 0.9 at 0.4 leaves the
// original 0.4 to 0.9, length 3, and gives the copy 0.1 to 0.4, length 1.8, together the 4.8 there
// was before.
TEST_F(SheetTest, ASplitSheetKeepsItsLengthAndTheCopyHasItsOwnMeshAndValues) {
    ComplexSurface& sheet = Sheet({0.f, 0.f, 10.f});
    sheet.clip = {0.1f, 0.9f};
    sheet.Evaluate();
    const float before = sheet.Lenght();
    auto [negative, positive] = sheet.FastSlice(0.4f);
    ASSERT_TRUE(negative && positive);
    // The first of the pair is the sheet that was cut, and it keeps the part towards +z; the
    // second is the new copy with the part towards -z. Callers that hold a reference to the sheet
    // go on holding the upper part.
    EXPECT_EQ(negative.Get(), &sheet);
    EXPECT_NEAR(negative->ClipMin(), 0.4f, 1e-6f);
    EXPECT_NEAR(positive->ClipMin(), 0.1f, 1e-6f);
    EXPECT_NEAR(positive->ClipMax(), 0.4f, 1e-6f);
    EXPECT_NEAR(negative->Lenght() + positive->Lenght(), before, 1e-5f);
    EXPECT_EQ(positive->Owner().Parent(), sheet.Owner().Parent());
    EXPECT_NEAR(positive->Position().z, 10.f, 1e-5f);
    ASSERT_EQ(positive->Surfaces().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        NewRollingSurface& mine = *sheet.Surfaces()[i];
        NewRollingSurface& theirs = *positive->Surfaces()[i];
        // Both halves are clipped, so each has left its shared mesh for one of its own. If they
        // shared that one, baking either half would change the other.
        EXPECT_NE(mine.InstanceMesh(), nullptr);
        EXPECT_NE(mine.InstanceMesh(), theirs.InstanceMesh());
        EXPECT_EQ(mine.mesh, theirs.mesh);  // the source stays shared
        EXPECT_NEAR(Value(mine, RollupProperties::Get().minClipZ), 0.4f, 1e-6f);
        EXPECT_NEAR(Value(theirs, RollupProperties::Get().maxClipZ), 0.4f, 1e-6f);
        EXPECT_NEAR(Value(mine, RollupProperties::Get().maxClipZ), 0.9f, 1e-6f);
    }
}

// A copy takes the original's meshes but must not take its layers, or a new sheet would begin on
// the roll with the thickness of another's winding.
TEST_F(SheetTest, AFreshCopyOnTheRollStartsEmptyAndFromNoLayers) {
    ComplexSurface& sheet = Sheet();
    sheet.clip = {0.f, 1.f};
    sheet.EvaluateRollup(1.f);  // a wound original, with layers of its own
    ASSERT_GT(sheet.Surfaces()[0]->additveRadius, 0.f);
    // Taken by value, so that the comparison at the end is with the data as it was before the copy
    // was baked.
    const hearth::MeshData sourceBefore = sheet.Surfaces()[0]->mesh->Data();

    Handle<Object> copyObject = world.Clone(sheet.OwnerHandle());
    ComplexSurface& copy = *copyObject->Get<ComplexSurface>();
    ASSERT_EQ(copy.Surfaces().size(), 4u);
    for (NewRollingSurface* s : copy.Surfaces()) EXPECT_EQ(s->additveRadius, 0.f);
    copy.StartRadius(0.35f);
    copy.Normalize(1.f);
    // An empty range at the full amount is how a sheet looks at the first moment of being taken
    // up: nothing to wind, so divisions by its length must not produce infinities or NaN.
    copy.clip = {0.4f, 0.4f};
    copy.Evaluate();
    const RollupProperties& ids = RollupProperties::Get();
    for (int i = 0; i < 4; ++i) {
        NewRollingSurface& s = *copy.Surfaces()[i];
        EXPECT_TRUE(std::isfinite(s.additveRadius) && std::isfinite(s.Angle));
        EXPECT_EQ(Value(s, ids.rollingSizeZ), 0.f);
        // The copy's start radius of 0.35 plus one layer of 0.08. The original, whose start radius
        // this test leaves alone, stays at 0.2 + 0.08 = 0.28.
        EXPECT_NEAR(Value(s, ids.radius), 0.43f, 1e-6f);
        // The original keeps its own values.
        EXPECT_NEAR(Value(*sheet.Surfaces()[i], ids.radius), 0.28f, 1e-6f);
        EXPECT_NE(s.InstanceMesh(), sheet.Surfaces()[i]->InstanceMesh());
    }
    EXPECT_EQ(copy.Lenght(), 0.f);
    copy.BakeRollup();
    for (NewRollingSurface* s : copy.Surfaces())
        for (Vec3 p : Shown(*s).positions) ASSERT_TRUE(std::isfinite(p.x + p.y + p.z));
    // The copy's surfaces share their source mesh with the original, so a bake that wrote into the
    // source would show up here.
    EXPECT_EQ(sheet.Surfaces()[0]->mesh->Data().positions, sourceBefore.positions);
}

// The bake must put into the vertices what the winding formula gives for them. Expected positions
// are worked out here with Wind, one vertex at a time, from the untouched source.
TEST_F(SheetTest, BakingWindsTheOwnMeshOnceAndLeavesTheSourceAlone) {
    ComplexSurface& sheet = Sheet();
    sheet.StartRadius(0.25f);
    sheet.Normalize(1.f);
    sheet.clip = {0.f, 0.6f};
    sheet.Evaluate();
    sheet.Evaluate();  // a second frame: the layers measured on the first's circumference
    NewRollingSurface& s = *sheet.Surfaces()[2];
    // Worked out after the evaluations and before the bake, from the added radius the surface
    // holds at that point, which is the one the bake starts from.
    Winding w = EvaluateWinding(s.meshBounds, sheet.clip, 1.f, 0.25f, s.additveRadius);
    const hearth::MeshData source = s.mesh->Data();
    sheet.BakeRollup();

    const hearth::MeshData& baked = Shown(s);
    // The bake keeps the number and order of vertices and drops triangles only, so index i means
    // the same vertex in both meshes.
    ASSERT_EQ(baked.positions.size(), source.positions.size());
    for (std::size_t i = 0; i < source.positions.size(); ++i) {
        Vec3 p = source.positions[i], n = source.normals[i];
        Wind(w, p, n);
        ASSERT_NEAR(glm::length(baked.positions[i] - p), 0.f, 1e-5f) << i;
        ASSERT_NEAR(glm::length(baked.normals[i] - n), 0.f, 1e-5f) << i;
    }
    EXPECT_EQ(s.mesh->Data().positions, source.positions);
    // The winding is in the vertices now; with the switch still on, the shader would wind them a
    // second time.
    EXPECT_EQ(Value(s, RollupProperties::Get().active), 0.f);
    EXPECT_TRUE(s.isBaked);

    // The part beyond the clip range collapsed into slivers of no area, which the bake leaves out: fewer
    // triangles, the same surface.
    auto area = [&](const std::vector<std::vector<std::uint32_t>>& submeshes) {
        // Both lists are measured on the baked positions. The source's triangles beyond the range
        // have collapsed there and add about nothing, so equal sums mean that no visible face was
        // dropped.
        double sum = 0;
        for (const auto& triangles : submeshes)
            for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
                Vec3 a = baked.positions[triangles[t]], b = baked.positions[triangles[t + 1]],
                     c = baked.positions[triangles[t + 2]];
                sum += 0.5 * glm::length(glm::cross(b - a, c - a));
            }
        return sum;
    };
    // The range covers 36 of the 60 steps, and a step has 4 triangles: about 144 of 240 remain,
    // under the limit of 168.
    EXPECT_LT(baked.TriangleCount(), source.TriangleCount() * 7 / 10);
    EXPECT_NEAR(area(baked.submeshes), area(source.submeshes), 1e-3);

    // Baked geometry ignores later changes, though the sheet's box still follows its meshes' unchanged boxes.
    const std::vector<Vec3> frozen = baked.positions;
    // Read after the bake as the value to hold: the range of 0 to 0.2 set next would give an
    // unbaked sheet 6 * 0.2 = 1.2.
    const float lengthBaked = sheet.Lenght();
    sheet.clip = {0.f, 0.2f};
    sheet.EvaluateRollup(0.3f);
    EXPECT_EQ(Shown(s).positions, frozen);
    EXPECT_EQ(Value(s, RollupProperties::Get().active), 0.f);
    EXPECT_NEAR(sheet.Lenght(), lengthBaked, 1e-6f);
}

// A surface may have two meshes: the filter's light one for lying flat and `mesh`, divided for
// winding. Drawing changes to the second only when a clip or a winding needs the divisions.
TEST_F(SheetTest, AFlatWholeSheetShowsItsLighterMeshUntilItIsClippedOrWound) {
    // Shown flat: one undivided quad; wound: the fixture's divided quarter.
    hearth::MeshData light;
    // The quad slopes from the underside at -z to the top at +z. Four vertices so fill the same
    // box as the divided quarter, and the sheet measures the same with either mesh.
    light.positions = {{-0.4375f, 0.f, -kLength / 2},
                       {0.4375f, 0.f, -kLength / 2},
                       {-0.4375f, 0.08f, kLength / 2},
                       {0.4375f, 0.08f, kLength / 2}};
    light.normals.assign(4, {0.f, 1.f, 0.f});
    light.submeshes[0] = {0, 2, 1, 1, 2, 3};
    light.RecalculateBounds();
    const auto flat = hearth::MeshAsset::FromData(std::move(light));
    const auto divided = QuarterMesh();
    ComplexSurface& sheet = LaySheet(world, flat, Vec3(0.f));
    for (NewRollingSurface* s : sheet.Surfaces()) s->mesh = divided;
    // Laying the sheet woke it before the divided meshes were set, so it is evaluated again with
    // them in place, still flat and whole.
    sheet.OnRegister();
    for (NewRollingSurface* s : sheet.Surfaces()) {
        EXPECT_EQ(s->InstanceMesh(), nullptr);
        EXPECT_EQ(s->Filter()->SharedMesh(), flat);
    }
    // Each case gives one reason alone: clipped from the start, clipped from the end, or wound
    // with nothing clipped. A new sheet is laid for each, so that a change made by the case before
    // cannot pass for its own.
    for (Evaluation c : {Evaluation{0.f, {0.3f, 1.f}}, Evaluation{0.f, {0.f, 0.4f}}, Evaluation{0.5f, {0.f, 1.f}}}) {
        ComplexSurface& other = LaySheet(world, flat, Vec3(0.f, 0.f, 20.f));
        for (NewRollingSurface* s : other.Surfaces()) s->mesh = divided;
        other.clip = c.clip;
        other.EvaluateRollup(c.normalize);
        for (NewRollingSurface* s : other.Surfaces()) {
            ASSERT_NE(s->InstanceMesh(), nullptr);
            EXPECT_EQ(Shown(*s).positions, divided->Data().positions);
        }
    }
}

// Once baked, a surface keeps its full triangle list and draws a choice from it. The test steps
// through the choices and counts what is left of each kind of face, always against the full list.
TEST_F(SheetTest, AWholeRollDrawsOnlyWhatCanBeSeenAndCutApartDrawsEverything) {
    // The fixture's quarter with a wall across the roll on its +x side, one quad a step.
    hearth::MeshData data = QuarterMesh()->Data();
    // Four vertices make a row, so 61 rows here. Counted before the loop because the wall's
    // vertices go into the same array; the loop reads only the first of each old row for its z.
    const std::uint32_t rows = static_cast<std::uint32_t>(data.positions.size() / 4);
    for (std::uint32_t i = 0; i + 1 < rows; ++i) {
        // The wall gets vertices of its own instead of using the quarter's, because its normals
        // must point to +x; the count below knows a wall by them.
        const std::uint32_t first = static_cast<std::uint32_t>(data.positions.size());
        for (std::uint32_t row : {i, i + 1})
            for (float y : {0.f, 0.08f}) {
                data.positions.push_back({0.4375f, y, data.positions[row * 4].z});
                data.normals.push_back({1.f, 0.f, 0.f});
            }
        data.submeshes[0].insert(data.submeshes[0].end(),
                                 {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
    // The wall lies within the quarter's box, so the bounds QuarterMesh measured still hold.
    ComplexSurface& sheet = LaySheet(world, hearth::MeshAsset::FromData(std::move(data)), Vec3(0.f));
    sheet.StartRadius(0.25f);
    sheet.Normalize(1.f);
    sheet.clip = {0.f, 1.f};
    sheet.Evaluate();
    sheet.Evaluate();
    sheet.BakeRollup();
    NewRollingSurface& s = *sheet.Surfaces()[1];
    // Copied, since the calls below change the list the filter's mesh holds.
    const std::vector<std::uint32_t> baked = Shown(s).submeshes[0];
    Winding w = EvaluateWinding(s.meshBounds, sheet.clip, 1.f, 0.25f, s.additveRadius);
    // The range is 6 long, so this asks for a circumference under 4.
    ASSERT_GT(s.rollingBoundsSizeZ / s.lenghtCircle, 1.5f);  // more than a turn: some of it is buried

    // What each triangle of the bake is, from its first corner.
    struct Counts {
        // The sheet's top face turns towards the axis and its underside becomes the outside of the
        // roll. Buried means that the whole triangle has more than a turn of the sheet wound over
        // it.
        int top = 0, outside = 0, outsideBuried = 0, wall = 0, wallBuried = 0;
    };
    // Sorts triangles by the source's normals and z, as the wound normals point all round the
    // roll. The indices fit the source because the bake keeps the vertex order.
    auto count = [&](const std::vector<std::uint32_t>& triangles) {
        Counts c;
        const hearth::MeshData& source = s.mesh->Data();
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            bool buried = true;
            // All three corners must lie under at least 1.02 turns. A triangle with one corner
            // short of that can still be seen and counts as not buried.
            for (int k = 0; k < 3; ++k) buried = buried && TurnsAbove(w, source.positions[triangles[t + k]].z) >= 1.02f;
            Vec3 n = source.normals[triangles[t]];
            if (n.x > 0.5f)
                ++(buried ? c.wallBuried : c.wall);
            else if (n.y > 0.5f)
                ++c.top;
            else
                ++(buried ? c.outsideBuried : c.outside);
        }
        return c;
    };
    const Counts all = count(baked);
    // Without buried faces to begin with, the zeros expected below would prove nothing.
    ASSERT_GT(all.outsideBuried, 0);
    ASSERT_GT(all.wallBuried, 0);

    // An end against a neighbour shows only in the groove of the outer face.
    s.ShowBakedEnds(true, false);
    // Only the buried wall is gone. The wall under the outermost turn and the whole top face are
    // still drawn.
    Counts c = count(Shown(s).submeshes[0]);
    EXPECT_EQ(c.wall, all.wall);
    EXPECT_EQ(c.wallBuried, 0);
    EXPECT_EQ(c.top, all.top);
    // Quarters against both ends: nothing turned to the axis, nothing under the sheet's own turns...
    s.FillBaked();
    c = count(Shown(s).submeshes[0]);
    EXPECT_EQ(c.top, 0);
    EXPECT_EQ(c.outsideBuried, 0);
    EXPECT_EQ(c.outside, all.outside);
    // ...and, judged from the wound mesh itself, the outside stays closed: in every slice round the roll the
    // outermost outer face is still drawn.
    auto outermost = [&](const std::vector<std::uint32_t>& triangles) {
        const hearth::MeshData& wound = Shown(s);
        // The roll's axis in the mesh's space: raised by the radii, and as far along z as the
        // winding has come, here -3 + 6 * 1 = 3.
        const float cy = s.baseRadius + s.additveRadius;
        const float cz = s.rollingBoundsMinZ + (s.rollingBoundsMaxZ - s.rollingBoundsMinZ) * s.normalize;
        std::array<float, 12> slices{};  // 30 degrees each, wider than a step of the winding
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            // Keeps the source's underside, the face that ends up outermost, and passes over top
            // and wall.
            if (s.mesh->Data().normals[triangles[t]].y > -0.5f) continue;
            for (int k = 0; k < 3; ++k) {
                const Vec3 p = wound.positions[triangles[t + k]];
                const float angle = std::atan2(p.y - cy, p.z - cz) + hearth::kPi;
                // atan2 can return exactly pi, which after the shift is a full turn and would give
                // slice 12, one past the end; it is counted in slice 11.
                const auto slice =
                    std::min<std::size_t>(11, static_cast<std::size_t>(angle / (2.f * hearth::kPi) * 12));
                slices[slice] = std::max(slices[slice], std::hypot(p.y - cy, p.z - cz));
            }
        }
        return slices;
    };
    const std::array<float, 12> bakedOutside = outermost(baked), drawnOutside = outermost(Shown(s).submeshes[0]);
    for (std::size_t k = 0; k < 12; ++k) EXPECT_NEAR(drawnOutside[k], bakedOutside[k], 1e-5f) << k;
    // Under a later layer: not even the outside.
    s.CoverBaked();
    EXPECT_TRUE(Shown(s).submeshes[0].empty());
    // Cut apart: the whole bake again, in its order.
    s.ShowAllBaked();
    EXPECT_EQ(Shown(s).submeshes[0], baked);
    // A copy keeps what its original drew and can show the rest.
    s.FillBaked();
    Handle<Object> copy = world.Clone(s.OwnerHandle(), {}, true);
    NewRollingSurface& copied = *copy->Get<NewRollingSurface>();
    EXPECT_EQ(Shown(copied).submeshes[0], Shown(s).submeshes[0]);
    // The full list must travel with the copy; from the reduced one alone the rest could not be
    // brought back.
    copied.ShowAllBaked();
    EXPECT_EQ(Shown(copied).submeshes[0], baked);
}

// While the shader winds a sheet, the vertices in its mesh stay flat, so the draw box has to be
// set for the wound shape. The test winds each source vertex itself and looks for it in that box,
// flat, partly wound and fully wound.
TEST_F(SheetTest, TheDrawBoxHoldsTheWoundSheetSoItIsNeverCulledByItsFlatBox) {
    ComplexSurface& sheet = Sheet();
    sheet.StartRadius(0.2f);
    sheet.clip = {0.f, 1.f};
    for (float amount : {0.f, 0.35f, 1.f}) {
        sheet.EvaluateRollup(amount);
        for (NewRollingSurface* s : sheet.Surfaces()) {
            Winding w = EvaluateWinding(s->meshBounds, sheet.clip, amount, s->radius, s->additveRadius);
            Box drawn = Shown(*s).bounds;
            // Allows for rounding at the faces of the box. `drawn` is a copy, so the mesh's own
            // bounds stay as they are.
            drawn.Expand(1e-4f);
            for (Vec3 p : s->mesh->Data().positions) {
                Vec3 n(0.f, 1.f, 0.f);
                Wind(w, p, n);
                ASSERT_TRUE(drawn.Contains(p)) << amount;
            }
        }
    }
}

TEST_F(SheetTest, TheTableEffectShrinksAsTheSheetIsRolledAndGoesAtItsEnd) {
    ComplexSurface& sheet = Sheet();
    // The scale goes to the object two levels below the effect's root, hence the holder in
    // between.
    Handle<Object> fx = world.Create("Fx", sheet.OwnerHandle());
    Handle<Object> holder = world.Create("Holder", fx);
    Handle<Object> streak = world.Create("Streak", holder);
    sheet.fxRoot = fx;
    sheet.clip = {0.3f, 1.f};
    sheet.Evaluate();
    // What is left of the sheet, 1 - 0.3 = 0.7, along z only; the width stays.
    EXPECT_NEAR(streak->LocalScale().z, 0.7f, 1e-6f);
    EXPECT_EQ(streak->LocalScale().x, 1.f);
    sheet.clip = {0.995f, 1.f};
    sheet.Evaluate();
    sheet.Evaluate();  // a later evaluation in the same frame passes the effect by
    // The effect is looked for only after a tick, with 0.005 of the sheet left. The evaluation
    // that follows must manage without an effect.
    world.Tick();
    EXPECT_FALSE(fx);
    EXPECT_EQ(sheet.FxRoot(), nullptr);
    sheet.Evaluate();
}

// Nothing is heard in the test. A request for the sound leaves a warning with its asset path, so
// counting those warnings counts the requests: none before the override is set, then one for each
// evaluation.
TEST_F(SheetTest, EveryEvaluationAsksForTheSheetsOwnRollingSoundWhenItHasOne) {
    ComplexSurface& sheet = Sheet();
    auto crinkle = std::make_shared<SoundEffect>();
    crinkle->SetAssetPath("sounds/effects/crinkle");
    hearth::test::LogRecorder log;
    sheet.Evaluate();  // no sound of its own: the default feedback, which plays nothing without a manager
    EXPECT_EQ(log.Count(hearth::log::Level::Warning, "crinkle"), 0);
    sheet.rollSfxOverride = crinkle;
    sheet.Evaluate();
    sheet.Evaluate();
    EXPECT_EQ(log.Count(hearth::log::Level::Warning, "crinkle"), 2);
}

TEST_F(SheetTest, PointsAreMeasuredInTheSheetsSpace) {
    ComplexSurface& sheet = Sheet({2.f, 1.f, 10.f});
    sheet.clip = {0.5f, 1.f};  // the range runs from z 10 to 13
    sheet.Evaluate();
    // The sheet covers world z 7 to 13. The position along it is (z - 7) / 6 held to 0..1, so 7.3
    // gives 0.05 and 13.2 gives 1. Contains asks about the clipped range from 10, ExitContains
    // also accepts points before it, even z 2, and closeness to the beginning is measured from 7,
    // not from the clip. Width does not count: x 5 is beyond the sheet's edge at 3.75 and still
    // contained.
    struct Case {
        Vec3 at;
        bool contains, exitContains, beginClose, endClose;
        float along;
    } cases[] = {
        {{2.f, 1.f, 7.3f}, false, true, true, false, 0.05f},
        {{0.f, 1.05f, 11.f}, true, true, false, false, 4.f / 6.f},
        {{0.f, 1.2f, 11.f}, false, false, false, false, 4.f / 6.f},  // above the sheet
        {{5.f, 1.f, 12.7f}, true, true, false, true, 5.7f / 6.f},
        {{0.f, 1.f, 13.2f}, false, false, false, true, 1.f},
        {{0.f, 1.f, 2.f}, false, true, false, false, 0.f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sheet.Contains(c.at), c.contains) << c.at.z;
        EXPECT_EQ(sheet.ExitContains(c.at), c.exitContains) << c.at.z;
        EXPECT_EQ(sheet.IsBeginClose(c.at), c.beginClose) << c.at.z;
        EXPECT_EQ(sheet.IsEndClose(c.at), c.endClose) << c.at.z;
        EXPECT_NEAR(sheet.GetNormalizePosition(c.at), c.along, 1e-5f) << c.at.z;
    }
    // z 8 is outside the clipped range but on the sheet as it was before clipping.
    EXPECT_TRUE(sheet.ContainsOriginal({0.f, 1.f, 8.f}));
    // Measured along the clipped range instead of the whole sheet: (11.5 - 10) / 3 = 0.5.
    EXPECT_NEAR(sheet.GetCalculatedNormalizePosition({0.f, 1.f, 11.5f}), 0.5f, 1e-5f);
    // A mesh measures with its own, narrower margin.
    NewRollingSurface& s = *sheet.Surfaces()[0];
    // The sheet as a whole counts 7.3 as close to its beginning; a single mesh accepts 7.1 but no
    // longer 7.3.
    EXPECT_TRUE(s.IsBeginClose({0.f, 1.f, 7.1f}));
    EXPECT_FALSE(s.IsBeginClose({0.f, 1.f, 7.3f}));
}

TEST_F(SheetTest, TrackLengthsSumGoodAndBadSheets) {
    ComplexSurface& good = Sheet({0.f, 0.f, 0.f});
    ComplexSurface& bad = Sheet({0.f, 0.f, 10.f}, true);
    good.clip = {0.f, 0.5f};
    good.Evaluate();
    bad.Evaluate();
    // Half of the good sheet counts, 6 * 0.5 = 3, and the whole of the bad one, 6. The null entry
    // is passed over and adds to neither sum.
    SheetLengths sum = SumSheetLengths({&good, &bad, nullptr}, "track");
    EXPECT_NEAR(sum.good, 3.f, 1e-5f);
    EXPECT_NEAR(sum.bad, kLength, 1e-5f);
}

// This kind of sheet leaves the filter's mesh shared and does not write the active property, so
// the material's own value decides whether the shader winds.
TEST_F(SheetTest, TheOlderSheetWindsByTheShaderAloneAndLeavesItsSwitchToTheMaterial) {
    Handle<Object> object = world.Create("Old sheet");
    object->Add<hearth::MeshFilter>().SetSharedMesh(QuarterMesh());
    hearth::MeshRenderer& renderer = object->Add<hearth::MeshRenderer>();
    ShaderRollSurafece& old = object->Add<ShaderRollSurafece>();
    old.clip = {0.f, 0.5f};
    old.radius = 0.3f;
    // An amount above 1 is held to 1, as the normalize value read back shows.
    old.EvaluateRollup(2.f);
    const RollupProperties& ids = RollupProperties::Get();
    EXPECT_EQ(renderer.Properties().Find(ids.active), nullptr);
    EXPECT_NEAR(renderer.Properties().GetFloat(ids.normalize), 1.f, 1e-6f);
    EXPECT_NEAR(renderer.Properties().GetFloat(ids.rollingSizeZ), 3.f, 1e-5f);
    EXPECT_FALSE(object->Get<hearth::MeshFilter>()->HasOwnMesh());
    // The roll line: above the sheet by the radii and a layer, where the winding has reached.
    Vec3 line(old.rollLocalMatrix[3]);
    EXPECT_NEAR(line.y, 0.3f + old.additveRadius + 0.08f, 1e-5f);
    // The range 0 to 0.5 runs from z -3 to 0 and is fully wound, so the line has reached its end
    // at 0.
    EXPECT_NEAR(line.z, 0.f, 1e-5f);
    // As with the newer sheet, the original keeps the part above the cut, 0.25 to 0.5, and the
    // copy gets what lies below it.
    auto [negative, positive] = old.FastSlice(0.25f);
    ASSERT_TRUE(positive);
    EXPECT_NEAR(positive->ClipMax(), 0.25f, 1e-6f);
    EXPECT_NEAR(negative->ClipMin(), 0.25f, 1e-6f);
}

}  // namespace

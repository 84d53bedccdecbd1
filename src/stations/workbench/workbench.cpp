/*
 * Implements small scene helpers that work independently of each other. Sliceable measures an
 * object through its collider, making one if needed. TestBox rebuilds its vertex, colour, uv and
 * index vectors on each Populate and copies them into a mesh its filter owns. TestCube and
 * TestCutStage run timed sequences as routines, the first started by a collision and the second by
 * Start.
 */
#include "stations/workbench/workbench.h"

#include "stations/rolling/owner/player_roll.h"

#include "core/level/game_phase.h"
#include "core/level/level_data.h"

#include "platform/bodies/collider.h"
#include "platform/bodies/physics_system.h"
#include "platform/bodies/rigidbody.h"
#include "platform/geometry/mesh_data.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"

HEARTH_COMPONENT(MeshSlicer);
HEARTH_COMPONENT(Sliceable);
HEARTH_COMPONENT(TestBox);
HEARTH_COMPONENT(TestCube);
HEARTH_COMPONENT(TestCutStage);
HEARTH_COMPONENT(TestGamePhase);

void Sliceable::Describe(hearth::Fields& fields) { fields("sliceMaterial", sliceMaterial); }

hearth::Box Sliceable::Bounds() {
    hearth::Collider* collider = Owner().Get<hearth::Collider>();
    if (!collider) {
        auto& box = Owner().Add<hearth::BoxCollider>();
        // Fitted round the object's mesh, as a box given to a model is.
        if (hearth::MeshFilter* filter = Owner().Get<hearth::MeshFilter>()) {
            if (const hearth::MeshData* mesh = filter->Data()) {
                box.center = mesh->bounds.center;
                box.size = mesh->bounds.Size();
            }
        }
        collider = &box;
    }
    // A collider added or enabled this frame is built only at the next physics step: build it now to measure it.
    hearth::Physics().Flush();
    return collider->Bounds();
}

void TestBox::Describe(hearth::Fields& fields) {
    fields("height", height);
    fields("x", x);
    fields("z", z);
    fields("resolution", resolution);
}

hearth::MeshFilter* TestBox::MeshFilter() {
    // Looked up again whenever the handle is empty, so the first call, or one after the filter is
    // gone, finds or adds a filter.
    if (!meshFilter_) meshFilter_ = &Owner().GetOrAdd<hearth::MeshFilter>();
    return meshFilter_.Get();
}

void TestBox::Populate() {
    hearth::MeshFilter* filter = MeshFilter();
    // The filter is given its own mesh only once; later calls clear that mesh and fill it again.
    if (!meshMade_) {
        hearth::MeshData mesh;
        mesh.name = Owner().Name();
        filter->SetOwnData(std::move(mesh));
        meshMade_ = true;
    }
    filter->OwnData().Clear();
    vertices.clear();
    colors.clear();
    uvs.clear();
    trianlges.clear();

    // Corners must come as foot, top, top, foot, since the colours are laid down in that order.
    // The indices are offset by the vertices already present: the second quad has k = 4 and adds
    // 4, 5, 6, 6, 7, 4.
    auto quad = [this](hearth::Vec3 a, hearth::Vec3 b, hearth::Vec3 c, hearth::Vec3 d) {
        const auto k = static_cast<std::uint32_t>(vertices.size());
        for (hearth::Vec3 corner : {a, b, c, d}) {
            vertices.push_back(corner);
            uvs.emplace_back(corner.x, corner.y);
        }
        const hearth::Color black{0.f, 0.f, 0.f, 1.f}, white{1.f};
        colors.insert(colors.end(), {black, white, white, black});
        trianlges.insert(trianlges.end(), {k, k + 1, k + 2, k + 2, k + 3, k});
    };
    // Keeps the divisions below from dividing by zero.
    if (resolution > 0) {
        const float a = x / static_cast<float>(resolution);
        const float b = z / static_cast<float>(resolution);
        for (int i = 1; i < resolution; ++i) {
            quad({a * i, 0.f, 0.f}, {a * i, height, 0.f}, {a * (i - 1), height, 0.f}, {a * (i - 1), 0.f, 0.f});
        }
        for (int i = 1; i < resolution; ++i) {
            quad({0.f, 0.f, b * i}, {0.f, height, b * i}, {0.f, height, b * (i - 1)}, {0.f, 0.f, b * (i - 1)});
        }
    }

    hearth::MeshData& mesh = filter->OwnData();
    mesh.positions = vertices;
    mesh.uv0 = uvs;
    mesh.colors = colors;
    mesh.submeshes.assign(1, trianlges);
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
    // A resolution of 1 or less makes no quads, so the mesh can be empty here.
    if (!mesh.positions.empty()) mesh.RecalculateTangents();
    filter->MarkChanged();
}

void TestCube::Start() {
    startPosition = Owner().Position();
    if (hearth::Rigidbody* body = Owner().Get<hearth::Rigidbody>()) body->SetUseGravity(true);
}

void TestCube::OnCollisionEnter(const hearth::Collision&) {
    // The handle stays set until the return is finished, so further hits during the wait neither
    // restart the second nor start another return.
    if (rerurnRoutine) return;
    rerurnRoutine = StartRoutine(Returning());
}

hearth::Routine TestCube::Returning() {
    hearth::Rigidbody* body = Owner().Get<hearth::Rigidbody>();
    // Kinematic for the wait, so that forces and gravity do not move the cube until it has been
    // put back.
    if (body) body->SetKinematic(true);
    co_await hearth::Wait(1.f);
    Owner().SetPosition(startPosition);
    // Fetched again because the body may have been removed during the wait.
    if ((body = Owner().Get<hearth::Rigidbody>())) body->SetKinematic(false);
    // Last, so that a collision can start a new return only once this one is complete.
    rerurnRoutine.Reset();
}

void TestCutStage::Describe(hearth::Fields& fields) {
    fields("level", level);
    fields("roll", roll);
    fields("playerRoll", playerRoll);
}

void TestCutStage::Start() { StartRoutine(Launching()); }

hearth::Routine TestCutStage::Launching() {
    if (PlayerRoll* owner = playerRoll.Get()) owner->DropRoll();
    // Real time, so a changed game time scale does not alter the wait.
    co_await hearth::WaitRealtime(2.f);
    // The level, its list of stages and the first entry may each be missing; then nothing is
    // started.
    if (level && !level->LevelStages().empty() && level->LevelStages().front()) {
        level->LevelStages().front()->Execute();
    }
}

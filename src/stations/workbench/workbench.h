#pragma once
// Pieces for trying stations in a scene of their own, kept out of every level: a box mesh to test cuts on, a cube
// that comes back after it is knocked over, a stand that drops a roll and starts a level's first stage, and markers
// for objects that may be sliced.

#include "platform/math/shapes.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace hearth {
class MeshFilter;
class Template;
}  // namespace hearth

class LevelData;
class PlayerRoll;

class MeshSlicer : public hearth::Component {};

class Sliceable : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    /// The world bounds of the object's collider; a box collider is added when it has none.
    hearth::Box Bounds();

    std::shared_ptr<hearth::Asset> sliceMaterial;
};

/// Rows of upright quads along x and along z, shaded from black at the foot to white at the top.
class TestBox : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    hearth::MeshFilter* MeshFilter();
    void Populate();

    float height = 1.f;
    float x = 1.f;
    float z = 1.f;
    int resolution = 4;
    std::vector<hearth::Vec3> vertices;
    std::vector<hearth::Color> colors;
    std::vector<hearth::Vec2> uvs;
    std::vector<std::uint32_t> trianlges;

private:
    hearth::Handle<hearth::MeshFilter> meshFilter_;
    bool meshMade_ = false;
};

/// Falls, and a second after it is hit goes back to where it started.
class TestCube : public hearth::Component {
public:
    void Start() override;
    void OnCollisionEnter(const hearth::Collision& collision) override;

    hearth::Vec3 startPosition{0.f};
    hearth::RoutineHandle rerurnRoutine;

private:
    hearth::Routine Returning();
};

/// Drops a roll, and two seconds later starts the first stage of a level.
class TestCutStage : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Start() override;

    std::shared_ptr<LevelData> level;
    std::shared_ptr<hearth::Template> roll;
    hearth::Handle<PlayerRoll> playerRoll;

private:
    hearth::Routine Launching();
};

class TestGamePhase : public hearth::Component {};

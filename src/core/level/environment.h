#pragma once
// The restaurant's scenery, laid out along one straight row of grid cells: each level puts an order table at the
// cursor row, its stages put their tables and walls a row after another, and the next order table stands where the
// stages end. Two tints and a fog transition are global shader values that every scenery material reads.
//
//   grid x: across the row (the wall stands at x = -1)     grid z: along the row (the cursor)

#include "core/singleton.h"

#include "platform/content/content.h"
#include "platform/math/shapes.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <memory>
#include <vector>

class Environment;

/// One scenery style: its tints and the templates of its tables and walls.
class EnvironmentData : public hearth::Asset {
public:
    void Describe(hearth::Fields& fields) override;

    /// The stage table at the shared index (cycling); does not move the index.
    std::shared_ptr<hearth::Template> GetTable() const;
    /// The stage wall at the shared index (cycling), then moves the index on for both.
    std::shared_ptr<hearth::Template> GetWall();

    hearth::Color colorA{0.f, 0.f, 0.f, 0.f};
    hearth::Color colorB{0.f, 0.f, 0.f, 0.f};
    std::shared_ptr<hearth::Template> orderWall;
    std::shared_ptr<hearth::Template> orderTable;
    std::vector<std::shared_ptr<hearth::Template>> regularTable;
    std::vector<std::shared_ptr<hearth::Template>> regualrWall;

private:
    int indexWall = 0;  ///< Counts on for the whole run, across the levels that share the style.
};

/// A scenery part, anchored at its grid cell.
class EnvironmentObject : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    hearth::IVec3 AnchorPosition() const { return anchorPosition; }
    void AnchorPosition(hearth::IVec3 cell) { anchorPosition = cell; }
    /// The scenery above it, found on first use.
    Environment* ParentEnvironment();
    /// Stands at its anchor's place in the scenery (the origin without one).
    void UpdatePosition();

    hearth::IVec3 anchorPosition{0};

private:
    hearth::Handle<Environment> parentEnvironment;
};

/// A piece of a scenery part whose size is its mesh's.
class EnvironmentObjectPart : public hearth::Component {
public:
    hearth::Box OriginalBounds() const;
};

class Environment : public Singleton<Environment> {
public:
    void Describe(hearth::Fields& fields) override;
    void Setup() override {}

    hearth::Vec2 GridScale() const { return gridScale; }
    const std::vector<hearth::Handle<EnvironmentObject>>& Parts() const { return parts; }
    hearth::Color ColorA() const { return defaultColorA; }
    hearth::Color ColorB() const { return defaultColorB; }
    int CurrentPosition() const { return currentPosition; }
    void CurrentPosition(int row) { currentPosition = row; }

    /// (gridScale.x * cell.x, 0, gridScale.y * cell.z) below the scenery root.
    hearth::Vec3 GetPosition(hearth::IVec3 cell) const;
    /// Makes the template at the cell, anchored there; none (logged) when the template has no EnvironmentObject.
    EnvironmentObject* CreatePart(hearth::IVec3 cell, const std::shared_ptr<hearth::Template>& part);
    void MoveNext(int direction) { currentPosition += direction; }
    EnvironmentObject* FindPart(hearth::IVec3 cell) const;
    bool HasPart(hearth::IVec3 cell) const { return FindPart(cell) != nullptr; }
    /// Removes every part outside the cursor row.
    void Clear();
    /// Destroys the part at that cell, if one is there.
    void RemovePart(hearth::IVec3 cell);
    /// Moves the cursor row and its parts `rows` rows back (an origin shift; the caller moves the rest).
    void ShiftRows(int rows);

    void Prepare() { UpdateColors(); }
    /// Writes the tints and the fog transition into the global shader values.
    void UpdateColors() const;
    /// Tweens a tint from its current value (0 seconds: at the tween's first step), replacing a running one.
    void DoColorA(hearth::Color color, float duration);
    void DoColorB(hearth::Color color, float duration);

    hearth::Vec2 gridScale{100.f, 100.f};
    hearth::Color defaultColorA{1.f};
    hearth::Color defaultColorB{1.f};
    float fogLenght = 0.f;
    float fogPosition = 0.f;

private:
    void DoColor(hearth::Color& tint, hearth::TweenHandle& running, hearth::Color color, float duration);

    std::vector<hearth::Handle<EnvironmentObject>> parts;
    hearth::TweenHandle tweenA, tweenB;
    int currentPosition = 0;
};

/*
 * Builds, finds, shifts and removes scenery parts on a grid, and feeds the tints and fog to the
 * renderer's global shader values. CreatePart stamps the cell on the new part and records a handle
 * in `parts`, the list that the finding, clearing and shifting methods work from. A part may be
 * destroyed elsewhere, so those walks test each handle before using it. The cursor row decides
 * what Clear spares, and ShiftRows moves it together with the anchors to keep the two in step.
 * Colour tweens change the tint fields and publish them through UpdateColors at each step.
 */
#include "core/level/environment.h"

#include "platform/base/log.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>

HEARTH_ASSET(EnvironmentData);
HEARTH_COMPONENT(EnvironmentObject);
HEARTH_COMPONENT(EnvironmentObjectPart);
HEARTH_COMPONENT(Environment);

namespace {
// Wraps any index into the list, negative ones included: with 3 entries, 4 gives 1, and -1 gives
// (-1 + 3) % 3 = 2. The empty check also keeps the modulo from dividing by zero.
template <class T>
std::shared_ptr<T> Cycled(const std::vector<std::shared_ptr<T>>& list, int index) {
    if (list.empty()) return nullptr;
    int size = static_cast<int>(list.size());
    return list[static_cast<std::size_t>(((index % size) + size) % size)];
}
}  // namespace

void EnvironmentData::Describe(hearth::Fields& f) {
    f("colorA", colorA);
    f("colorB", colorB);
    f("orderWall", orderWall);
    f("orderTable", orderTable);
    f("regularTable", regularTable);
    f("regualrWall", regualrWall);
}

std::shared_ptr<hearth::Template> EnvironmentData::GetTable() const { return Cycled(regularTable, indexWall); }

// GetTable reads the same index, so a caller that wants a table and wall from one index must ask
// for the table first; after this call GetTable already gives the next one.
std::shared_ptr<hearth::Template> EnvironmentData::GetWall() {
    std::shared_ptr<hearth::Template> wall = Cycled(regualrWall, indexWall);
    ++indexWall;
    return wall;
}

void EnvironmentObject::Describe(hearth::Fields& f) { f("anchorPosition", anchorPosition); }

Environment* EnvironmentObject::ParentEnvironment() {
    // The search up the parents runs only while the handle is empty; a scenery once found is
    // reused.
    if (!parentEnvironment) parentEnvironment = Owner().GetInParent<Environment>(true);
    return parentEnvironment.Get();
}

void EnvironmentObject::UpdatePosition() {
    Environment* environment = ParentEnvironment();
    Owner().SetLocalPosition(environment ? environment->GetPosition(anchorPosition) : hearth::Vec3(0.f));
}

hearth::Box EnvironmentObjectPart::OriginalBounds() const {
    const hearth::MeshRenderer* renderer = Owner().Get<hearth::MeshRenderer>();
    return renderer ? renderer->WorldBounds() : hearth::Box{};
}

void Environment::Describe(hearth::Fields& f) {
    f("gridScale", gridScale);
    f("defaultColorA", defaultColorA);
    f("defaultColorB", defaultColorB);
    f("fogLenght", fogLenght);
    f("fogPosition", fogPosition);
}

hearth::Vec3 Environment::GetPosition(hearth::IVec3 cell) const {
    // The cell's y does not affect the place, yet FindPart and RemovePart compare whole cells.
    // Cells that differ only in y are therefore separate parts at the same spot.
    return {gridScale.x * static_cast<float>(cell.x), 0.f, gridScale.y * static_cast<float>(cell.z)};
}

EnvironmentObject* Environment::CreatePart(hearth::IVec3 cell, const std::shared_ptr<hearth::Template>& part) {
    if (!part) {
        hearth::log::Error("Environment: no template for the part at ({}, {}, {})", cell.x, cell.y, cell.z);
        return nullptr;
    }
    hearth::Handle<hearth::Object> made = part->Instantiate(OwnerHandle());
    if (!made) return nullptr;
    made->SetLocalPosition(GetPosition(cell));
    made->SetLocalRotation(hearth::Quat(1.f, 0.f, 0.f, 0.f));
    EnvironmentObject* object = made->Get<EnvironmentObject>();
    if (!object) {
        hearth::log::Error("Environment: the part '{}' has no EnvironmentObject", part->AssetPath());
        // Without the component the copy has no anchor and cannot enter `parts`, so Clear could
        // never remove it; it is destroyed at once instead.
        hearth::World::Current().Destroy(made);
        return nullptr;
    }
    object->AnchorPosition(cell);
    // A part already at the cell is not replaced: with duplicates FindPart returns the one made
    // first, while RemovePart destroys them all.
    parts.emplace_back(object);
    return object;
}

EnvironmentObject* Environment::FindPart(hearth::IVec3 cell) const {
    for (const hearth::Handle<EnvironmentObject>& part : parts)
        if (part && part->AnchorPosition() == cell) return part.Get();
    return nullptr;
}

void Environment::Clear() {
    hearth::World& world = hearth::World::Current();
    std::erase_if(parts, [&](const hearth::Handle<EnvironmentObject>& part) {
        if (!part) return true;  // destroyed by its owner (a replaced order table)
        // With the cursor at row 5, parts anchored at z = 5 stay and those at 4 or 6 go, so the
        // cursor must be moved to the row worth keeping before the call.
        if (part->AnchorPosition().z == currentPosition) return false;
        world.Destroy(part->OwnerHandle());
        return true;
    });
}

void Environment::RemovePart(hearth::IVec3 cell) {
    hearth::World& world = hearth::World::Current();
    std::erase_if(parts, [&](const hearth::Handle<EnvironmentObject>& part) {
        if (!part) return true;
        if (part->AnchorPosition() != cell) return false;
        world.Destroy(part->OwnerHandle());
        return true;
    });
}

void Environment::ShiftRows(int rows) {
    // The cursor and the anchors must move by the same amount: with rows = 10, cursor 12 becomes 2
    // and a part at z = 12 goes to z = 2, so Clear still spares it.
    currentPosition -= rows;
    for (const hearth::Handle<EnvironmentObject>& part : parts) {
        if (!part) continue;
        hearth::IVec3 cell = part->AnchorPosition();
        cell.z -= rows;
        part->AnchorPosition(cell);
        part->Owner().SetLocalPosition(GetPosition(cell));
    }
}

void Environment::UpdateColors() const {
    hearth::GraphicsSystem* graphics = hearth::World::Current().FindService<hearth::GraphicsSystem>();
    hearth::Renderer* renderer = graphics ? graphics->GetRenderer() : nullptr;
    // With no renderer nothing is written; the values stay in the fields for the next call.
    if (!renderer) return;
    hearth::PropertyBlock& globals = renderer->Globals();
    globals.SetColor("_ColorA", defaultColorA);
    globals.SetColor("_ColorB", defaultColorB);
    globals.SetFloat("_TransitionLength", fogLenght);
    globals.SetFloat("_TransitionPosition", fogPosition);
}

void Environment::DoColor(hearth::Color& tint, hearth::TweenHandle& running, hearth::Color color, float duration) {
    // Stops the earlier tween of this tint first, or two tweens would write the same field in
    // turn. Each tint has its own handle, so A and B can run side by side.
    running.Kill();
    hearth::Handle<Environment> self(this);
    hearth::Color* value = &tint;
    running = hearth::tween::To<hearth::Color>(
        hearth::TweenTarget(this), [value] { return *value; },
        [self, value](const hearth::Color& step) {
            // `value` points into this component, so the handle has to be tested before the write.
            if (!self) return;
            *value = step;
            self->UpdateColors();
        },
        color, std::max(duration, 0.f));
}

void Environment::DoColorA(hearth::Color color, float duration) { DoColor(defaultColorA, tweenA, color, duration); }
void Environment::DoColorB(hearth::Color color, float duration) { DoColor(defaultColorB, tweenB, color, duration); }

/*
 * Keeps an element's anchored placement and its object's local position in step, and answers
 * geometry queries from the rectangle the layout pass last stored. Changes of anchors, pivot or
 * size mark the element dirty, and the pass then computes a rectangle and hands it to SetComputed;
 * a new anchored position moves a laid-out object directly. The shared state is placed_: any
 * difference between it and the local position counts as a hand move, so code here that writes the
 * position updates both. Component and child lists are caches, rebuilt on demand.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/fields.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"

#include <algorithm>

namespace hearth::ui {

HEARTH_COMPONENT(RectTransform);

void RectTransform::Describe(Fields& fields) {
    fields("anchorMin", anchorMin_);
    fields("anchorMax", anchorMax_);
    fields("pivot", pivot_);
    fields("anchoredPosition", anchoredPosition_);
    fields("sizeDelta", sizeDelta_);
    fields("offsetMin", offsetMinField_);
    fields("offsetMax", offsetMaxField_);
}

void RectTransform::Awake() {
    componentsDirty_ = true;
    // The parent's cached child list may have been built while this object had no element.
    if (RectTransform* parent = ParentRect().Get()) parent->childrenDirty_ = true;
    MarkLayoutDirty();
}

// A child appearing or leaving changes what a layout group above arranges.
void RectTransform::OnEnable() { MarkLayoutDirty(); }
void RectTransform::OnDisable() { MarkLayoutDirty(); }

void RectTransform::OnDestroy() {
    if (RectTransform* parent = ParentRect().Get()) {
        parent->childrenDirty_ = true;
        parent->MarkLayoutDirty();
    }
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    if (anchor == anchorMin_) return;
    anchorMin_ = anchor;
    MarkLayoutDirty();
}
void RectTransform::SetAnchorMax(Vec2 anchor) {
    if (anchor == anchorMax_) return;
    anchorMax_ = anchor;
    MarkLayoutDirty();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(Vec2 pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    MarkLayoutDirty();
}
void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Folds a hand move in first, so the delta holds only the requested step. With anchored x 10,
    // placed 110 and local 115, this gives 15 and 115; asking for 20 then moves the object by 5,
    // to 120.
    Absorb();
    if (position == anchoredPosition_) return;
    Vec2 delta = position - anchoredPosition_;
    anchoredPosition_ = position;
    if (!laidOut_) {
        MarkLayoutDirty();
        return;
    }
    // Nothing else depends on where an element is, only on its size: move it without a layout.
    placed_ += delta;
    Vec3 p = Owner().LocalPosition();
    Owner().SetLocalPosition({placed_, p.z});
}

Vec2 RectTransform::Moved() const {
    // Before the first layout placed_ is still zero, and the object's whole local position would
    // pass for a hand move.
    if (!laidOut_) return Vec2(0.f);
    return Vec2(Owner().LocalPosition()) - placed_;
}

void RectTransform::Absorb() {
    Vec2 moved = Moved();
    anchoredPosition_ += moved;
    placed_ += moved;
    if (offsetMinField_ || offsetMaxField_) {
        // Both corners are read before the size changes, since each depends on it; an offset not
        // given keeps its current corner. Offsets 10 and 110 with pivot 0.5 give size delta 100
        // and anchored position 60.
        Vec2 min = offsetMinField_.value_or(OffsetMin()), max = offsetMaxField_.value_or(OffsetMax());
        offsetMinField_.reset();
        offsetMaxField_.reset();
        sizeDelta_ = max - min;
        anchoredPosition_ = min + sizeDelta_ * pivot_;
        dirty_ = true;
    }
}

void RectTransform::SetScreenPosition(Vec2 screen) {
    RectTransform* parent = ParentRect().Get();
    Vec2 local;
    if (!parent || !parent->ScreenToLocal(screen, local)) return;
    // Local and anchored position differ by a constant while anchors and parent stay put, so the
    // distance still to go can be added to either.
    SetAnchoredPosition(AnchoredPosition() + local - Vec2(Owner().LocalPosition()));
}
void RectTransform::SetSizeDelta(Vec2 size) {
    if (size == sizeDelta_) return;
    sizeDelta_ = size;
    MarkLayoutDirty();
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // Read before the size changes, so that the opposite corner stays. From offsets 0 and 100 with
    // pivot 0.5, a new minimum of 20 gives size 80 and position 60, and the maximum is still 100.
    Vec2 max = OffsetMax();
    SetSizeDelta(max - offset);
    SetAnchoredPosition(offset + sizeDelta_ * pivot_);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    Vec2 min = OffsetMin();
    SetSizeDelta(offset - min);
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void RectTransform::Stretch(Vec2 offsetMin, Vec2 offsetMax) {
    SetAnchors(Vec2(0.f), Vec2(1.f));
    // The anchors already span the parent, so insets make the size delta negative: 10 and 20 give
    // -30, and with pivot 0.5 the position becomes -5.
    SetSizeDelta(-offsetMax - offsetMin);
    SetAnchoredPosition(offsetMin + sizeDelta_ * pivot_);
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    SetAnchors(anchor, anchor);
    SetSizeDelta(size);
    SetAnchoredPosition(position);
}

namespace {
// Shared by the elements of all canvases; LayoutPass::Run compares it before and after a pass to
// decide whether to run again.
std::uint64_t gLayoutMarks = 0;
}

std::uint64_t RectTransform::LayoutMarks() { return gLayoutMarks; }

void RectTransform::MarkLayoutDirty() {
    ++gLayoutMarks;
    dirty_ = true;
    // Sizes flow up into layout groups and fitters: they must measure again.
    RectTransform* node = this;
    while (RectTransform* parent = node->ParentRect().Get()) {
        // An ancestor with neither a group nor a fitter does not take its size from its children,
        // so the walk ends there.
        if (!parent->GetLayoutGroup() && !parent->GetFitter()) break;
        parent->dirty_ = true;
        node = parent;
    }
}

void RectTransform::SetComputed(Rect rect, Vec2 localPosition) {
    rect_ = rect;
    Vec3 p = Owner().LocalPosition();
    if (p.x != localPosition.x || p.y != localPosition.y) Owner().SetLocalPosition({localPosition, p.z});
    // Must equal the object's local position, or Moved would report the layout's own placement as
    // a hand move.
    placed_ = localPosition;
    dirty_ = false;
    laidOut_ = true;
}

Mat4 RectTransform::LocalToScreen() const {
    if (Canvas* canvas = FindCanvas()) return canvas->WorldToScreen() * Owner().LocalToWorld();
    return Owner().LocalToWorld();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Mat4& m = Owner().LocalToWorld();
    Rect r = rect_;
    return {Vec3(m * Vec4(r.x, r.y, 0, 1)), Vec3(m * Vec4(r.x + r.width, r.y, 0, 1)),
            Vec3(m * Vec4(r.x + r.width, r.y + r.height, 0, 1)), Vec3(m * Vec4(r.x, r.y + r.height, 0, 1))};
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
    Mat4 m = LocalToScreen();
    Rect r = rect_;
    return {Vec2(m * Vec4(r.x, r.y, 0, 1)), Vec2(m * Vec4(r.x + r.width, r.y, 0, 1)),
            Vec2(m * Vec4(r.x + r.width, r.y + r.height, 0, 1)), Vec2(m * Vec4(r.x, r.y + r.height, 0, 1))};
}

Rect RectTransform::ScreenRect() const {
    auto c = ScreenCorners();
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        // Under rotation or a negative scale any corner can be the lowest or highest, so all four
        // are compared.
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
    Mat4 m = LocalToScreen();
    // Only the 2D part matters; a flattened element has no inverse.
    float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    if (std::abs(det) < 1e-12f) return false;
    Vec2 d = screen - Vec2(m[3]);
    // Inverts the 2x2 part by Cramer's rule. With scale 2 and translation (100, 50), screen point
    // (120, 90) gives d (20, 40), det 4 and local (10, 20).
    local = {(d.x * m[1][1] - d.y * m[1][0]) / det, (d.y * m[0][0] - d.x * m[0][1]) / det};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    // Tested in local space, so a rotated element is hit by its true shape and not by the bounds
    // ScreenRect gives.
    return ScreenToLocal(screen, local) && rect_.Contains(local);
}

Handle<RectTransform> RectTransform::ParentRect() const {
    // Looks one level up only: a parent object without an element ends the chain, even if one
    // stands higher up.
    Object* parent = Owner().Parent().Get();
    return parent ? Handle<RectTransform>(RectOf(*parent)) : Handle<RectTransform>();
}

Canvas* RectTransform::FindCanvas() const {
    Canvas* found = nullptr;
    // Starts at this object and does not stop at the first canvas, so the one nearest the root
    // wins.
    for (const Object* o = &Owner(); o; o = o->Parent().Get())
        if (Canvas* c = o->Get<Canvas>()) found = c;
    return found;
}

void RectTransform::RefreshComponents() const {
    componentsDirty_ = false;
    graphic_ = {};
    group_ = {};
    mask_ = {};
    layoutGroup_ = {};
    fitter_ = {};
    layoutElement_ = {};
    canvas_ = {};
    for (const auto& c : Owner().Components()) {
        if (c->IsDestroyed()) continue;
        Component* p = c.get();
        // The first live component of a kind wins. The tests are independent, so one component can
        // fill several slots.
        if (!graphic_)
            if (auto* g = dynamic_cast<Graphic*>(p)) graphic_ = g;
        if (!group_)
            if (auto* g = dynamic_cast<CanvasGroup*>(p)) group_ = g;
        if (!mask_)
            if (auto* m = dynamic_cast<RectMask*>(p)) mask_ = m;
        if (!layoutGroup_)
            if (auto* l = dynamic_cast<LayoutGroup*>(p)) layoutGroup_ = l;
        if (!fitter_)
            if (auto* f = dynamic_cast<ContentSizeFitter*>(p)) fitter_ = f;
        if (!layoutElement_)
            if (auto* e = dynamic_cast<LayoutElement*>(p)) layoutElement_ = e;
        if (!canvas_)
            if (auto* k = dynamic_cast<Canvas*>(p)) canvas_ = k;
    }
}

// One stale flag refreshes all seven caches together. Disabled components are returned too, so
// callers that care must check Enabled themselves.
#define HEARTH_UI_CACHED(Type, member, Getter)     \
    Type* RectTransform::Getter() const {          \
        if (componentsDirty_) RefreshComponents(); \
        return member.Get();                       \
    }
HEARTH_UI_CACHED(Graphic, graphic_, GetGraphic)
HEARTH_UI_CACHED(CanvasGroup, group_, GetGroup)
HEARTH_UI_CACHED(RectMask, mask_, GetMask)
HEARTH_UI_CACHED(LayoutGroup, layoutGroup_, GetLayoutGroup)
HEARTH_UI_CACHED(ContentSizeFitter, fitter_, GetFitter)
HEARTH_UI_CACHED(LayoutElement, layoutElement_, GetLayoutElement)
HEARTH_UI_CACHED(Canvas, canvas_, GetCanvas)
#undef HEARTH_UI_CACHED

const std::vector<Handle<RectTransform>>& RectTransform::ChildRects(bool* changed) {
    const auto& children = Owner().Children();
    // Order counts, so a reorder shows. The flag covers what the comparison cannot see, such as an
    // existing child gaining an element; the size test keeps std::equal within childObjects_.
    bool same = !childrenDirty_ && children.size() == childObjects_.size() &&
                std::equal(children.begin(), children.end(), childObjects_.begin());
    if (!same) {
        childrenDirty_ = false;
        // Holds children without an element as well, since the comparison above runs over objects.
        childObjects_ = children;
        childRects_.clear();
        for (const Handle<Object>& child : children) {
            Object* o = child.Get();
            RectTransform* rt = o ? RectOf(*o) : nullptr;
            if (!rt) continue;
            childRects_.push_back(rt);
            rt->dirty_ = true;  // It may be new here: place it against this parent.
        }
        // A changed child list also means this element's own group, if any, must arrange again.
        dirty_ = true;
    }
    if (changed) *changed = !same;
    // Refers to the member itself, so a later call that rebuilds the list changes it under a
    // caller still iterating.
    return childRects_;
}

RectTransform* RectOf(const Object& object) { return object.Get<RectTransform>(); }

}  // namespace hearth::ui

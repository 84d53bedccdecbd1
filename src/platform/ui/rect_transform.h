#pragma once
// Where a UI element sits: a rectangle placed in its parent's rectangle by anchors, a pivot and offsets, in the
// units of its canvas (1080 x 1920 for a portrait screen, whatever the window's size). The layout pass turns these
// into the object's local position and the element's rectangle; the object's own rotation and scale apply on top,
// so a tween of scale or rotation never disturbs the layout. Moving the object's local position by hand (a tween)
// moves the anchored position with it, and a later layout keeps it there.
//
// Every object that takes part in the UI carries one; objects below a canvas without one (3D models, particles)
// are not UI and neither is anything below them.

#include "platform/math/shapes.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

#include <array>
#include <optional>
#include <vector>

namespace hearth::ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;

class RectTransform final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- placement (parent units)
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_ + Moved(); }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    /// Moves the object at once; only an element never laid out waits for the layout pass.
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    /// Lower-left and upper-right corners relative to their anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (Vec2(1.f) - pivot_); }
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    /// Fills the parent, inset by the offsets (offsetMin from the lower left, offsetMax from the upper right).
    void Stretch(Vec2 offsetMin = Vec2(0.f), Vec2 offsetMax = Vec2(0.f));
    /// Fixed size at a point of the parent: both anchors there.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Moves the element so that its pivot lies on a point of the screen (screen units).
    void SetScreenPosition(Vec2 screen);

    // ---- results of the last layout pass
    /// In its own space, the origin at the pivot.
    Rect LocalRect() const { return rect_; }
    Vec2 Size() const { return rect_.Size(); }
    /// Whether a layout pass has placed it yet (before that, its rectangle is a default).
    bool IsLaidOut() const { return laidOut_; }
    /// The size its anchors and size delta give it in a parent of the given size (before any layout ran).
    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_; }
    /// Lower left, lower right, upper right, upper left, in world space (for a root canvas: its own units).
    std::array<Vec3, 4> WorldCorners() const;
    /// The same corners in screen units (the pointer's units, y up, origin at the lower left).
    std::array<Vec2, 4> ScreenCorners() const;
    /// The bounds of the screen corners.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 screen) const;
    /// The point in this element's own space; false when the element is flattened to nothing.
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;
    Mat4 LocalToScreen() const;

    Handle<RectTransform> ParentRect() const;
    /// The canvas this element is drawn by (the outermost one above it), or nullptr.
    Canvas* FindCanvas() const;

    /// Asks the next layout pass to place this element again, and any layout group or size fitter above it that
    /// depends on its size.
    void MarkLayoutDirty();
    bool IsLayoutDirty() const { return dirty_; }
    /// Counts every MarkLayoutDirty, so that the layout pass can tell whether it caused more work.
    static std::uint64_t LayoutMarks();

    /// Components on the same object that the passes use, refreshed when UI components come and go.
    Graphic* GetGraphic() const;
    CanvasGroup* GetGroup() const;
    RectMask* GetMask() const;
    LayoutGroup* GetLayoutGroup() const;
    ContentSizeFitter* GetFitter() const;
    LayoutElement* GetLayoutElement() const;
    /// The canvas on this very object, if any.
    Canvas* GetCanvas() const;
    /// Called when a UI component on this object wakes or goes.
    void ComponentsChanged() { componentsDirty_ = true; }

    /// Child elements in sibling order, checked against the object's children (a reorder or a new child shows).
    /// Sets `changed` when the list had to be rebuilt.
    const std::vector<Handle<RectTransform>>& ChildRects(bool* changed = nullptr);

private:
    friend class LayoutPass;
    friend class Canvas;
    friend class ContentSizeFitter;
    void SetComputed(Rect rect, Vec2 localPosition);
    /// How far the object's local position was moved by hand since the layout last placed it.
    Vec2 Moved() const;
    /// Takes such a move, and offsets content asked for, into the anchored position and size.
    void Absorb();
    void RefreshComponents() const;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0.f};
    Vec2 sizeDelta_{100.f};

    Rect rect_{-50.f, -50.f, 100.f, 100.f};
    bool dirty_ = true;
    bool laidOut_ = false;
    Vec2 placed_{0.f};  // The local position the layout last wrote.
    // Content may give offsets in place of a position and size; they are taken at the next layout.
    std::optional<Vec2> offsetMinField_, offsetMaxField_;
    bool childrenDirty_ = true;
    std::vector<Handle<Object>> childObjects_;
    std::vector<Handle<RectTransform>> childRects_;
    mutable bool componentsDirty_ = true;
    mutable Handle<Graphic> graphic_;
    mutable Handle<CanvasGroup> group_;
    mutable Handle<RectMask> mask_;
    mutable Handle<LayoutGroup> layoutGroup_;
    mutable Handle<ContentSizeFitter> fitter_;
    mutable Handle<LayoutElement> layoutElement_;
    mutable Handle<Canvas> canvas_;
};

/// The element of an object, or nullptr.
RectTransform* RectOf(const Object& object);

}  // namespace hearth::ui

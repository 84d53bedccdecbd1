#pragma once
// Arranges the active children of an element: in a row, a column or a grid, with padding, spacing and alignment.
// A group that controls its children's size sets it from their layout sizes (stretching flexible ones, and all
// of them when it forces expansion); otherwise children keep their size and only move. Children with a
// LayoutElement that ignores layout stay where they are. Runs in the layout pass when something it depends on
// changed.

#include "platform/scene/fields.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/text_layout.h"

namespace hearth::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    void Describe(Fields& fields);
};

class LayoutGroup : public UiComponent, public LayoutContent {
public:
    void Describe(Fields& fields) override;
    /// Sets the children's placement for this element's current rectangle.
    virtual void Arrange() = 0;

    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

protected:
    bool AffectsLayout() const override { return true; }
    /// Active children that take part, in sibling order.
    std::vector<RectTransform*> LaidOutChildren();
    /// Places a child by its upper-left corner, measured from this element's upper-left corner (x right, y down).
    void PlaceChild(RectTransform& child, float x, float y, Vec2 size, bool setWidth, bool setHeight);
};

/// A row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void Arrange() override;
    void ContentSize(int axis, float& min, float& preferred) override;

    float spacing = 0.f;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool forceExpandWidth = false;
    bool forceExpandHeight = false;

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumns, FixedRows };
    void Describe(Fields& fields) override;
    void Arrange() override;
    void ContentSize(int axis, float& min, float& preferred) override;

    Vec2 cellSize{100.f};
    Vec2 spacing{0.f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

private:
    /// Columns and rows for n children in the current width.
    IVec2 Shape(int n) const;
};

}  // namespace hearth::ui

HEARTH_ENUM_NAMES(hearth::ui::GridLayoutGroup::Constraint, Flexible, FixedColumns, FixedRows);

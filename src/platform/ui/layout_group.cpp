/*
 * Measures and positions an element's children in a row, a column or a grid. ContentSize reports
 * what the group would need, while Arrange divides the size it actually has; both start from
 * LaidOutChildren, so they agree on who takes part. Positions are worked out from the top left
 * with y growing downwards, and PlaceChild turns them into anchors and pivots. Linear groups share
 * one implementation in which axis_ chooses the main direction.
 */
#include "platform/ui/layout_group.h"

#include "platform/scene/object.h"

#include <algorithm>
#include <cmath>

namespace hearth::ui {

HEARTH_COMPONENT(HorizontalLayoutGroup);
HEARTH_COMPONENT(VerticalLayoutGroup);
HEARTH_COMPONENT(GridLayoutGroup);

void Padding::Describe(Fields& fields) {
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("childAlignment", childAlignment);
}

// Keeps the order of ChildRects, which becomes the order on screen. Skipped children take neither
// space nor spacing.
std::vector<RectTransform*> LayoutGroup::LaidOutChildren() {
    std::vector<RectTransform*> out;
    for (const Handle<RectTransform>& child : Element().ChildRects()) {
        RectTransform* c = child.Get();
        if (!c || !c->Owner().ActiveSelf() || !c->Enabled()) continue;
        if (LayoutElement* e = c->GetLayoutElement(); e && e->Enabled() && e->ignoreLayout) continue;
        out.push_back(c);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, Vec2 size, bool setWidth, bool setHeight) {
    // Read before the anchors change, since a stretched child's size depends on them.
    Vec2 own = child.SizeIn(Element().Size());
    if (!setWidth) size.x = own.x;
    if (!setHeight) size.y = own.y;
    Vec2 pivot = child.Pivot();
    child.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    child.SetSizeDelta(size);
    // Anchored to the parent's top left corner, where y points up, hence the minus. A 100x50 child
    // at x 10, y 20 with a centred pivot lands at (60, -45).
    child.SetAnchoredPosition({x + size.x * pivot.x, -(y + size.y * (1.f - pivot.y))});
}

namespace {
float PadAlong(const Padding& p, int axis) { return axis == 0 ? p.left + p.right : p.top + p.bottom; }
float PadStart(const Padding& p, int axis) { return axis == 0 ? p.left : p.top; }
}  // namespace

void LinearLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
    fields("controlChildWidth", controlChildWidth);
    fields("controlChildHeight", controlChildHeight);
    fields("forceExpandWidth", forceExpandWidth);
    fields("forceExpandHeight", forceExpandHeight);
}

void LinearLayoutGroup::ContentSize(int axis, float& min, float& preferred) {
    bool control = axis == 0 ? controlChildWidth : controlChildHeight;
    auto children = LaidOutChildren();
    float sumMin = 0.f, sumPref = 0.f, maxMin = 0.f, maxPref = 0.f;
    for (RectTransform* c : children) {
        float own = c->SizeIn(Element().Size())[axis];
        // A child whose size is not controlled is rigid: its own size serves as both minimum and
        // preferred.
        LayoutSizes s = control ? MeasureElement(*c, axis) : LayoutSizes{own, own, 0.f};
        sumMin += s.min;
        sumPref += s.preferred;
        maxMin = std::max(maxMin, s.min);
        maxPref = std::max(maxPref, s.preferred);
    }
    float pad = PadAlong(padding, axis);
    // Sizes add up along the main axis, while across it the largest child decides. Preferred
    // widths of 100 and 60 with spacing 10 and padding 5 + 5 need 180 in a row, but 110 in a
    // column.
    if (axis == axis_) {
        float gaps = children.empty() ? 0.f : spacing * float(children.size() - 1);
        min = sumMin + gaps + pad;
        preferred = sumPref + gaps + pad;
    } else {
        min = maxMin + pad;
        preferred = maxPref + pad;
    }
}

void LinearLayoutGroup::Arrange() {
    auto children = LaidOutChildren();
    if (children.empty()) return;
    const int a = axis_, c = 1 - axis_;
    Vec2 size = Element().Size();
    Vec2 align = AlignmentFactors(childAlignment);
    bool control[2] = {controlChildWidth, controlChildHeight};
    bool expand[2] = {forceExpandWidth, forceExpandHeight};
    std::size_t n = children.size();

    // Main axis: preferred sizes, grown by flexibility into space left over, or shrunk towards minimum sizes.
    std::vector<float> mins(n), prefs(n), flexes(n), sizes(n);
    float sumMin = 0.f, sumPref = 0.f, sumFlex = 0.f;
    for (std::size_t i = 0; i < n; ++i) {
        if (control[a]) {
            LayoutSizes s = MeasureElement(*children[i], a);
            mins[i] = s.min;
            prefs[i] = s.preferred;
            // Forced expansion gives each controlled child a share of at least 1, so extra space
            // always finds a taker.
            flexes[i] = expand[a] ? std::max(s.flexible, 1.f) : s.flexible;
        } else {
            mins[i] = prefs[i] = children[i]->SizeIn(size)[a];
            flexes[i] = 0.f;
        }
        sumMin += mins[i];
        sumPref += prefs[i];
        sumFlex += flexes[i];
    }
    float gaps = spacing * float(n - 1);
    float inner = size[a] - PadAlong(padding, a);
    float extra = inner - sumPref - gaps;
    float slotExtra = 0.f;
    for (std::size_t i = 0; i < n; ++i) sizes[i] = prefs[i];
    // With 300 inside, preferred sizes of 100 and 50, spacing 10 and equal flexibility, extra is
    // 140 and the children become 170 and 120.
    if (extra > 0.f && sumFlex > 0.f) {
        for (std::size_t i = 0; i < n; ++i) sizes[i] += extra * flexes[i] / sumFlex;
        extra = 0.f;
    } else if (extra > 0.f && expand[a]) {
        slotExtra = extra / float(n);  // Children keep their size; their slots share the space.
        extra = 0.f;
    } else if (extra < 0.f && control[a] && sumPref > sumMin) {
        // All children give way by the same fraction of their slack. With 200 inside, spacing 10,
        // minimums 50 and 50 and preferred sizes 150 and 100, t is 0.6 and the sizes are 110 and
        // 80. When even the minimums don't fit, t stops at 0 and the children overflow.
        float t = std::clamp((inner - gaps - sumMin) / (sumPref - sumMin), 0.f, 1.f);
        float used = 0.f;
        for (std::size_t i = 0; i < n; ++i) {
            sizes[i] = mins[i] + (prefs[i] - mins[i]) * t;
            used += sizes[i];
        }
        extra = inner - gaps - used;
    }
    // Whatever is left is split by the alignment. It may be negative: a factor of 0.5 then lets
    // the row stick out equally on both sides.
    float along = PadStart(padding, a) + extra * align[a];

    float crossInner = size[c] - PadAlong(padding, c);
    for (std::size_t i = 0; i < n; ++i) {
        RectTransform& child = *children[i];
        float cross;
        if (control[c]) {
            LayoutSizes s = MeasureElement(child, c);
            // The preferred size is cut to the space inside but not below the minimum. With 100
            // inside, a preferred 120 becomes 100, or 110 if the minimum is 110.
            cross = expand[c] || s.flexible > 0.f ? crossInner : std::max(std::min(s.preferred, crossInner), s.min);
        } else {
            cross = child.SizeIn(size)[c];
        }
        float across = PadStart(padding, c) + (crossInner - cross) * align[c];
        float slot = sizes[i] + slotExtra;
        // Alignment also places the child within its widened slot: 20 spare at a factor of 0.5
        // moves it by 10.
        float at = along + (slot - sizes[i]) * align[a];
        Vec2 childSize = a == 0 ? Vec2(sizes[i], cross) : Vec2(cross, sizes[i]);
        if (a == 0)
            PlaceChild(child, at, across, childSize, control[0], control[1]);
        else
            PlaceChild(child, across, at, childSize, control[0], control[1]);
        along += slot + spacing;
    }
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("constraint", constraint);
    fields("constraintCount", constraintCount);
}

IVec2 GridLayoutGroup::Shape(int n) const {
    if (n <= 0) return {0, 0};
    int cols;
    if (constraint == Constraint::FixedColumns) {
        cols = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRows) {
        // Rounds up, so 7 children in 3 rows take 3 columns. The row count is a ceiling: 4
        // children in 3 rows take 2 columns and fill just 2 rows.
        cols = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else {
        float width = Element().Size().x - padding.left - padding.right;
        // One spacing is added because the last column has no gap after it: a width of 320 with
        // cells of 100 and spacing 10 gives 330 / 110, so 3 columns. The small term keeps rounding
        // from losing a column that fits exactly.
        cols = std::max(1, int(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
    // Columns no child would fill are dropped, so alignment works on the occupied width.
    cols = std::min(cols, n);
    return {cols, (n + cols - 1) / cols};
}

void GridLayoutGroup::ContentSize(int axis, float& min, float& preferred) {
    int n = int(LaidOutChildren().size());
    IVec2 shape = Shape(n);
    // Shape derives a flexible grid's columns from its current width, which can't also decide the
    // width it asks for. Seven children ask for 3 columns here. Height still uses the rows at the
    // current width, so width has to be set first.
    if (axis == 0 && constraint == Constraint::Flexible && n > 0) {
        // Left to itself a grid would be square.
        int cols = int(std::ceil(std::sqrt(float(n))));
        shape.x = cols;
    }
    int count = shape[axis];
    float content = count > 0 ? count * cellSize[axis] + (count - 1) * spacing[axis] : 0.f;
    preferred = content + PadAlong(padding, axis);
    // A flexible grid can narrow to a single column; the other cases have no slack, so minimum
    // equals preferred.
    min = axis == 0 && constraint == Constraint::Flexible ? cellSize.x + PadAlong(padding, 0) : preferred;
}

void GridLayoutGroup::Arrange() {
    auto children = LaidOutChildren();
    int n = int(children.size());
    // An empty grid has zero columns, and the remainder below would divide by zero.
    if (n == 0) return;
    IVec2 shape = Shape(n);
    Vec2 content{shape.x * cellSize.x + (shape.x - 1) * spacing.x, shape.y * cellSize.y + (shape.y - 1) * spacing.y};
    Vec2 size = Element().Size();
    Vec2 align = AlignmentFactors(childAlignment);
    float x0 = padding.left + (size.x - padding.left - padding.right - content.x) * align.x;
    float y0 = padding.top + (size.y - padding.top - padding.bottom - content.y) * align.y;
    for (int i = 0; i < n; ++i) {
        // Fills row by row: with 3 columns, child 5 goes to column 2 of row 1. A short last row
        // starts at the same left edge as the others.
        int col = i % shape.x, row = i / shape.x;
        PlaceChild(*children[i], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize,
                   true, true);
    }
}

}  // namespace hearth::ui

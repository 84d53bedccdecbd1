#pragma once
// The roots of the UI. A canvas covers the screen in its own units: its scaler maps window pixels to a reference
// resolution (1080 x 1920 by default), matching the width or the height as it says, so that portrait layouts keep
// their shape whatever the window. Canvases are drawn and hit in sorting order (higher on top; equal orders by
// creation); between two canvases the renderer may draw a 3D camera's output.
//
// A canvas below another canvas is an ordinary element of the outer one, but for one thing: with a sorting order above
// 0 it is lifted, drawn and hit over the rest of its root canvas (in sorting order), wherever it stands in the tree.

#include "platform/scene/fields.h"
#include "platform/ui/ui_component.h"

namespace hearth::ui {

enum class ScaleMode {
    MatchWidth,   ///< The width is always the reference width; the height follows the window's shape.
    MatchHeight,  ///< The height is always the reference height.
    Fit,          ///< The whole reference area stays visible (the longer side grows).
    Fill,         ///< The reference area covers the window (the shorter side shrinks).
};

/// Window pixels per canvas unit.
float ScaleFactor(Vec2 windowPixels, Vec2 reference, ScaleMode mode);

/// How a canvas maps window pixels to its units. On the canvas's object; without one the UI system's defaults hold.
class CanvasScaler final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    Vec2 reference{1080.f, 1920.f};  ///< Units of the reference screen.
    ScaleMode mode = ScaleMode::MatchWidth;
};

class Canvas final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// While false, pointer presses pass through this canvas (elements already pressed still get up and drag).
    bool ReceivesPointer() const { return receivesPointer_; }
    void SetReceivesPointer(bool on) { receivesPointer_ = on; }

    /// Size in its own units, as of the last layout pass.
    Vec2 UnitSize() const { return unitSize_; }
    /// From world space to screen units; the canvas's own units scaled to the UI system's screen units.
    const Mat4& WorldToScreen() const { return worldToScreen_; }
    /// Whether no canvas is above it: only these are drawn as layers.
    bool IsRoot() const;

    /// Places the canvas for a window; called by the layout pass. True when its size changed.
    bool Fit(Vec2 windowPixels, Vec2 screenUnits, Vec2 defaultReference, ScaleMode defaultMode);
    std::uint64_t CreationOrder() const { return creationOrder_; }

private:
    int sortingOrder_ = 0;
    bool receivesPointer_ = true;
    Vec2 unitSize_{0.f};
    Mat4 worldToScreen_{1.f};
    std::uint64_t creationOrder_ = 0;
};

/// Fades and switches a whole subtree: alpha multiplies down the tree (groups nest), and a group that is not
/// interactable or does not block raycasts makes everything below it so.
class CanvasGroup final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Whether the groups at and above an object let it take input: all interactable.
    static bool AllowsInteraction(const Object& object);
    /// The product of the alphas of the groups at and above an object.
    static float AlphaOf(const Object& object);
};

}  // namespace hearth::ui

HEARTH_ENUM_NAMES(hearth::ui::ScaleMode, MatchWidth, MatchHeight, Fit, Fill);

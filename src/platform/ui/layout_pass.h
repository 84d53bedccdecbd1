#pragma once
// The layout pass of one canvas: first every element notices what changed without telling it (a reordered or new
// child, a label's text written directly), then elements that changed, or whose parent's rectangle changed, are
// placed again top-down; fitters size an element before it is placed, groups arrange its children after.

#include "platform/ui/canvas.h"

namespace hearth::ui {

class LayoutPass {
public:
    /// Returns how many elements were placed.
    static int Run(Canvas& canvas, bool canvasResized);

private:
    static int RunOnce(Canvas& canvas, bool canvasResized);
    static void Poll(RectTransform& element);
    static void Place(RectTransform& element, const Rect& parentRect, bool parentChanged, int& count);
};

}  // namespace hearth::ui

#include "platform/ui/layout_pass.h"

#include "platform/scene/object.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"

namespace hearth::ui {

void LayoutPass::Poll(RectTransform& element) {
    if (!element.Owner().ActiveInHierarchy()) return;
    element.Absorb();  // A hand move lives in the local position for a frame at most (copies read the field).
    bool changed = false;
    const auto& children = element.ChildRects(&changed);
    if (changed) element.MarkLayoutDirty();
    if (Graphic* graphic = element.GetGraphic(); graphic && graphic->PollLayoutChange()) element.MarkLayoutDirty();
    for (const Handle<RectTransform>& child : children)
        if (RectTransform* c = child.Get()) Poll(*c);
}

void LayoutPass::Place(RectTransform& element, const Rect& parentRect, bool parentChanged, int& count) {
    if (!element.Owner().ActiveInHierarchy()) return;
    bool recompute = element.dirty_ || parentChanged;
    bool changed = false;
    if (recompute) {
        element.Absorb();
        if (ContentSizeFitter* fitter = element.GetFitter(); fitter && fitter->Enabled())
            fitter->Apply(parentRect.Size());
        Vec2 parentMin = parentRect.Min(), parentSize = parentRect.Size();
        Vec2 anchorMin = parentMin + parentSize * element.anchorMin_;
        Vec2 anchorMax = parentMin + parentSize * element.anchorMax_;
        Vec2 size = anchorMax - anchorMin + element.sizeDelta_;
        Vec2 pivotAt = anchorMin + (anchorMax - anchorMin) * element.pivot_ + element.anchoredPosition_;
        Rect rect{-element.pivot_.x * size.x, -element.pivot_.y * size.y, size.x, size.y};
        changed = rect != element.rect_;
        bool widthChanged = rect.width != element.rect_.width;
        element.SetComputed(rect, pivotAt);
        ++count;
        // Wrapped text is as high as its width makes it: whatever measured it must measure again.
        if (widthChanged)
            if (auto* label = dynamic_cast<Label*>(element.GetGraphic()); label && label->wrap)
                element.MarkLayoutDirty();
        if (LayoutGroup* group = element.GetLayoutGroup(); group && group->Enabled()) group->Arrange();
    }
    for (const Handle<RectTransform>& child : element.ChildRects())
        if (RectTransform* c = child.Get()) Place(*c, element.rect_, changed, count);
}

int LayoutPass::Run(Canvas& canvas, bool canvasResized) {
    // A pass can make more work for elements it already passed (a fitter resizing a group's child, text rewrapped
    // at a new width); then it runs again, a few times at most.
    int count = 0;
    for (int pass = 0; pass < 4; ++pass) {
        std::uint64_t marks = RectTransform::LayoutMarks();
        count += RunOnce(canvas, canvasResized && pass == 0);
        if (RectTransform::LayoutMarks() == marks) break;
    }
    return count;
}

int LayoutPass::RunOnce(Canvas& canvas, bool canvasResized) {
    RectTransform& root = canvas.Element();
    Poll(root);
    int count = 0;
    bool changed = canvasResized;
    if (root.dirty_ || canvasResized) {
        Vec2 size = canvas.UnitSize();
        Rect rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        changed = changed || rect != root.rect_;
        // The canvas object itself stays where it is: its space is the canvas's.
        root.rect_ = rect;
        root.dirty_ = false;
        root.laidOut_ = true;
        ++count;
        if (LayoutGroup* group = root.GetLayoutGroup(); group && group->Enabled()) group->Arrange();
    }
    for (const Handle<RectTransform>& child : root.ChildRects())
        if (RectTransform* c = child.Get()) Place(*c, root.rect_, changed, count);
    return count;
}

}  // namespace hearth::ui

/*
 * Runs the UI's share of a frame: sizes and lays out the root canvases, then walks their elements
 * into a draw list and matching hit layers. World hooks start Layout and BuildDrawList at their
 * stages, and the second runs the first again. Both use scratch_, the sorted root canvases that
 * Layout fills. DrawElement carries alpha, raycast blocking and clip down the tree, and sets
 * nested canvases with a positive order aside until the rest of their layer is drawn.
 */
#include "platform/ui/ui_system.h"

#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

#include <algorithm>

namespace hearth::ui {

namespace {
UiSystem* gCurrent = nullptr;

// All four corners are transformed, because under rotation any of them can be the extreme one. The
// result is axis-aligned: a 2 by 2 square turned by 45 degrees gets bounds about 2.83 wide.
Rect Bounds(const Mat4& m, const Rect& r) {
    Vec2 a(m * Vec4(r.x, r.y, 0, 1)), b(m * Vec4(r.x + r.width, r.y, 0, 1));
    Vec2 c(m * Vec4(r.x + r.width, r.y + r.height, 0, 1)), d(m * Vec4(r.x, r.y + r.height, 0, 1));
    Vec2 lo = glm::min(glm::min(a, b), glm::min(c, d));
    Vec2 hi = glm::max(glm::max(a, b), glm::max(c, d));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Content makes UI components by name; touching each type here links its registration into every program that
// has a UI, however few of the types its code names.
template <class... T>
void Link() {
    (ComponentTypeOf<T>(), ...);
}

Rect Intersect(const Rect& a, const Rect& b) {
    Vec2 lo = glm::max(a.Min(), b.Min());
    // Rectangles that do not meet give size zero, never a negative one: for 0..10 and 20..30, lo
    // is 20 and hi is raised from 10 to 20.
    Vec2 hi = glm::max(lo, glm::min(a.Max(), b.Max()));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
}  // namespace

UiSystem::UiSystem(World& world, UiOptions options)
    : world_(world), options_(options), events_(std::make_unique<EventSystem>(*this)), previous_(gCurrent) {
    gCurrent = this;
    Link<RectTransform, Canvas, CanvasScaler, CanvasGroup, Image, RawImage, RectMask, Label, LayoutElement,
         HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter, Button, Toggle, ToggleGroup,
         Slider, ScrollRect, InputField>();
    // Must come before any layout, as it derives screen_ from the window size and marks the window
    // as changed.
    SetWindowSize(options.windowPixels);
    layoutHook_ = world_.AddHook(Stage::Layout, [this] { Layout(); });
    drawHook_ = world_.AddHook(Stage::Draw, [this] { onDrawList(BuildDrawList()); });
    // Canvases enabled before the system existed.
    for (Canvas* canvas : world_.FindAll<Canvas>()) AddCanvas(*canvas);
}

UiSystem::~UiSystem() {
    // The hooks capture this, so they must not outlive the system.
    world_.RemoveHook(layoutHook_);
    world_.RemoveHook(drawHook_);
    // Only the current system hands back to the one before it; destroying another leaves the
    // current one in place.
    if (gCurrent == this) gCurrent = previous_;
}

UiSystem* UiSystem::Current() { return gCurrent; }

void UiSystem::SetWindowSize(Vec2 pixels) {
    // At least one pixel per axis, since the conversions below divide by this size.
    options_.windowPixels = glm::max(pixels, Vec2(1.f));
    screen_ = options_.windowPixels / ScaleFactor(options_.windowPixels, options_.reference, options_.mode);
    windowChanged_ = true;
}

// Window y runs down and screen y runs up. For a window of 1000 by 500 at scale 2 the screen is
// 500 by 250, and pixel (100, 100) becomes (50, 200).
Vec2 UiSystem::WindowToScreen(Vec2 pixels) const {
    Vec2 perPixel = screen_ / options_.windowPixels;
    return {pixels.x * perPixel.x, (options_.windowPixels.y - pixels.y) * perPixel.y};
}

Vec2 UiSystem::ScreenToWindow(Vec2 screen) const {
    Vec2 perUnit = options_.windowPixels / screen_;
    return {screen.x * perUnit.x, options_.windowPixels.y - screen.y * perUnit.y};
}

void UiSystem::AddCanvas(Canvas& canvas) {
    Handle<Canvas> handle(&canvas);
    // Adding a canvas twice keeps one entry, so it is not laid out or drawn twice.
    if (std::find(canvases_.begin(), canvases_.end(), handle) == canvases_.end()) canvases_.push_back(handle);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, Handle<Canvas>(&canvas)); }

void UiSystem::SortedRootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    // Dead handles go first; the loop below uses each pointer without a null check.
    std::erase_if(canvases_, [](const Handle<Canvas>& c) { return !c; });
    for (const Handle<Canvas>& handle : canvases_) {
        Canvas* canvas = handle.Get();
        if (canvas->IsActiveAndEnabled() && canvas->IsRoot()) out.push_back(canvas);
    }
    // Creation order makes the order total, so a plain sort is stable enough.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->CreationOrder() < b->CreationOrder();
    });
}

void UiSystem::Layout() {
    SortedRootCanvases(scratch_);
    int count = 0;
    for (Canvas* canvas : scratch_) {
        bool resized = canvas->Fit(options_.windowPixels, screen_, options_.reference, options_.mode);
        count += LayoutPass::Run(*canvas, resized || windowChanged_);
    }
    // Cleared after the loop, so that every root canvas sees the change of window.
    windowChanged_ = false;
    // The Draw stage lays out again (for what changed since Layout): the count is the frame's.
    if (world_.FrameCount() != countedFrame_) lastLayoutCount_ = 0;
    countedFrame_ = world_.FrameCount();
    // If the Layout stage counts 3 and the Draw stage 1, the frame reports 4.
    lastLayoutCount_ += count;
}

// Returns a member list that the next call clears and refills, so a caller that needs it longer
// must copy it.
const DrawList& UiSystem::BuildDrawList() {
    Layout();
    list_.Clear();
    // Resizing before the loop keeps the references to the layers valid, and reused layers keep
    // the storage of their nodes.
    hitLayers_.resize(scratch_.size());
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        Canvas& canvas = *scratch_[i];
        HitLayer& hits = hitLayers_[i];
        hits.canvas = &canvas;
        hits.nodes.clear();
        // A layer is a range of the shared command list; its count is filled in once the lifted
        // elements are drawn too.
        DrawLayer layer{&canvas, canvas.SortingOrder(), static_cast<std::uint32_t>(list_.commands.size()), 0};
        lifted_.clear();
        lifting_ = true;
        DrawElement(canvas.Element(), canvas.WorldToScreen(), 1.f, true, false, {}, hits);
        lifting_ = false;
        // Lifted elements go on top of their layer, lowest order first, equal orders as they were met.
        for (std::size_t a = 1; a < lifted_.size(); ++a)
            for (std::size_t b = a; b > 0 && lifted_[b - 1].order > lifted_[b].order; --b)
                std::swap(lifted_[b - 1], lifted_[b]);
        // With lifting_ off, DrawElement adds nothing to lifted_ during this loop, and canvases
        // nested in a lifted element are drawn in place.
        for (const Lifted& up : lifted_)
            DrawElement(*up.element, up.worldToScreen, up.alpha, up.blocks, up.clipped, up.clip, hits);
        layer.count = static_cast<std::uint32_t>(list_.commands.size()) - layer.first;
        list_.layers.push_back(layer);
    }
    return list_;
}

void UiSystem::DrawElement(RectTransform& element, const Mat4& worldToScreen, float alpha, bool blocks, bool clipped,
                           Rect clip, HitLayer& hits) {
    const Object& object = element.Owner();
    // Leaves out the whole subtree, unlike a disabled graphic, whose children are still drawn.
    if (!object.ActiveInHierarchy()) return;
    if (lifting_)
        if (Canvas* own = element.GetCanvas(); own && own->Enabled() && own->SortingOrder() > 0 && !own->IsRoot()) {
            // Keeps the state inherited so far, so a lifted element still obeys the groups and
            // masks above it although it is drawn later.
            lifted_.push_back({&element, worldToScreen, alpha, blocks, clipped, clip, own->SortingOrder()});
            return;
        }
    if (CanvasGroup* group = element.GetGroup(); group && group->Enabled()) {
        // Groups multiply: 0.5 inside 0.5 shows at 0.25. Once a group stops blocking raycasts, no
        // group below it can turn that on again.
        alpha *= group->alpha;
        blocks = blocks && group->blocksRaycasts;
    }
    Mat4 toScreen = worldToScreen * object.LocalToWorld();
    if (Graphic* graphic = element.GetGraphic(); graphic && graphic->Enabled()) {
        DrawBuilder out(list_, toScreen, alpha, clipped, clip);
        world_.Guarded("drawing", graphic, [&] { graphic->Emit(out, element.LocalRect()); });
        // Transparent graphics still take hits: only raycastTarget and the groups decide.
        if (graphic->raycastTarget && blocks) hits.nodes.push_back({&element, toScreen, clipped, clip});
    }
    // Comes after the element's own graphic, so a mask clips its children but not itself. Nested
    // masks can only narrow the clip.
    if (RectMask* mask = element.GetMask(); mask && mask->Enabled()) {
        Rect bounds = Bounds(toScreen, element.LocalRect());
        clip = clipped ? Intersect(clip, bounds) : bounds;
        clipped = true;
    }
    // Children follow their parent in both the commands and the hit nodes, so later entries lie on
    // top.
    for (const Handle<RectTransform>& child : element.ChildRects())
        if (RectTransform* c = child.Get()) DrawElement(*c, worldToScreen, alpha, blocks, clipped, clip, hits);
}

}  // namespace hearth::ui

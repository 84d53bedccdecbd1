#pragma once
// The UI of one world: its canvases, the window's size and the screen units derived from it, the layout pass (in
// the frame's Layout stage, only for what changed), the draw list (built in the Draw stage, or on request) and the
// pointer's event system. Made once by the application after its world, and destroyed before it; the latest one
// made is Current().

#include "platform/scene/event.h"
#include "platform/scene/handle.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text_layout.h"

#include <memory>
#include <vector>

namespace hearth {
class World;
}

namespace hearth::ui {

struct UiOptions {
    Vec2 windowPixels{540.f, 960.f};
    /// The screen units: what pointer positions, screen sizes and draw commands use.
    Vec2 reference{1080.f, 1920.f};
    ScaleMode mode = ScaleMode::MatchWidth;
};

class UiSystem {
public:
    explicit UiSystem(World& world, UiOptions options = {});
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current();

    void SetWindowSize(Vec2 pixels);
    Vec2 WindowSize() const { return options_.windowPixels; }
    /// The screen in screen units (1080 wide for a portrait window matched by width).
    Vec2 ScreenSize() const { return screen_; }
    /// From window pixels (origin at the upper left, y down, as windows report them) to screen units.
    Vec2 WindowToScreen(Vec2 pixels) const;
    Vec2 ScreenToWindow(Vec2 screen) const;
    const UiOptions& Options() const { return options_; }

    /// The text layout the UI measures with; none measures every text as empty.
    void SetTextLayout(TextLayoutService* layout) { text_ = layout; }
    TextLayoutService* TextLayout() const { return text_; }

    EventSystem& Events() { return *events_; }
    World& GetWorld() { return world_; }

    /// Lays out what changed, now (the Layout stage does it each frame).
    void Layout();
    /// Lays out, then lists what to draw. The Draw stage does it each frame and raises onDrawList.
    const DrawList& BuildDrawList();
    const DrawList& LastDrawList() const { return list_; }
    Event<const DrawList&> onDrawList;
    /// Elements placed by the layout passes of the last frame; 0 when nothing changed.
    int LastLayoutCount() const { return lastLayoutCount_; }

    // ---- used by canvases and the event system
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    /// Root canvases, lowest sorting order first, as of the last draw list.
    struct HitNode {
        Handle<RectTransform> element;
        Mat4 localToScreen;
        bool clipped;
        Rect clip;
    };
    struct HitLayer {
        Handle<Canvas> canvas;
        std::vector<HitNode> nodes;  ///< Drawing order.
    };
    const std::vector<HitLayer>& HitLayers() const { return hitLayers_; }
    std::uint64_t NextCanvasOrder() { return ++canvasOrder_; }

private:
    void SortedRootCanvases(std::vector<Canvas*>& out);
    void DrawElement(RectTransform& element, const Mat4& worldToScreen, float alpha, bool blocks, bool clipped,
                     Rect clip, HitLayer& hits);

    /// An inner canvas with a sorting order above 0, left for after the rest of its layer.
    struct Lifted {
        RectTransform* element;
        Mat4 worldToScreen;
        float alpha;
        bool blocks, clipped;
        Rect clip;
        int order;
    };
    std::vector<Lifted> lifted_;
    bool lifting_ = false;

    World& world_;
    UiOptions options_;
    Vec2 screen_{0.f};
    TextLayoutService* text_ = nullptr;
    std::unique_ptr<EventSystem> events_;
    std::vector<Handle<Canvas>> canvases_;
    DrawList list_;
    std::vector<HitLayer> hitLayers_;
    std::vector<Canvas*> scratch_;
    int layoutHook_ = 0, drawHook_ = 0;
    int lastLayoutCount_ = 0;
    std::uint64_t countedFrame_ = 0;
    bool windowChanged_ = true;
    std::uint64_t canvasOrder_ = 0;
    UiSystem* previous_ = nullptr;
};

}  // namespace hearth::ui

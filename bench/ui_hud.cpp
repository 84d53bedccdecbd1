// Cost of a HUD of about a hundred elements: laying out and listing it when nothing changed, when one label
// changed, and a whole frame of the world with it.

#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_system.h"

#include <benchmark/benchmark.h>

using namespace hearth;
using namespace hearth::ui;

namespace {

// Replaces real text measuring with plain arithmetic, so the HUD's figures hold no font or glyph
// work and do not depend on installed fonts.
class FixedText : public TextLayoutService {
public:
    // Counts bytes, not characters, and ignores the box's width, so text never wraps. "1,250" at
    // font size 40 measures 5 * 40 * 0.5 = 100 wide and 40 high.
    TextMetrics Measure(std::string_view utf8, const TextBox& box) override {
        return {{utf8.size() * box.fontSize * 0.5f, box.fontSize}, 1};
    }
    void Carets(std::string_view utf8, const TextBox& box, std::vector<Vec2>& out) override { out.assign(1, {}); }
};

// The world is declared before the UI system because the system is constructed from it; members
// are built in this order and destroyed in reverse, so the world also outlives the system.
struct Hud {
    World world;
    UiSystem ui{world};
    FixedText text;
    // The label in the coin counter, set by the constructor and rewritten by
    // BM_HudOneLabelChanged. It belongs to an object of the world, not to this struct.
    Label* coins = nullptr;
    // Rises by one for each call of Element and once for the canvas, 101 in all; 72 of them come
    // from the list's 24 rows of three.
    int elements = 0;

    Handle<Object> Element(const char* name, Handle<Object> parent, Vec2 anchor, Vec2 position, Vec2 size) {
        Handle<Object> o = world.Create(name, parent);
        o->Add<RectTransform>().Place(anchor, position, size);
        ++elements;
        return o;
    }
    Handle<Object> Picture(const char* name, Handle<Object> parent, Vec2 anchor, Vec2 position, Vec2 size) {
        Handle<Object> o = Element(name, parent, anchor, position, size);
        o->Add<Image>();
        return o;
    }
    // The 10 by 10 size is only a starting value: Stretch follows at once and ties the label to
    // its parent's rectangle.
    Label& Text(Handle<Object> parent, const char* words) {
        Handle<Object> o = Element("text", parent, Vec2(0.5f), {}, {10, 10});
        o->Get<RectTransform>()->Stretch();
        Label& label = o->Add<Label>();
        label.text = words;
        label.outlineWidth = 4;
        return label;
    }

    Hud() {
        // Set before any label exists, so no label is measured without it.
        ui.SetTextLayout(&text);
        // Made directly in the world rather than through Element, which would place a
        // RectTransform; hence the separate count below.
        Handle<Object> canvas = world.Create("Canvas");
        canvas->Add<Canvas>();
        ++elements;
        // Top bar: settings, level title, coin counter sized to its text.
        Handle<Object> top = Element("top", canvas, {0.5f, 1.f}, {0, -90}, {1040, 140});
        auto& row = top->Add<HorizontalLayoutGroup>();
        row.spacing = 20;
        row.childAlignment = Alignment::MiddleCenter;
        Picture("settings", top, Vec2(0.5f), {}, {120, 120})->Add<Button>();
        Text(Picture("level", top, Vec2(0.5f), {}, {400, 100}), "Level 7");
        Handle<Object> counter = Picture("coins", top, Vec2(0.5f), {}, {260, 100});
        Picture("coin", counter, {0.f, 0.5f}, {50, 0}, {80, 80});
        coins = &Text(counter, "1,250");
        // Stage dots.
        Handle<Object> dots = Picture("dots", canvas, {0.5f, 1.f}, {0, -260}, {600, 90});
        dots->Add<HorizontalLayoutGroup>().spacing = 30;
        for (int i = 0; i < 5; ++i) Picture("dot", dots, Vec2(0.5f), {}, {60, 60});
        // Side timers: radial fills.
        Handle<Object> side = Element("side", canvas, {0.f, 0.5f}, {100, 300}, {140, 500});
        side->Add<VerticalLayoutGroup>().spacing = 20;
        for (int i = 0; i < 3; ++i) {
            Handle<Object> ring = Picture("ring", side, Vec2(0.5f), {}, {120, 120});
            Image& fill = *ring->Get<Image>();
            fill.type = ImageType::Filled;
            // The three rings are filled to 0.3, 0.6 and 0.9.
            fill.fillAmount = 0.3f * (i + 1);
            Picture("icon", ring, Vec2(0.5f), {}, {70, 70});
        }
        // A scrolling list of twenty-four rows, each a panel, an icon and a label.
        Handle<Object> view = Picture("list", canvas, Vec2(0.5f), {0, -200}, {800, 700});
        view->Add<RectMask>();
        Handle<Object> content = Element("content", view, {0.5f, 1.f}, {}, {800, 10});
        // Anchor and pivot both sit on the top edge, so when the fitter changes the height the
        // content grows downwards and its first row stays at the top of the view.
        content->Get<RectTransform>()->SetPivot({0.5f, 1.f});
        auto& column = content->Add<VerticalLayoutGroup>();
        column.spacing = 10;
        column.controlChildWidth = true;
        column.forceExpandWidth = true;
        // Replaces the starting height of 10. The rows need 24 * 120 + 23 * 10 = 3110 against a
        // view 700 high, so most of the list lies outside the mask.
        content->Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
        view->Add<ScrollRect>().content = content->Get<RectTransform>();
        for (int i = 0; i < 24; ++i) {
            Handle<Object> r = Picture("row", content, Vec2(0.5f), {}, {800, 120});
            r->Get<Image>()->type = ImageType::Sliced;
            Picture("icon", r, {0.f, 0.5f}, {70, 0}, {100, 100});
            Text(r, "Salmon roll");
        }
        // Bottom buttons.
        for (int i = 0; i < 3; ++i) {
            // Centres at -340, 0 and 340 with a width of 300 leave gaps of 40 between the buttons.
            Handle<Object> b = Picture("button", canvas, {0.5f, 0.f}, {-340.f + 340.f * i, 160}, {300, 160});
            b->Add<Button>();
            Text(b, "Cook!");
        }
        // Ticks before anything is timed, so the components' first frames stay out of the
        // measurements.
        world.Tick();
        world.Tick();
    }
};

void BM_HudUnchanged(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) {
        hud.ui.Layout();
        benchmark::DoNotOptimize(hud.ui.BuildDrawList().commands.size());
    }
    state.counters["elements"] = hud.elements;
    // Reads the list the loop built last instead of building another.
    state.counters["commands"] = double(hud.ui.LastDrawList().commands.size());
}
BENCHMARK(BM_HudUnchanged);

// The same HUD without the draw list; set against BM_HudUnchanged it shows the share of listing.
void BM_HudLayoutOnlyUnchanged(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) hud.ui.Layout();
}
BENCHMARK(BM_HudLayoutOnlyUnchanged);

void BM_HudOneLabelChanged(benchmark::State& state) {
    Hud hud;
    int n = 0;
    for (auto _ : state) {
        // The HUD starts with "1,250" and the first iteration writes "12,500", so every iteration
        // is a real change. The two differ by one byte, so the measured width changes as well.
        hud.coins->text = (n++ & 1) ? "1,250" : "12,500";
        hud.ui.Layout();
        benchmark::DoNotOptimize(hud.ui.BuildDrawList().commands.size());
    }
}
BENCHMARK(BM_HudOneLabelChanged);

void BM_HudWorldFrame(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) hud.world.Tick();
}
BENCHMARK(BM_HudWorldFrame);

// Nothing moves inside the loop, so every query meets the same tree at the same point.
void BM_HudHitTest(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) benchmark::DoNotOptimize(hud.ui.Events().HitAt({540, 700}));
}
BENCHMARK(BM_HudHitTest);

}  // namespace

BENCHMARK_MAIN();

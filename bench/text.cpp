// Costs of text: a glyph's first use (rasterise, distance field, atlas) and relayouts of labels and paragraphs.

#include "platform/text/distance_field.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace hearth;

namespace {

// Built once, on the first call, and never deleted, so the caches of all the benchmarks share one
// set and nothing tears it down at exit.
FontSet& Fonts() {
    static FontSet* fonts = [] {
        auto* set = new FontSet;
        set->Add("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        set->Add("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", {.embolden = 0.03f});
        set->Add("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", {.scale = 0.85f});
        return set;
    }();
    return *fonts;
}

// First use of characters from a range, each a glyph never seen by its cache.
void FirstUse(benchmark::State& state, char32_t first, char32_t count) {
    auto atlas = std::make_unique<GlyphAtlas>(2048);
    auto glyphs = std::make_unique<GlyphCache>(Fonts(), *atlas);
    char32_t next = 0;
    for (auto _ : state) {
        // The range is used up, so the timer stops while a fresh atlas and cache replace the old
        // ones; a second pass over the same cache would measure lookups instead of first uses.
        // With a count of 58, iteration 59 starts again at the first character.
        if (next == count) {
            state.PauseTiming();
            // The cache was built on the old atlas, so it goes first; otherwise it would outlive
            // that atlas.
            glyphs.reset();
            atlas = std::make_unique<GlyphAtlas>(2048);
            glyphs = std::make_unique<GlyphCache>(Fonts(), *atlas);
            next = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(glyphs->Get(first + next++));
    }
}

// The field alone, for a Chinese-sized glyph at the atlas's 48 px em.
void BM_DistanceField48(benchmark::State& state) {
    const int size = 48, spread = 8;
    std::vector<std::uint8_t> coverage(size * size);
    // Crossed strokes: 5 rows in every 12 and 4 columns in every 14 are full, the rest empty. Row
    // 3, column 10 gives 255 because 3 < 5; row 7, column 10 gives 0.
    for (int i = 0; i < size * size; ++i) coverage[i] = (i / size) % 12 < 5 || (i % size) % 14 < 4 ? 255 : 0;
    // The field has the spread as a margin on each side: 48 + 2 * 8 = 64, so 64 by 64 bytes.
    std::vector<std::uint8_t> field((size + 2 * spread) * (size + 2 * spread));
    for (auto _ : state) {
        BuildDistanceField(coverage.data(), size, size, size, spread, field.data());
        benchmark::DoNotOptimize(field.data());
    }
}
BENCHMARK(BM_DistanceField48);

// 58 code points from 'A' (65) end at 'z' (122), the six signs between 'Z' and 'a' included.
void BM_FirstUseLatin(benchmark::State& state) { FirstUse(state, 'A', 58); }
void BM_FirstUseChinese(benchmark::State& state) { FirstUse(state, 0x4E00, 3000); }
void BM_FirstUseEmoji(benchmark::State& state) { FirstUse(state, 0x1F345, 40); }
BENCHMARK(BM_FirstUseLatin);
BENCHMARK(BM_FirstUseChinese);
BENCHMARK(BM_FirstUseEmoji);

// Times repeated layouts into one TextLayout that has already been filled once, so the loop leaves
// out the glyphs' first use.
void Relayout(benchmark::State& state, const char* text, const TextStyle& style) {
    GlyphAtlas atlas(1024);
    GlyphCache glyphs(Fonts(), atlas);
    TextLayouter layouter(glyphs);
    TextLayout layout;
    layouter.Layout(text, style, layout);  // Warms the glyphs.
    for (auto _ : state) {
        layouter.Layout(text, style, layout);
        benchmark::DoNotOptimize(layout.quads.data());
    }
}

void BM_RelayoutLabel(benchmark::State& state) {
    Relayout(state, "Level 7", {.size = 64, .box = {400, 100}, .align = HorizontalAlign::Centre});
}
void BM_RelayoutChineseLabel(benchmark::State& state) {
    Relayout(state, "开始烹饪", {.size = 64, .box = {400, 100}, .align = HorizontalAlign::Centre});
}
void BM_RelayoutParagraph(benchmark::State& state) {
    Relayout(state,
             "Roll the rice tight, slice it in eight and serve it before the customer loses patience. "
             "卷紧米饭，切成八块，在客人失去耐心之前端上桌。 Perfect rolls earn a tip, and a full combo doubles it!",
             {.size = 44, .box = {900, 600}});
}
// This style also sets minSize, 20 against a size of 96; the other relayouts leave it at its
// default.
void BM_RelayoutBestFit(benchmark::State& state) {
    Relayout(state, "Tap and hold to roll the rice, then let go when the bar is green",
             {.size = 96, .box = {500, 260}, .minSize = 20});
}
BENCHMARK(BM_RelayoutLabel);
BENCHMARK(BM_RelayoutChineseLabel);
BENCHMARK(BM_RelayoutParagraph);
BENCHMARK(BM_RelayoutBestFit);

}  // namespace

BENCHMARK_MAIN();

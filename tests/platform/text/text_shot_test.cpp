// Draws real strings through the field, outline and shadow as the renderer will, and checks the pixels. With
// KEL_TEXT_SHOTS=<folder> set, also saves the pictures there to be looked at.

#include "text_canvas.h"
#include "text_fixture.h"

#include "platform/math/math.h"

#include <cstdlib>
#include <filesystem>

using namespace hearth;
using namespace hearth::test;

namespace {

const Color kInk = Hex("#4A2E35");
const Color kWhite{1, 1, 1, 1};
const Color kGo = Hex("#6CC84A");
// White Quicksand with an ink outline and a soft drop, as labels over the scene wear them.
const TextEffect kLabel{.outlineColor = kInk,
                        .outlineWidth = 0.09f,
                        .shadowColor = {0.29f, 0.18f, 0.21f, 0.6f},
                        .shadowOffset = {0, -0.05f},
                        .shadowSoftness = 0.03f};

void Save(const Canvas& canvas, const std::string& name) {
    const char* folder = std::getenv("KEL_TEXT_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(SavePng(canvas, std::string(folder) + "/" + name));
}

float Distance(Color a, Color b) { return glm::length(Vec3(a) - Vec3(b)); }

}  // namespace

TEST_F(TextTest, OutlinedLabelIsWhiteInsideInkAroundAndBackgroundAway) {
    struct Case {
        const char* text;
        float size;   // UI units.
        float scale;  // Canvas pixels per UI unit: 0.5 is the default 540 x 960 window, 1 the full 1080 x 1920.
        const char* file;
    };
    for (const Case& c : {Case{"Cook!", 120, 1, "cook-120.png"}, Case{"Cook!", 40, 1, "cook-40.png"},
                          Case{"Cook!", 80, 0.5f, "cook-80-half.png"}, Case{"开始烹饪", 120, 1, "kaishi-120.png"},
                          Case{"开始烹饪", 40, 1, "kaishi-40.png"}, Case{"开始烹饪", 80, 0.5f, "kaishi-80-half.png"},
                          Case{"Level 7  1,250  +300 🍣", 64, 1, "labels-64.png"},
                          Case{"开始烹饪 Level 7 完美", 40, 0.5f, "smallest-40-half.png"},
                          Case{"Perfect! 完美！", 200, 1, "perfect-200.png"}, Case{"Pe完", 500, 1, "pe-500.png"}}) {
        SCOPED_TRACE(c.file);
        const float width = layouter.Layout(c.text, {.size = c.size}).bounds.width + c.size;
        const TextStyle style{.size = c.size,
                              .box = {width, c.size * 1.6f},
                              .align = HorizontalAlign::Centre,
                              .verticalAlign = VerticalAlign::Middle,
                              .color = kWhite};
        const TextLayout layout = layouter.Layout(c.text, style);
        ASSERT_EQ(layout.LineCount(), 1);
        Canvas canvas(int(style.box.x * c.scale), int(style.box.y * c.scale), kGo);
        DrawText(canvas, layout, atlas, glyphs.Settings(), kLabel, {0, 0}, c.scale);
        Save(canvas, c.file);

        // Walk the middle of the first glyph's x-height band from the left: background, then ink, then white.
        const float y = (layout.lines[0].baseline + 0.25f * c.size) * c.scale;
        int phase = 0;
        for (float x = (layout.bounds.x - 0.3f * c.size) * c.scale; x < (layout.bounds.x + 0.5f * c.size) * c.scale;
             x += 0.5f) {
            const Color pixel = canvas.Under({x, y});
            if (phase == 0 && Distance(pixel, kGo) < 0.05f) phase = 1;
            if (phase == 1 && Distance(pixel, kInk) < 0.1f) phase = 2;
            if (phase == 2 && Distance(pixel, kWhite) < 0.1f) phase = 3;
        }
        EXPECT_EQ(phase, 3) << "background, ink outline, white fill";
        EXPECT_LT(Distance(canvas.Under({1, 1}), kGo), 1e-3f) << "the corner stays untouched";
    }
}

TEST_F(TextTest, ShadowFallsBelowTheGlyphNotAbove) {
    const TextLayout layout =
        layouter.Layout("I", {.size = 100, .box = {100, 200}, .verticalAlign = VerticalAlign::Middle});
    const TextEffect shadowOnly{.shadowColor = {0, 0, 0, 1}, .shadowOffset = {0, -0.08f}, .shadowSoftness = 0.01f};
    Canvas canvas(100, 200, kWhite);
    DrawText(canvas, layout, atlas, glyphs.Settings(), shadowOnly, {0, 0}, 1);
    const TextLine& line = layout.lines[0];
    const float stemX = layout.quads[0].min.x + 0.5f * (layout.quads[0].max.x - layout.quads[0].min.x);
    const float capTop = line.baseline + 0.7f * 100;
    EXPECT_LT(canvas.Under({stemX, line.baseline - 4}).r, 0.2f) << "shadow just under the foot";
    EXPECT_GT(canvas.Under({stemX, capTop + 4}).r, 0.9f) << "nothing just over the top";
}

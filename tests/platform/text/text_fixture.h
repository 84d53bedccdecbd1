#pragma once
// The game's three fonts, loaded once per test program; the log recorder is the shared one of tests/support.

#include "support/log_recorder.h"

#include "platform/base/log.h"
#include "platform/text/font_set.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hearth::test {

inline constexpr const char* kQuicksand = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
inline constexpr const char* kMicroHei = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr const char* kColourEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

/// Weight and size that match the fallbacks to Quicksand Bold.
inline constexpr FontOptions kMicroHeiOptions{.embolden = 0.03f};
inline constexpr FontOptions kColourEmojiOptions{.scale = 0.85f};

/// Quicksand, then WenQuanYi, then the colour emoji.
inline FontSet& GameFonts() {
    static FontSet* fonts = [] {
        auto* set = new FontSet;
        set->Add(kQuicksand);
        set->Add(kMicroHei, kMicroHeiOptions);
        set->Add(kColourEmoji, kColourEmojiOptions);
        return set;
    }();
    return *fonts;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(GameFonts().FontCount(), 3) << "the game's fonts are not installed"; }

    GlyphAtlas atlas{1024};
    GlyphCache glyphs{GameFonts(), atlas};
    TextLayouter layouter{glyphs};
};

}  // namespace hearth::test

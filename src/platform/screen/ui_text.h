#pragma once
// The UI's text: the game's fonts, the glyph atlas, and layout for labels and input fields.

#include "platform/text/font_set.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/text_layout.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/text_layout.h"

#include <memory>
#include <string>

namespace hearth {

class UiText : public ui::TextLayoutService {
public:
    /// Loads the game's fonts; a missing font file is logged and the others serve.
    UiText();
    ~UiText() override;

    ui::TextMetrics Measure(std::string_view utf8, const ui::TextBox& box) override;
    void Carets(std::string_view utf8, const ui::TextBox& box, std::vector<Vec2>& out) override;
    /// Lays out a label's text for drawing, filled with `color`.
    const TextLayout& Layout(const ui::TextDraw& draw, Color color);

    /// Whether one of the game's fonts draws the character (else it shows as a missing-glyph box).
    bool HasGlyph(char32_t codePoint) const { return fonts_.Find(codePoint).has_value(); }

    GlyphAtlas& Atlas() { return atlas_; }
    GlyphCache& Glyphs() { return *cache_; }
    const LineMetrics& Lines() const { return cache_->Lines(); }

private:
    TextStyle StyleFor(const ui::TextBox& box) const;

    FontSet fonts_;
    GlyphAtlas atlas_;
    std::unique_ptr<GlyphCache> cache_;
    std::unique_ptr<TextLayouter> layouter_;
    TextLayout scratch_;
};

}  // namespace hearth

#pragma once
// Pages of glyph pixels for the renderer to upload: single-channel distance fields, and RGBA pages for colour glyphs.
// Pages have a fixed size so that a placed glyph's uvs never change; the set of pages grows when one fills up.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace hearth {

enum class AtlasFormat : std::uint8_t {
    Field,   ///< One byte per pixel: a signed distance field.
    Colour,  ///< Four bytes per pixel: RGBA, premultiplied by alpha.
};

/// A rectangle of pixels; y counts rows from the first row in memory.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    /// The smallest rectangle holding both; an empty one adds nothing.
    PixelRect Union(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// One texture's worth of pixels. Row 0 is the first in memory and sits at v = 0: upload rows in order.
class AtlasPage {
public:
    AtlasPage(AtlasFormat format, int size);

    AtlasFormat Format() const { return format_; }
    int Size() const { return size_; }  ///< Width and height in pixels.
    int Channels() const { return format_ == AtlasFormat::Field ? 1 : 4; }
    const std::uint8_t* Pixels() const { return pixels_.data(); }

    /// The part written since the last ClearDirty; empty when there is nothing to upload.
    PixelRect Dirty() const { return dirty_; }
    bool IsDirty() const { return !dirty_.Empty(); }
    void ClearDirty() { dirty_ = {}; }

    /// Copies rows of Channels() bytes per pixel into the page and marks them dirty. The rectangle must lie inside.
    void Write(const PixelRect& where, const std::uint8_t* source, int sourcePitch);

private:
    AtlasFormat format_;
    int size_;
    std::vector<std::uint8_t> pixels_;
    PixelRect dirty_;
};

/// Where a rectangle was placed.
struct AtlasSlot {
    int page = -1;
    PixelRect rect;
};

/// Shelf packer over pages of one size. New pages start clear (zero: far outside for fields, transparent for colour).
class GlyphAtlas {
public:
    /// Pages are pageSize pixels square; a page holds glyphs of one format.
    explicit GlyphAtlas(int pageSize = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Reserves width x height pixels (plus a gap against sampling bleed) on a page of that format, opening a page
    /// when none has room. Empty when the rectangle is larger than a page.
    std::optional<AtlasSlot> Place(AtlasFormat format, int width, int height);

    int PageSize() const { return pageSize_; }
    int PageCount() const { return int(pages_.size()); }
    AtlasPage& Page(int index) { return pages_[index]->page; }
    const AtlasPage& Page(int index) const { return pages_[index]->page; }

private:
    struct Shelf {
        int y, height, usedWidth;
    };
    struct Sheet {
        Sheet(AtlasFormat format, int size) : page(format, size) {}
        AtlasPage page;
        std::vector<Shelf> shelves;
        int usedHeight = 0;
    };
    std::optional<PixelRect> PlaceOn(Sheet& sheet, int width, int height);

    int pageSize_;
    std::vector<std::unique_ptr<Sheet>> pages_;
};

}  // namespace hearth

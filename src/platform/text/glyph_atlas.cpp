#include "platform/text/glyph_atlas.h"

#include "platform/base/log.h"

#include <algorithm>
#include <cstring>

namespace hearth {
namespace {
// Empty pixels between neighbours, so that bilinear sampling at a glyph's border never reads the next glyph.
constexpr int kGap = 1;
}  // namespace

PixelRect PixelRect::Union(const PixelRect& other) const {
    if (other.Empty()) return *this;
    if (Empty()) return other;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int bottom = std::max(y + height, other.y + other.height);
    return {left, top, right - left, bottom - top};
}

AtlasPage::AtlasPage(AtlasFormat format, int size)
    : format_(format), size_(size), pixels_(std::size_t(size) * size * (format == AtlasFormat::Field ? 1 : 4), 0) {
    // A fresh page is uploaded whole once, so the renderer can allocate the texture from the first dirty region.
    dirty_ = {0, 0, size, size};
}

void AtlasPage::Write(const PixelRect& where, const std::uint8_t* source, int sourcePitch) {
    const int rowBytes = where.width * Channels();
    for (int row = 0; row < where.height; ++row) {
        std::uint8_t* target = pixels_.data() + (std::size_t(where.y + row) * size_ + where.x) * Channels();
        std::memcpy(target, source + std::size_t(row) * sourcePitch, rowBytes);
    }
    dirty_ = dirty_.Union(where);
}

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize) {}
GlyphAtlas::~GlyphAtlas() = default;

std::optional<PixelRect> GlyphAtlas::PlaceOn(Sheet& sheet, int width, int height) {
    const int paddedWidth = width + kGap;
    const int paddedHeight = height + kGap;
    // Best fitting shelf that is not much taller than the glyph, so Latin and CJK rows do not waste each other's space.
    Shelf* best = nullptr;
    for (Shelf& shelf : sheet.shelves) {
        if (shelf.height < paddedHeight || shelf.height > paddedHeight + paddedHeight / 4) continue;
        if (shelf.usedWidth + paddedWidth > pageSize_) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    if (!best) {
        if (sheet.usedHeight + paddedHeight > pageSize_ || paddedWidth > pageSize_) return std::nullopt;
        sheet.shelves.push_back({sheet.usedHeight, paddedHeight, 0});
        sheet.usedHeight += paddedHeight;
        best = &sheet.shelves.back();
    }
    PixelRect rect{best->usedWidth, best->y, width, height};
    best->usedWidth += paddedWidth;
    return rect;
}

std::optional<AtlasSlot> GlyphAtlas::Place(AtlasFormat format, int width, int height) {
    if (width + kGap > pageSize_ || height + kGap > pageSize_ || width <= 0 || height <= 0) return std::nullopt;
    for (int i = 0; i < PageCount(); ++i) {
        if (pages_[i]->page.Format() != format) continue;
        if (auto rect = PlaceOn(*pages_[i], width, height)) return AtlasSlot{i, *rect};
    }
    pages_.push_back(std::make_unique<Sheet>(format, pageSize_));
    log::Debug("text: atlas opened page {} ({}, {} px)", PageCount() - 1,
               format == AtlasFormat::Field ? "field" : "colour", pageSize_);
    auto rect = PlaceOn(*pages_.back(), width, height);
    return AtlasSlot{PageCount() - 1, *rect};
}

}  // namespace hearth

#pragma once
// Signed distance fields from antialiased coverage: the atlas stores these so that one rasterisation serves every
// size and every outline width up to the spread.

#include <cstdint>

namespace hearth {

/// Writes the field of a coverage bitmap (0 outside, 255 inside, grey on antialiased edges) into out, which holds
/// (width + 2 * spread) x (height + 2 * spread) bytes, rows top to bottom, the glyph centred in it. Each byte is
/// 255 * (0.5 + distance / (2 * spread)), clamped, with the distance in pixels to the edge, positive inside: the edge
/// reads 127.5 and spread pixels outside reads 0. coverage may be null when width or height is 0.
void BuildDistanceField(const std::uint8_t* coverage, int width, int height, int pitch, int spread, std::uint8_t* out);

}  // namespace hearth

#pragma once
// Pixels on the CPU: RGBA8, top row first. Read from and written to PNG.

#include "platform/math/types.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hearth {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< width * height * 4 bytes.

    bool Empty() const { return width <= 0 || height <= 0; }
    /// Channels 0..1; (x, y) from the top left.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
};

/// Empty with a reason in `error` when the file is missing or not an image.
Image LoadImageFile(const std::string& path, std::string* error = nullptr);
Image LoadImageBytes(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
bool SavePng(const Image& image, const std::string& path);

}  // namespace hearth

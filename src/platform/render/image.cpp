/*
 * Turns image files or encoded bytes into tightly packed RGBA8 pixels through stb_image, and
 * writes them back as PNG. Both loaders ask stb for four channels and pass its buffer to Adopt,
 * which copies the pixels and frees the buffer.
 */
#include "platform/render/image.h"

#include "platform/base/log.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace hearth {

// The coordinates must lie inside the image. In an image 4 wide, pixel (1, 2) starts at byte (2 *
// 4 + 1) * 4 = 36.
Color Image::At(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return Color(p[0], p[1], p[2], p[3]) / 255.f;
}

void Image::Set(int x, int y, Color color) {
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    // The cast truncates, so the added half rounds to nearest: 0.5 becomes 128, not 127.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(std::clamp(color[i], 0.f, 1.f) * 255.f + 0.5f);
}

namespace {

Image Adopt(unsigned char* pixels, int width, int height, std::string* error) {
    Image image;
    if (!pixels) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable image";
        return image;
    }
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return image;
}

}  // namespace

Image LoadImageFile(const std::string& path, std::string* error) {
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    // The reason is collected locally, so the path can be put in front and a null `error` still
    // works.
    std::string reason;
    Image image = Adopt(pixels, w, h, &reason);
    if (image.Empty() && error) *error = path + ": " + reason;
    return image;
}

Image LoadImageBytes(std::span<const std::uint8_t> bytes, std::string* error) {
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    return Adopt(pixels, w, h, error);
}

bool SavePng(const Image& image, const std::string& path) {
    if (image.Empty()) return false;
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        log::Error("cannot write {}", path);
        return false;
    }
    return true;
}

}  // namespace hearth

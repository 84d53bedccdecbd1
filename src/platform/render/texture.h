#pragma once
// Textures on the GPU, and render textures (colour + depth) whose colour is an ordinary texture.
// Colours are stored as written; lit shaders square them when they sample. Texture coordinates have v = 0 at the
// image's bottom row, as render textures are drawn.

#include "platform/base/enum_names.h"
#include "platform/math/types.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace hearth {

struct Image;

enum class TextureWrap : std::uint8_t { Repeat, Clamp, Mirror };
enum class TextureFilter : std::uint8_t { Nearest, Linear, Trilinear };
enum class TextureFormat : std::uint8_t { Rgba8, R8 };

struct TextureSettings {
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Trilinear;
    bool mipmaps = true;
    /// Rows in memory go up from v = 0, as atlases address them, instead of the first row being the image's top.
    /// Fixed when the texture is made.
    bool firstRowAtV0 = false;
};

class Texture {
public:
    /// Null with a reason in `error` when the file cannot be read.
    static std::shared_ptr<Texture> FromFile(const std::string& path, const TextureSettings& settings = {},
                                             std::string* error = nullptr);
    static std::shared_ptr<Texture> FromPngBytes(std::span<const std::uint8_t> bytes,
                                                 const TextureSettings& settings = {}, std::string* error = nullptr);
    static std::shared_ptr<Texture> FromImage(const Image& image, const TextureSettings& settings = {});
    /// Rows top first; one byte per pixel for R8 (text distance fields), four for Rgba8.
    static std::shared_ptr<Texture> FromPixels(int width, int height, TextureFormat format,
                                               std::span<const std::uint8_t> pixels,
                                               const TextureSettings& settings = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces a rectangle of pixels (same format), e.g. a glyph added to an atlas. (x, y) is the rectangle's first
    /// column and row in memory order; `pixels` starts at its first pixel, `rowLength` pixels a row apart when not
    /// packed tightly, as when uploading part of a larger page in place.
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels, int rowLength = 0);
    void SetSettings(const TextureSettings& settings);

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFormat Format() const { return format_; }
    const TextureSettings& Settings() const { return settings_; }
    /// The GL texture name, for the renderer.
    std::uint32_t Id() const { return id_; }

private:
    friend class RenderTexture;
    Texture() = default;
    void Apply();
    std::uint32_t id_ = 0;
    int width_ = 0, height_ = 0;
    TextureFormat format_ = TextureFormat::Rgba8;
    TextureSettings settings_;
    bool hasMips_ = false;
};

class RenderTexture {
public:
    /// Colour plus a depth buffer; the colour is clamped and linearly filtered without mipmaps.
    static std::shared_ptr<RenderTexture> Create(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return color_->Width(); }
    int Height() const { return color_->Height(); }
    /// Usable by any material.
    const std::shared_ptr<Texture>& Color() const { return color_; }
    std::uint32_t Framebuffer() const { return framebuffer_; }
    /// Reads the drawn pixels back, top row first.
    Image ReadPixels() const;

private:
    RenderTexture() = default;
    std::shared_ptr<Texture> color_;
    std::uint32_t framebuffer_ = 0, depth_ = 0;
};

}  // namespace hearth

HEARTH_ENUM_NAMES(hearth::TextureWrap, Repeat, Clamp, Mirror);

HEARTH_ENUM_NAMES(hearth::TextureFilter, Nearest, Linear, Trilinear);

/*
 * Uploads pixel arrays as GL textures, and pairs such a texture with a depth buffer to make a
 * render target that can be read back. The file, PNG and image loaders all end in FromPixels,
 * which reorders rows, allocates storage and calls Apply for filtering, wrapping and mipmaps.
 * Update and SetSettings go through Apply again, and hasMips_ tells it whether the mipmap chain
 * still matches the base level. These calls bind textures and framebuffers without restoring the
 * earlier bindings, so a GL context must be current and callers must not count on their own
 * bindings surviving.
 */
#include "platform/render/texture.h"

#include "platform/base/log.h"
#include "platform/render/image.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

namespace hearth {

namespace {

GLenum WrapMode(TextureWrap wrap) {
    switch (wrap) {
        case TextureWrap::Clamp:
            return GL_CLAMP_TO_EDGE;
        case TextureWrap::Mirror:
            return GL_MIRRORED_REPEAT;
        default:
            return GL_REPEAT;
    }
}

// Images come top row first; GL rows go up from v = 0, so flipping puts v = 0 at the bottom, as in render textures.
// Packs rows `rowLength` pixels apart into `width`, bottom row first when flipping.
std::vector<std::uint8_t> Repack(std::span<const std::uint8_t> pixels, int width, int height, int bytesPerPixel,
                                 int rowLength, bool flip) {
    std::size_t stride = static_cast<std::size_t>(width) * bytesPerPixel;
    // `stride` is the bytes kept per row and `pitch` the bytes between source rows. With width 2,
    // rowLength 8 and 4 bytes per pixel they are 8 and 32; flipping 3 rows sends source row 0 to
    // byte 16 of the output. Nothing checks `pixels`, which must reach the end of the last row.
    std::size_t pitch = static_cast<std::size_t>(rowLength > 0 ? rowLength : width) * bytesPerPixel;
    std::vector<std::uint8_t> out(stride * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.data() + y * pitch, stride, out.data() + (flip ? height - 1 - y : y) * stride);
    return out;
}

std::vector<std::uint8_t> FlipRows(std::span<const std::uint8_t> pixels, int width, int height, int bytesPerPixel) {
    return Repack(pixels, width, height, bytesPerPixel, 0, true);
}

}  // namespace

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, const TextureSettings& settings,
                                           std::string* error) {
    Image image = LoadImageFile(path, error);
    // An empty image is the sign of failure; `error` is left to the loader, and nothing is added
    // to it here.
    return image.Empty() ? nullptr : FromImage(image, settings);
}

std::shared_ptr<Texture> Texture::FromPngBytes(std::span<const std::uint8_t> bytes, const TextureSettings& settings,
                                               std::string* error) {
    Image image = LoadImageBytes(bytes, error);
    return image.Empty() ? nullptr : FromImage(image, settings);
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image, const TextureSettings& settings) {
    return FromPixels(image.width, image.height, TextureFormat::Rgba8, image.rgba, settings);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, TextureFormat format,
                                             std::span<const std::uint8_t> pixels, const TextureSettings& settings) {
    // The constructor is private, so std::make_shared cannot be used.
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = width;
    t->height_ = height;
    t->format_ = format;
    t->settings_ = settings;
    int bpp = format == TextureFormat::R8 ? 1 : 4;
    std::vector<std::uint8_t> flipped;
    // Empty `pixels` leaves `flipped` empty, and the null pointer then makes GL allocate storage
    // with undefined contents. RenderTexture::Create relies on this.
    if (!pixels.empty()) flipped = Repack(pixels, width, height, bpp, 0, !settings.firstRowAtV0);
    glGenTextures(1, &t->id_);
    glBindTexture(GL_TEXTURE_2D, t->id_);
    // Rows are packed tightly. Under GL's default alignment of 4, an R8 row of 5 pixels would be
    // read as 8 bytes and the image would skew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == TextureFormat::R8)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     flipped.empty() ? nullptr : flipped.data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     flipped.empty() ? nullptr : flipped.data());
    // Has to follow the upload, since mipmaps are generated from the base level of the bound
    // texture.
    t->Apply();
    return t;
}

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels, int rowLength) {
    int bpp = format_ == TextureFormat::R8 ? 1 : 4;
    bool flip = !settings_.firstRowAtV0;
    auto flipped = Repack(pixels, width, height, bpp, rowLength, flip);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL wants the rectangle's lowest row. In a flipped texture 256 high, y = 10 and height = 20
    // start at 226, so the first source row lands on 245, which is 256 - 1 - 10.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, flip ? height_ - y - height : y, width, height,
                    format_ == TextureFormat::R8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // The smaller levels still show the old pixels. Clearing the flag makes Apply rebuild the
    // whole chain, so many small updates to a mipmapped texture are costly; without mipmaps it
    // stays clear until settings ask for them.
    hasMips_ = false;
    Apply();
}

void Texture::SetSettings(const TextureSettings& settings) {
    settings_ = settings;
    glBindTexture(GL_TEXTURE_2D, id_);
    Apply();
}

// Expects the texture bound.
void Texture::Apply() {
    // Nearest never samples mipmaps, so none are built for it even when the setting is on.
    bool mips = settings_.mipmaps && settings_.filter != TextureFilter::Nearest;
    if (mips && !hasMips_) {
        glGenerateMipmap(GL_TEXTURE_2D);
        hasMips_ = true;
    }
    // Without a mipmap chain Trilinear falls back to plain linear, because a mipmap filter on a
    // texture lacking its levels makes it incomplete. Magnification has no mipmap variants.
    GLenum minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    if (settings_.filter == TextureFilter::Nearest)
        minFilter = magFilter = GL_NEAREST;
    else if (mips)
        minFilter = settings_.filter == TextureFilter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(WrapMode(settings_.wrap)));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(WrapMode(settings_.wrap)));
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    std::shared_ptr<RenderTexture> rt(new RenderTexture());
    rt->color_ = Texture::FromPixels(width, height, TextureFormat::Rgba8, {},
                                     {TextureWrap::Clamp, TextureFilter::Linear, false});
    glGenRenderbuffers(1, &rt->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, rt->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &rt->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, rt->framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, rt->color_->Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rt->depth_);
    // An incomplete framebuffer is only logged; the object is still returned, so a non-null result
    // does not prove that it can be drawn to.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::Error("render texture {}x{} is incomplete", width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return rt;
}

// The colour texture is not deleted here: it is shared, and lives on while a material or other
// holder keeps it.
RenderTexture::~RenderTexture() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

Image RenderTexture::ReadPixels() const {
    Image image;
    image.width = Width();
    image.height = Height();
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(image.width) * image.height * 4);
    // Only the read binding changes, so the draw target survives; the read binding ends at the
    // default framebuffer. glReadPixels waits for pending drawing to finish.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    image.rgba = FlipRows(raw, image.width, image.height, 4);
    return image;
}

}  // namespace hearth

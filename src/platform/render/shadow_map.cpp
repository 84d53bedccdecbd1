/*
 * Chooses which slice of the world the sun's depth map covers and manages the texture that depth
 * is drawn into. The fit works in a light space that is rotated but not moved, intersects the
 * camera's frustum with the receivers there, and returns one matrix for drawing casters and
 * another for lookups. ShadowMap shares no state with the fit; Begin leaves its framebuffer bound
 * and cleared, ready for casters drawn with that first matrix.
 */
#include "platform/render/shadow_map.h"

#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace hearth {

std::optional<ShadowFit> FitShadowMap(const Camera& camera, float aspect, const Lighting& l, const Box& receivers,
                                      std::span<const Box> casters) {
    // A sun almost straight overhead would make the view direction parallel to kUp and leave the
    // roll undefined, so kForward takes over as the up hint.
    Quat lightRotation = LookRotation(-l.toSun, std::abs(l.toSun.y) > 0.99f ? kForward : kUp);
    Mat4 lightView = ComposeInverse(Vec3(0.f), lightRotation, Vec3(1.f));

    float reach = std::min(camera.farClip, camera.nearClip + l.shadowDistance);
    auto corners = FrustumCorners(camera, aspect, camera.nearClip, reach);
    Box view{Vec3(lightView * Vec4(corners[0], 1.f)), Vec3(0.f)};
    for (Vec3 corner : corners) view.Encapsulate(Vec3(lightView * Vec4(corner, 1.f)));
    Box seen = receivers.Transformed(lightView);
    Vec3 lo = glm::max(view.Min(), seen.Min()), hi = glm::min(view.Max(), seen.Max());
    if (lo.x >= hi.x || lo.y >= hi.y) return std::nullopt;
    // Casters nearer the sun than the fitted box still throw shadows into it.
    for (const Box& caster : casters) lo.z = std::min(lo.z, caster.Transformed(lightView).Min().z);

    // Square texels. The size moves in steps of about 9 % and the centre by whole texels, so that a gliding camera
    // neither makes the edges crawl nor changes the texel size but now and then.
    float size = static_cast<float>(l.shadowMapSize);
    // Rounds the longer side up to a power of 2^(1/8): 10 units gives log2 3.32, times 8 is 26.6,
    // up to 27, so 2^3.375 or about 10.37. The 1e-3 floor keeps a sliver of overlap from giving a
    // vanishing extent.
    float extent = std::exp2(std::ceil(std::log2(std::max({hi.x - lo.x, hi.y - lo.y, 1e-3f})) * 8.f) / 8.f);
    float texel = extent / size;
    Vec2 center = glm::floor((Vec2(lo) + Vec2(hi)) * 0.5f / texel) * texel;
    // Flooring can shift the centre down by almost a texel, so a texel of margin on each side
    // keeps the far edge covered.
    float half = extent * 0.5f + texel;
    Mat4 projection =
        glm::orthoLH_NO(center.x - half, center.x + half, center.y - half, center.y + half, lo.z - 0.5f, hi.z + 0.5f);

    ShadowFit fit;
    fit.viewProjection = projection * lightView;
    // Read right to left: clip -1..1 is halved, then shifted to 0..1. The bias pulls the looked-up
    // depth towards the sun so that a surface does not shadow itself; clip z 0.2 with bias 0.002
    // becomes 0.598.
    fit.toMap = glm::translate(Mat4(1.f), Vec3(0.5f, 0.5f, 0.5f - l.shadowBias)) * glm::scale(Mat4(1.f), Vec3(0.5f)) *
                fit.viewProjection;
    fit.texelWorld = 2.f * half / size;
    return fit;
}

ShadowMap::~ShadowMap() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
}

void ShadowMap::Begin(int size) {
    // Storage is reallocated only when the size changes; the GL names are made once and kept.
    if (size != size_) {
        size_ = size;
        if (!texture_) {
            glGenTextures(1, &texture_);
            glGenFramebuffers(1, &framebuffer_);
        }
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        // Linear comparison: each lookup is already a filtered 2x2 test.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Lookups return the comparison instead of the depth: 1 where the reference is no farther
        // than the stored depth, meaning lit.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    // The framebuffer and viewport stay set on return, so the next pass must set its own.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace hearth

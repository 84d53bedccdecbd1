/*
 * Applies blend, cull and depth settings to GL only when they differ from the remembered ones. The
 * memory starts at -1, which matches no real setting, so the first call of each kind reaches GL.
 * Code that changes these states directly must be followed by Forget.
 */
#include "platform/render/gl_state.h"

#include <GLES3/gl3.h>

namespace hearth {

void GlState::SetBlend(BlendMode mode, bool premultiplied) {
    // Mode and premultiplied flag share one key, so changing either one reapplies the blend
    // function.
    int key = static_cast<int>(mode) * 2 + (premultiplied ? 1 : 0);
    if (blend_ == key) return;
    blend_ = key;
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    GLenum source = premultiplied ? GL_ONE : GL_SRC_ALPHA;
    // Alpha keeps accumulating coverage so that render textures come out with a usable alpha.
    if (mode == BlendMode::Additive)
        glBlendFuncSeparate(source, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlState::SetCull(CullMode mode) {
    if (cull_ == static_cast<int>(mode)) return;
    cull_ = static_cast<int>(mode);
    if (mode == CullMode::Off) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(mode == CullMode::Back ? GL_BACK : GL_FRONT);
}

void GlState::SetDepth(bool test, bool write) {
    if (depthTest_ != static_cast<int>(test)) {
        depthTest_ = test;
        if (test)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
    }
    // Test and write are remembered separately, so changing one leaves the other alone.
    if (depthWrite_ != static_cast<int>(write)) {
        depthWrite_ = write;
        glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
}

}  // namespace hearth

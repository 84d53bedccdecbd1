/*
 * Keeps one table of render textures by name, so that whoever draws into a texture and whoever
 * shows it share the same one. Get makes what is absent, Find only looks, and the registered reset
 * empties the table.
 */
#include "platform/graphics/render_targets.h"
#include "platform/base/statics.h"

#include "platform/render/texture.h"

#include <map>

namespace hearth::render_targets {

namespace {
std::map<std::string, std::shared_ptr<RenderTexture>, std::less<>>& Targets() {
    static std::map<std::string, std::shared_ptr<RenderTexture>, std::less<>> targets;
    return targets;
}
}  // namespace

std::shared_ptr<RenderTexture> Get(std::string_view name, int width, int height) {
    auto& targets = Targets();
    auto it = targets.find(name);
    // A different size replaces the entry: asking for 256x256 where 512x512 is stored makes a new
    // texture, and holders of the old one keep it until they ask again.
    if (it != targets.end() && it->second && it->second->Width() == width && it->second->Height() == height)
        return it->second;
    auto made = RenderTexture::Create(width, height);
    targets[std::string(name)] = made;
    return made;
}

std::shared_ptr<RenderTexture> Find(std::string_view name) {
    auto& targets = Targets();
    auto it = targets.find(name);
    return it == targets.end() ? nullptr : it->second;
}

// Drops only the table's share; a texture held elsewhere lives on.
void Clear() { Targets().clear(); }

}  // namespace hearth::render_targets

HEARTH_STATIC_RESET(::hearth::render_targets::Clear);

#include "platform/particles/spawn_effect.h"

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/particles/particle_effect.h"

#include <memory>

namespace hearth {

Handle<Object> SpawnEffect(std::string_view templatePath, Vec3 position, Handle<Object> parent) {
    Handle<Object> copy = Content::Current().Instantiate(templatePath, parent);
    if (!copy) return {};
    copy->SetPosition(position);
    std::vector<ParticleEffect*> effects = copy->GetAllInChildren<ParticleEffect>();
    if (effects.empty()) {
        log::Error("'{}' has no particle effect to spawn", templatePath);
        Destroy(copy);
        return {};
    }
    // The copy goes when its last effect has finished; a looping one never does, so its owner must stop it.
    auto remaining = std::make_shared<int>(static_cast<int>(effects.size()));
    for (ParticleEffect* effect : effects) {
        effect->onFinish = ParticleFinish::None;
        effect->finished.Subscribe(effect, [remaining, copy](Handle<ParticleEffect>) {
            if (--*remaining == 0 && copy) Destroy(copy);
        });
        effect->Play(false);
    }
    return copy;
}

}  // namespace hearth

/*
 * Holds the component side of a particle effect: its description in content, its playback state
 * and its particle arrays. Enabling registers it with the world's ParticleRunner, and disabling or
 * destroying it takes it out again. The public controls go through ForEachEffect, which applies a
 * per-effect step to this effect alone or to those in its children. Settings come from a shared
 * definition until something needs to change them, when the effect takes a copy.
 */
#include "platform/particles/particle_effect.h"

#include "platform/particles/particle_runner.h"
#include "platform/scene/world.h"

namespace hearth {

HEARTH_COMPONENT(ParticleEffect);
HEARTH_ASSET(ParticleEffectAsset);

void ParticleSubEffect::Describe(Fields& f) {
    f("effect", effect);
    f("when", when);
    f("count", count);
    f("inheritColor", inheritColor);
    f("inheritVelocity", inheritVelocity);
}

void ParticleEffect::Describe(Fields& f) {
    f("definition", definition_);
    if (f.GetMode() == Fields::Mode::Read && definition_) {
        // Fields beside a definition override it: the effect takes its own copy of the definition to change.
        std::vector<std::string> names;
        // The lister collects the names of the settings fields without reading values, so the
        // check below follows whatever ParticleSettings describes.
        Fields lister = Fields::Lister(names);
        settings_.Describe(lister);
        bool overrides = false;
        for (const std::string& name : names) overrides = overrides || f.Node()->Find(name) != nullptr;
        if (overrides) {
            // The copy must come before settings_.Describe below, so that the fields in the node
            // land on top of the definition's values. Dropping the definition then makes settings_
            // the one in use.
            settings_ = definition_->settings;
            definition_.reset();
        }
    }
    // Settings are read from the same node as the effect's own fields, not from a nested object.
    settings_.Describe(f);
    f("autoPlay", autoPlay);
    f("realTime", realTime);
    f("onFinish", onFinish);
    f("seed", seed);
    f("subEffects", subEffects);
}

void ParticleEffect::OnEnable() {
    World::Current().Service<ParticleRunner>().Add(*this);
    registered_ = true;
    if (autoPlay) PlaySelf();
}

void ParticleEffect::OnDisable() {
    if (registered_)
        if (auto* runner = World::Current().FindService<ParticleRunner>()) runner->Remove(*this);
    registered_ = false;
    // An effect switched off starts afresh when switched on again (pooled effects rely on this).
    running_ = emitting_ = paused_ = false;
    ClearSelf();
}

void ParticleEffect::OnDestroy() {
    // After OnDisable the flag is already false, so the effect is not removed twice.
    if (registered_)
        if (auto* runner = World::Current().FindService<ParticleRunner>()) runner->Remove(*this);
    registered_ = false;
}

template <class F>
void ParticleEffect::ForEachEffect(bool withChildren, bool includeInactive, F&& call) {
    // With an inactive owner, a call that skips inactive objects still reaches this effect itself,
    // but no children.
    if (!withChildren || (!includeInactive && !Owner().ActiveInHierarchy())) {
        call(*this);
        return;
    }
    for (ParticleEffect* effect : Owner().GetAllInChildren<ParticleEffect>(includeInactive)) call(*effect);
}

void ParticleEffect::Play(bool withChildren) {
    ForEachEffect(withChildren, false, [](ParticleEffect& e) { e.PlaySelf(); });
}
void ParticleEffect::Stop(bool withChildren, ParticleStop mode) {
    ForEachEffect(withChildren, false, [mode](ParticleEffect& e) { e.StopSelf(mode); });
}
void ParticleEffect::Pause(bool withChildren) {
    ForEachEffect(withChildren, false, [](ParticleEffect& e) {
        // An idle effect with no particles is not marked, so a pause cannot linger on something
        // that is not playing.
        if (e.running_ || e.ParticleCount() > 0) e.paused_ = true;
    });
}
void ParticleEffect::Clear(bool withChildren) {
    ForEachEffect(withChildren, false, [](ParticleEffect& e) { e.ClearSelf(); });
}
// Unlike Play, which leaves an emitting effect alone, this drops the live particles and begins
// again in any case.
void ParticleEffect::PlayFromStart(bool withChildren) {
    ForEachEffect(withChildren, false, [](ParticleEffect& e) {
        e.ClearSelf();
        e.Begin();
    });
}
void ParticleEffect::SetEmission(bool on, bool withChildren) {
    // Inactive effects are included here and in the start colour calls, so they already have the
    // value when they are switched on later.
    ForEachEffect(withChildren, true, [on](ParticleEffect& e) { e.emissionOn_ = on; });
}
void ParticleEffect::SetStartColor(Color color, bool withChildren) {
    ForEachEffect(withChildren, true, [color](ParticleEffect& e) { e.startColorOverride_ = color; });
}
void ParticleEffect::ResetStartColor(bool withChildren) {
    ForEachEffect(withChildren, true, [](ParticleEffect& e) { e.startColorOverride_.reset(); });
}

// Gives settings that may be changed for this effect alone. The first call copies the shared
// definition and lets go of it; later calls return the same copy with its changes.
ParticleSettings& ParticleEffect::OwnSettings() {
    if (definition_) {
        settings_ = definition_->settings;
        definition_.reset();
    }
    return settings_;
}

bool ParticleEffect::IsAlive(bool withChildren) const {
    // An effect that has stopped emitting stays alive until its last particle is gone.
    if (emitting_ || !positions_.empty()) return true;
    if (!withChildren || !Owner().ActiveInHierarchy()) return false;
    for (const ParticleEffect* effect : Owner().GetAllInChildren<ParticleEffect>())
        if (effect->emitting_ || effect->ParticleCount() > 0) return true;
    return false;
}

void ParticleEffect::PlaySelf() {
    if (paused_) {
        paused_ = false;
        // Paused while emitting: lifting the pause is enough to resume. If emission had already
        // ended and only particles remained, playing starts a new run instead.
        if (emitting_) return;
    }
    if (emitting_) return;
    Begin();
}

void ParticleEffect::StopSelf(ParticleStop mode) {
    emitting_ = false;
    paused_ = false;
    // In other modes the live particles are left in place and only emission ends.
    if (mode == ParticleStop::Clear) ClearSelf();
}

// The arrays run in parallel, one entry per particle, so all must be emptied together; a new
// per-particle array has to be added here too.
void ParticleEffect::ClearSelf() {
    for (auto* v : {&positions_, &velocities_}) v->clear();
    for (auto* v : {&ages_, &lifetimes_, &startSizes_, &sizes_, &rotations_, &randoms_, &startFrames_, &frames_})
        v->clear();
    for (auto* v : {&startColors_, &colors_}) v->clear();
}

void ParticleEffect::Finish() {
    // Listeners are told first, while the object is not yet disabled or destroyed by the switch
    // below.
    finished(Handle<ParticleEffect>(this));
    switch (onFinish) {
        case ParticleFinish::None:
            break;
        case ParticleFinish::Disable:
            Owner().SetActive(false);
            break;
        case ParticleFinish::Destroy:
            World::Current().Destroy(OwnerHandle());
            break;
    }
}

ParticleView ParticleEffect::View() const {
    ParticleView v;
    v.object = OwnerHandle();
    v.render = &Settings().render;
    // Only local-space particles need the owner's transform; otherwise toWorld keeps its default.
    if (Settings().space == ParticleSpace::Local) v.toWorld = Owner().LocalToWorld();
    v.positions = positions_;
    v.velocities = velocities_;
    v.sizes = sizes_;
    v.rotations = rotations_;
    v.colors = colors_;
    v.frames = frames_;
    v.ages = ages_;
    return v;
}

}  // namespace hearth

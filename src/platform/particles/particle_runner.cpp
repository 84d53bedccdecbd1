/*
 * Holds the list of registered effects and steps them from a Layout hook. Effects that report
 * their end are collected as handles and finished in a second pass, while Views and LiveParticles
 * read the same list.
 */
#include "platform/particles/particle_runner.h"

#include <algorithm>

namespace hearth {

ParticleRunner::ParticleRunner(World& world) : world_(world) {
    hook_ = world.AddHook(Stage::Layout, [this] { Step(); });
}

// The hook captures this, so it must not outlive the runner.
ParticleRunner::~ParticleRunner() { world_.RemoveHook(hook_); }

void ParticleRunner::Add(ParticleEffect& effect) {
    // A second entry would step the effect twice a frame.
    if (std::find(effects_.begin(), effects_.end(), &effect) == effects_.end()) effects_.push_back(&effect);
}

void ParticleRunner::Remove(ParticleEffect& effect) { std::erase(effects_, &effect); }

void ParticleRunner::Step() {
    float game = world_.Delta(), real = world_.RealDelta();
    finished_.clear();
    for (ParticleEffect* effect : effects_)
        if (effect->Step(effect->realTime ? real : game)) finished_.emplace_back(effect);
    // Each handle is looked up just before use, since an earlier listener may have destroyed a
    // later effect.
    for (const Handle<ParticleEffect>& effect : finished_)
        if (ParticleEffect* e = effect.Get()) world_.Guarded("a finished particle effect", e, [e] { e->Finish(); });
}

std::vector<ParticleView> ParticleRunner::Views() const {
    std::vector<ParticleView> views;
    for (const ParticleEffect* effect : effects_)
        if (effect->ParticleCount() > 0) views.push_back(effect->View());
    return views;
}

std::size_t ParticleRunner::LiveParticles() const {
    std::size_t n = 0;
    for (const ParticleEffect* effect : effects_) n += effect->ParticleCount();
    return n;
}

}  // namespace hearth

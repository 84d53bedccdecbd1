// The frame step of one effect: ageing and moving the live particles, then emitting new ones.

#include "platform/math/math.h"
#include "platform/particles/emit_shape.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <cmath>

namespace hearth {

namespace {

constexpr float kStandardGravity = 9.81f;
// Keeps divisions by the duration finite and lets every loop advance when the settings say 0.
constexpr float kMinDuration = 1e-3f;
constexpr int kMaxLoopsPerStep = 64;  // A tiny looping duration must not spin a frame.

// Over-lifetime parts each take their own spread from the particle's one random value.
float Spread(float random, float salt) {
    // The fractional part, so 0 up to 1. A random of 0.5 gives about 0.354 with salt 3 and 0.590
    // with salt 5. The same salt gives a particle the same value every step, so Spawn and Simulate
    // must share the salts for size (5) and colour (7), or newborns would jump on their second
    // frame.
    float v = random * salt + 0.618034f * salt;
    return v - std::floor(v);
}

// A smooth field of waves: cheap, deterministic, and never the same along two axes.
Vec3 Waves(Vec3 p, float phase) {
    // No component reads its own coordinate. Each is a sum of two sines, so it stays within -2 and
    // 2; Simulate halves the strength for that reason.
    return {std::sin(p.y * 1.7f + p.z * 0.9f + phase) + std::sin(p.z * 2.3f - phase * 1.3f + 1.1f),
            std::sin(p.z * 1.9f + p.x * 0.7f + phase * 1.1f + 2.3f) + std::sin(p.x * 2.1f - phase + 0.4f),
            std::sin(p.x * 1.3f + p.y * 1.1f + phase * 0.9f + 4.1f) + std::sin(p.y * 2.7f - phase * 1.2f + 3.3f)};
}

// 60 a second over 1/60 s sums to a hair under 1 in floats; without the slack every count would lag by one.
int WholeParticles(float carry) { return static_cast<int>(carry + 1e-3f); }

}  // namespace

// Live particles move before new ones are born, so newborns are not aged in the step that makes
// them. Sub-effects run last, because one that targets this effect appends to the same arrays.
bool ParticleEffect::Step(float seconds) {
    if (paused_) return false;
    float dt = seconds * std::max(0.f, Settings().speed);
    // With no time to pass nothing moves, but the finish test below still runs.
    if (dt > 0.f) {
        // Worked out afresh each step, since game code may change subEffects at any time.
        watchBirth_ = watchDeath_ = watchGround_ = false;
        for (const ParticleSubEffect& sub : subEffects) {
            watchBirth_ |= sub.when == SubEffectWhen::Birth;
            watchDeath_ |= sub.when == SubEffectWhen::Death;
            watchGround_ |= sub.when == SubEffectWhen::Ground;
        }
        if (!positions_.empty()) Simulate(dt);
        if (emitting_) EmitFor(dt);
        if (!happenings_.empty()) RunSubEffects();
    }
    // Clearing running_ makes the end reported once per play. An effect that only served EmitAt
    // was never running, so it reports none.
    if (running_ && !emitting_ && positions_.empty()) {
        running_ = false;
        return true;
    }
    return false;
}

// Resets the clock, the carries and the burst counters, but leaves live particles and elapsed_ as
// they are.
void ParticleEffect::Begin() {
    const ParticleSettings& s = Settings();
    World& world = World::Current();
    // A fixed seed leaves the world's generator untouched; otherwise two 32-bit draws make one
    // 64-bit seed.
    std::uint64_t drawn = seed != 0 ? seed : (std::uint64_t(world.Rng().NextU32()) << 32) | world.Rng().NextU32();
    random_.Seed(drawn);
    running_ = emitting_ = true;
    paused_ = false;
    time_ = rateCarry_ = distanceCarry_ = 0.f;
    burstCycles_.assign(s.emission.bursts.size(), 0);
    hasLastPosition_ = false;
    delay_ = std::max(0.f, s.startDelay.Evaluate(0.f, random_.Value()));
    if (s.prewarm && s.looping) {
        // One whole loop ahead, in steps coarse enough to stay cheap.
        delay_ = 0.f;
        constexpr float kStep = 1.f / 30.f;
        // A 5 s loop takes 150 steps. The cap of 600 covers 20 s, so a longer loop is run ahead
        // only that far.
        int steps = std::min(600, static_cast<int>(std::ceil(std::max(s.duration, kMinDuration) / kStep)));
        for (int i = 0; i < steps; ++i) {
            if (!positions_.empty()) Simulate(kStep);
            EmitFor(kStep);
        }
    }
}

void ParticleEffect::EmitFor(float dt) {
    const ParticleSettings& s = Settings();
    // Only the time left after the delay counts: with 0.01 s of delay to go and a step of 0.016 s,
    // emission gets 0.006 s.
    if (delay_ > 0.f) {
        delay_ -= dt;
        if (delay_ > 0.f) return;
        dt = -delay_;
        delay_ = 0.f;
    }
    Vec3 here = Owner().Position();
    // The first step after Begin has no earlier position, so a move between plays leaves no trail.
    // The position is stored even with emission off, so switching it on does not release the
    // distance covered meanwhile.
    Vec3 travel = hasLastPosition_ ? here - lastEmitterPosition_ : Vec3(0.f);
    lastEmitterPosition_ = here;
    hasLastPosition_ = true;
    float duration = std::max(s.duration, kMinDuration);

    if (emissionOn_) {
        float perUnit = s.emission.rateOverDistance.Evaluate(time_ / duration, random_.Value());
        if (perUnit > 0.f) {
            // Moving 0.3 units at 5 a unit adds 1.5: one particle now, 0.5 carried to the next
            // step.
            distanceCarry_ += glm::length(travel) * perUnit;
            int n = WholeParticles(distanceCarry_);
            distanceCarry_ -= static_cast<float>(n);
            Spawn(n, travel);
        }
    }
    // Splits the step where the loop wraps. With a duration of 1, time 0.95 and a step of 0.1, the
    // segments are 0.95 to 1 and 0 to 0.05, each with half the travel.
    float remaining = dt;
    for (int loops = 0; remaining > 0.f && emitting_;) {
        float from = time_, to = std::min(duration, time_ + remaining);
        if (emissionOn_) EmitLoopSegment(from, to, travel * ((to - from) / dt));
        remaining -= to - from;
        time_ = to;
        if (time_ < duration) break;
        if (!s.looping) {
            // time_ stays at the duration; the live particles go on, and Step reports the end once
            // the last has died.
            emitting_ = false;
        } else if (++loops < kMaxLoopsPerStep) {
            time_ = 0.f;
            // Bursts count their cycles per loop, so each loop starts them again.
            std::fill(burstCycles_.begin(), burstCycles_.end(), 0);
        } else {
            // At the cap the rest of the step's time is dropped.
            time_ = 0.f;
            break;
        }
    }
}

// from and to lie within one loop; EmitFor does the splitting.
void ParticleEffect::EmitLoopSegment(float from, float to, Vec3 travel) {
    const ParticleSettings& s = Settings();
    float duration = std::max(s.duration, kMinDuration);
    rateCarry_ += std::max(0.f, s.emission.rateOverTime.Evaluate(from / duration, random_.Value())) * (to - from);
    int n = WholeParticles(rateCarry_);
    // The slack in WholeParticles can leave the carry a hair below zero; the next step makes up
    // for it.
    rateCarry_ -= static_cast<float>(n);
    Spawn(n, travel);

    // The settings may have gained or lost bursts since Begin; new ones start at zero cycles.
    burstCycles_.resize(s.emission.bursts.size(), 0);
    for (std::size_t b = 0; b < s.emission.bursts.size(); ++b) {
        const ParticleBurst& burst = s.emission.bursts[b];
        // Fires every cycle due by the segment's end. The counter, not from, tells what has
        // already fired, so a burst right on a boundary goes off once. Time 0, 3 cycles and
        // interval 0.1 with a segment up to 0.25 fire at 0, 0.1 and 0.2.
        for (;;) {
            int& done = burstCycles_[b];
            if (burst.cycles > 0 && done >= burst.cycles) break;
            // The least interval makes the time advance; with cycles and interval both 0 this loop
            // would otherwise never end.
            float at = burst.time + static_cast<float>(done) * std::max(burst.interval, 1e-4f);
            if (at > to || at > duration) break;
            // Counted before the chance is drawn, so a cycle that fails is used up rather than
            // tried again.
            ++done;
            if (burst.probability < 1.f && random_.Value() >= burst.probability) continue;
            float count = burst.count.Evaluate(from / duration, random_.Value());
            // No travel is passed: a burst starts at the emitter's present place, not along its
            // path.
            Spawn(RoundToInt(std::max(0.f, count)));
        }
    }
}

void ParticleEffect::Emit(int count) {
    if (count > 0) Spawn(count);
}

void ParticleEffect::EmitAt(Vec3 worldPosition, int count, Color tint, Vec3 addedVelocity) {
    Origin origin{worldPosition, tint, addedVelocity};
    if (count > 0) Spawn(count, Vec3(0.f), &origin);
}

// Stores world values at once, because a dying particle is removed right after this and its slot
// reused.
void ParticleEffect::Record(SubEffectWhen when, std::size_t i) {
    if (Settings().space == ParticleSpace::World) {
        happenings_.push_back({when, positions_[i], velocities_[i], colors_[i]});
    } else {
        const Object& owner = Owner();
        happenings_.push_back(
            {when, owner.TransformPoint(positions_[i]), owner.TransformDirection(velocities_[i]), colors_[i]});
    }
}

void ParticleEffect::RunSubEffects() {
    // Swapped out first: a sub-effect may be this effect itself.
    std::vector<Happening> happened;
    happened.swap(happenings_);
    // When the target is this effect, births it causes land in happenings_ and wait for the next
    // step, so a Birth sub-effect cannot loop within this one.
    for (const ParticleSubEffect& sub : subEffects) {
        ParticleEffect* target = sub.effect.Get();
        if (!target) continue;
        for (const Happening& h : happened)
            if (h.when == sub.when)
                target->EmitAt(h.position, sub.count, sub.inheritColor ? h.color : Color(1.f),
                               h.velocity * sub.inheritVelocity);
    }
    happened.clear();
    if (happenings_.empty()) happenings_.swap(happened);  // Keeps the buffer.
}

// Adds one entry to each per-particle array, which must all keep the same length. The order of the
// random draws is part of the result: moving one changes what every seeded effect looks like.
void ParticleEffect::Spawn(int count, Vec3 travel, const Origin* origin) {
    const ParticleSettings& s = Settings();
    // What does not fit is dropped, not carried: with 990 alive of 1000, a call for 25 makes 10. A
    // limit lowered below the live count makes none.
    count = std::min(count, s.maxParticles - static_cast<int>(positions_.size()));
    if (count <= 0) return;
    float t = Clamp01(time_ / std::max(s.duration, kMinDuration));
    bool world = s.space == ParticleSpace::World;
    const Object& owner = Owner();
    const Mat4& toWorld = owner.LocalToWorld();
    Quat rotation = owner.Rotation();
    int frameCount = std::max(1, s.render.columns * s.render.rows);
    float sizeScale = 1.f;
    if (s.scaleWithObject) {
        // Absolute values, since a mirrored object has negative scale.
        Vec3 scale = glm::abs(owner.LossyScale());
        sizeScale = std::max({scale.x, scale.y, scale.z});
    }
    for (int k = 0; k < count; ++k) {
        EmitPoint p = SampleShape(s.shape, random_);
        Vec3 velocity = p.direction * s.startSpeed.Evaluate(t, random_.Value());
        Vec3 position = p.position;
        // In world space the position takes the full matrix but the velocity only the rotation, so
        // the object's scale does not change the speed. With 3 units of travel and 3 particles,
        // they are set back by 2, 1 and 0 units.
        if (world) {
            position = Vec3(toWorld * Vec4(position, 1.f));
            // Spread over the path the emitter took this step, so that a moving emitter leaves an even trail.
            position -= travel * (1.f - static_cast<float>(k + 1) / static_cast<float>(count));
            velocity = rotation * velocity;
            if (origin) {
                // The matrix has already added the owner's position, so that is taken off to keep
                // only the shape's offset around the origin.
                position += origin->position - owner.Position();
                velocity += origin->velocity;
            }
        } else if (origin) {
            // The origin is brought into the object's space, where these particles live and go on
            // following the object.
            position += owner.InverseTransformPoint(origin->position);
            velocity += owner.InverseTransformDirection(origin->velocity);
        }
        positions_.push_back(position);
        velocities_.push_back(velocity);
        ages_.push_back(0.f);
        // Kept above zero because Simulate divides ages by it.
        lifetimes_.push_back(std::max(1e-4f, s.startLifetime.Evaluate(t, random_.Value())));
        float size = s.startSize.Evaluate(t, random_.Value()) * sizeScale;
        startSizes_.push_back(size);
        sizes_.push_back(size);
        rotations_.push_back(s.startRotation.Evaluate(t, random_.Value()));
        // An override draws no random value, so the later draws of a seeded effect shift.
        Color color = startColorOverride_ ? *startColorOverride_ : s.startColor.Evaluate(t, random_.Value());
        if (origin) color *= origin->tint;
        startColors_.push_back(color);
        colors_.push_back(color);
        float r = random_.Value();
        randoms_.push_back(r);
        float frame = std::floor(s.render.startFrame.Evaluate(t, Spread(r, 3.f)));
        // Wraps into the sheet: with 8 frames, a start frame of 9 shows frame 1, and a negative
        // one shows 0.
        frame = std::fmod(std::max(0.f, frame), static_cast<float>(frameCount));
        startFrames_.push_back(frame);
        frames_.push_back(frame);
    }
    // Newborns show their first look at once.
    std::size_t first = positions_.size() - static_cast<std::size_t>(count);
    // Recorded before the over-lifetime colour is applied below, so a Birth sub-effect inherits
    // the plain start colour.
    if (watchBirth_)
        for (std::size_t i = first; i < positions_.size(); ++i) Record(SubEffectWhen::Birth, i);
    if (s.sizeOverLifetime || s.colorOverLifetime || s.render.frameOverLifetime) {
        for (std::size_t i = first; i < positions_.size(); ++i) {
            if (s.sizeOverLifetime)
                sizes_[i] = startSizes_[i] * s.sizeOverLifetime->Evaluate(0.f, Spread(randoms_[i], 5.f));
            if (s.colorOverLifetime)
                colors_[i] = startColors_[i] * s.colorOverLifetime->Evaluate(0.f, Spread(randoms_[i], 7.f));
        }
    }
}

void ParticleEffect::RemoveAt(std::size_t i) {
    // Swap with the last: order inside an effect does not matter (drawing sorts).
    auto drop = [i](auto& v) {
        v[i] = v.back();
        v.pop_back();
    };
    // Every per-particle array must be listed here and filled in Spawn, or indices would stop
    // matching.
    drop(positions_), drop(velocities_), drop(ages_), drop(lifetimes_), drop(startSizes_), drop(sizes_);
    drop(rotations_), drop(randoms_), drop(startFrames_), drop(frames_), drop(startColors_), drop(colors_);
}

// Ages and removes first, so the parts below work on survivors; nothing after that removes a
// particle, so n holds to the end.
void ParticleEffect::Simulate(float dt) {
    const ParticleSettings& s = Settings();
    for (std::size_t i = 0; i < ages_.size();) {
        ages_[i] += dt;
        if (ages_[i] < lifetimes_[i]) {
            ++i;
            continue;
        }
        if (watchDeath_) Record(SubEffectWhen::Death, i);
        // The last particle now sits at i and has not been aged yet, so i stays put.
        RemoveAt(i);
    }
    elapsed_ += dt;
    const std::size_t n = positions_.size();
    if (n == 0) return;

    const Object& owner = Owner();
    bool local = s.space == ParticleSpace::Local;
    Quat worldToLocal = Inverse(owner.Rotation());
    Vec3 accel = Vec3(0.f, -kStandardGravity * s.gravity, 0.f) + s.force;
    // Gravity and force are world directions. For a local effect on an object turned upside down,
    // this makes gravity point along the object's own +y.
    if (local) accel = worldToLocal * accel;
    if (accel != Vec3(0.f))
        for (std::size_t i = 0; i < n; ++i) velocities_[i] += accel * dt;

    if (s.limitVelocity) {
        const ParticleLimit& limit = *s.limitVelocity;
        // Stops at zero: a drag of 80 over 1/60 s would give -0.33 and throw particles backwards.
        float keep = std::max(0.f, 1.f - limit.drag * dt);
        if (keep < 1.f)
            for (std::size_t i = 0; i < n; ++i) velocities_[i] *= keep;
        if (limit.speed) {
            float dampen = Clamp01(limit.dampen);
            for (std::size_t i = 0; i < n; ++i) {
                float cap = limit.speed->Evaluate(ages_[i] / lifetimes_[i], Spread(randoms_[i], 11.f));
                float speed = glm::length(velocities_[i]);
                // Speed 10 with a cap of 4 and dampen 0.5 becomes 4 + 6 × 0.5 = 7, a factor of
                // 0.7.
                if (speed > cap && speed > 0.f) velocities_[i] *= (cap + (speed - cap) * (1.f - dampen)) / speed;
            }
        }
    }

    // Uses the velocity already changed by this step's pull, drag and limit.
    for (std::size_t i = 0; i < n; ++i) positions_[i] += velocities_[i] * dt;

    if (s.velocityOverLifetime) {
        const ParticleVelocity& v = *s.velocityOverLifetime;
        // Converts only when the part's axes differ from the simulation's. The extra velocity
        // moves positions and is never stored, so it does not build up, escapes the speed limit
        // and plays no part in ground hits.
        bool convert = (v.space == ParticleSpace::Local) != local;
        Quat toSim = local ? worldToLocal : owner.Rotation();
        for (std::size_t i = 0; i < n; ++i) {
            float life = ages_[i] / lifetimes_[i], r = Spread(randoms_[i], 13.f);
            Vec3 extra{v.x.Evaluate(life, r), v.y.Evaluate(life, r), v.z.Evaluate(life, r)};
            positions_[i] += (convert ? toSim * extra : extra) * dt;
        }
    }

    if (s.noise) {
        const ParticleNoise& noise = *s.noise;
        float phase = elapsed_ * noise.scrollSpeed * 2.f * kPi;
        float step = noise.strength * 0.5f * dt;
        // The random offset puts particles at one spot in different parts of the field, so they
        // drift apart.
        for (std::size_t i = 0; i < n; ++i)
            positions_[i] += Waves(positions_[i] * noise.frequency + Vec3(randoms_[i] * 10.f), phase) * step;
    }

    if (s.ground) {
        // The ground in simulation space: world height y_w = dot(rowY, p) + offset.
        const ParticleGround& g = *s.ground;
        Vec3 rowY{0, 1, 0};
        float offset = 0.f;
        if (local) {
            const Mat4& m = owner.LocalToWorld();
            // The matrix is indexed by column first, so this picks its y row, the part that yields
            // world height.
            rowY = {m[0][1], m[1][1], m[2][1]};
            offset = m[3][1];
        }
        float scale = glm::length(rowY);
        if (scale > 0.f) {
            Vec3 normal = rowY / scale;
            for (std::size_t i = 0; i < n; ++i) {
                // Divided by scale to get a distance in simulation space: at an object scale of 2,
                // half a unit below the ground in the world is 0.25 here.
                float below = (glm::dot(rowY, positions_[i]) + offset - g.height) / scale;
                float into = glm::dot(velocities_[i], normal);
                // A particle already moving away is left alone even below the ground, so one hit
                // is not counted again on the way out.
                if (below >= 0.f || into >= 0.f) continue;
                positions_[i] -= normal * below;
                Vec3 along = velocities_[i] - normal * into;
                // into is negative here, so the minus turns it upwards: -4 with bounce 0.5 leaves
                // at 2.
                velocities_[i] = along * (1.f - Clamp01(g.friction)) - normal * (into * g.bounce);
                // This can take the age past the lifetime; the particle is then removed at the
                // start of the next Simulate.
                ages_[i] += lifetimes_[i] * g.lifetimeLoss;
                if (watchGround_) Record(SubEffectWhen::Ground, i);
            }
        }
    }

    // Rotation adds up from step to step, while size and colour below are worked out anew from
    // their start values, so their multipliers do not compound.
    if (s.rotationOverLifetime)
        for (std::size_t i = 0; i < n; ++i)
            rotations_[i] += s.rotationOverLifetime->Evaluate(ages_[i] / lifetimes_[i], Spread(randoms_[i], 17.f)) * dt;
    if (s.sizeOverLifetime)
        for (std::size_t i = 0; i < n; ++i)
            sizes_[i] =
                startSizes_[i] * s.sizeOverLifetime->Evaluate(ages_[i] / lifetimes_[i], Spread(randoms_[i], 5.f));
    if (s.colorOverLifetime)
        for (std::size_t i = 0; i < n; ++i)
            colors_[i] =
                startColors_[i] * s.colorOverLifetime->Evaluate(ages_[i] / lifetimes_[i], Spread(randoms_[i], 7.f));
    if (s.render.frameOverLifetime) {
        float frameCount = static_cast<float>(std::max(1, s.render.columns * s.render.rows));
        float cycles = static_cast<float>(std::max(1, s.render.cycles));
        for (std::size_t i = 0; i < n; ++i) {
            // Held just under 1 so that the end of a life does not wrap to the first frame, also
            // when a ground hit has pushed the age past it. With 2 cycles, a life of 0.75 gives
            // 1.5, halfway through the second.
            float life = std::min(ages_[i] / lifetimes_[i], 0.9999f) * cycles;
            float u = s.render.frameOverLifetime->Evaluate(life - std::floor(life), Spread(randoms_[i], 19.f));
            float frame = std::floor(Clamp01(u) * frameCount);
            // A u of 1 would give one frame too many, hence the min. With 8 frames, u 0.5 and
            // start frame 6, 4 + 6 = 10 wraps to frame 2.
            frames_[i] = std::fmod(std::min(frame, frameCount - 1.f) + startFrames_[i], frameCount);
        }
    }
}

}  // namespace hearth

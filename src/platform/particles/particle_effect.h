#pragma once
// A particle effect on a scene object: its settings (its own fields, or a shared ParticleEffectAsset), its live
// particles, and the controls game code uses. The world's ParticleRunner steps every enabled effect once a frame,
// after LateUpdate and before drawing.
//
// Play, PlayFromStart, Stop, Pause and Clear reach the active effects below the object too (child objects are the
// sub-effects), unless withChildren is false; SetEmission and SetStartColor reach the switched-off ones as well, so
// that they hold when switched on. An effect is alive while it emits or has live particles. Once an
// effect that was played has stopped emitting (a one-shot at its end, or any effect after Stop) and its last
// particle has died, `finished` fires and onFinish runs. Switching the object off clears the effect; switching it
// on plays it again when autoPlay is set.
//
// Random start values come from the effect's own generator, seeded at each Play from `seed` or, when that is 0,
// from the world's generator: a seeded world repeats, and the effect draws nothing from it between plays.

#include "platform/particles/particle_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/time.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace hearth {

enum class ParticleFinish { None, Disable, Destroy };
enum class ParticleStop { LetFinish, Clear };

class ParticleEffect;

/// When a particle makes another effect emit where it is.
enum class SubEffectWhen { Birth, Death, Ground };

/// Another effect (usually a child object, not playing by itself) that emits at this effect's particles: sparks
/// where a rocket dies, a puff where a drop lands. It emits even while stopped or with its emission off.
struct ParticleSubEffect {
    Handle<ParticleEffect> effect;
    SubEffectWhen when = SubEffectWhen::Death;
    int count = 1;
    bool inheritColor = false;    ///< Its start colours are multiplied by the particle's colour.
    float inheritVelocity = 0.f;  ///< Share of the particle's velocity added to the new ones'.

    void Describe(Fields& f);
};

/// The live particles of one effect, for drawing. Positions and velocities are in simulation space; toWorld takes
/// them to the world (identity for world-space effects). Valid until the next frame step or control call.
struct ParticleView {
    Handle<Object> object;
    const ParticleRender* render = nullptr;
    Mat4 toWorld{1.f};
    std::span<const Vec3> positions;
    std::span<const Vec3> velocities;
    std::span<const float> sizes;      ///< World units, the side of the quad.
    std::span<const float> rotations;  ///< Degrees, clockwise as the camera sees it.
    std::span<const Color> colors;     ///< As written (not squared).
    std::span<const float> frames;     ///< Sheet frame, a whole number below columns × rows.
    std::span<const float> ages;       ///< Seconds since birth.
    std::size_t Size() const { return positions.size(); }
};

class ParticleEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- control
    /// Starts from the beginning (after the start delay), or resumes a paused effect; a playing one goes on.
    void Play(bool withChildren = true);
    /// Back to the start with no particles, then playing, whatever it was doing.
    void PlayFromStart(bool withChildren = true);
    /// Emission ends; the live particles finish their lives, or vanish with ParticleStop::Clear.
    void Stop(bool withChildren = true, ParticleStop mode = ParticleStop::LetFinish);
    /// Freezes the clock and the particles until Play.
    void Pause(bool withChildren = true);
    /// Removes the live particles; emission goes on as it was.
    void Clear(bool withChildren = true);
    /// Emits count particles at once, also while stopped or with emission off.
    void Emit(int count);
    /// The same at a world position instead of the object's, tinted and pushed: what sub-effects use.
    void EmitAt(Vec3 worldPosition, int count, Color tint = Color(1.f), Vec3 addedVelocity = Vec3(0.f));
    /// Switches the rate and burst emission off or on; live particles go on.
    void SetEmission(bool on, bool withChildren = true);
    /// Start colour of new particles from now on, in place of the settings'.
    void SetStartColor(Color color, bool withChildren = true);
    void ResetStartColor(bool withChildren = true);
    /// Runs on real time (on at time scale 0) or on game time.
    void SetRealTime(bool realTime) { this->realTime = realTime; }

    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return running_ && !paused_; }
    bool IsPaused() const { return paused_; }
    /// In the emitting part of its life: played, not stopped, and (for a one-shot) not past its duration.
    bool IsEmitting() const { return emitting_; }
    bool EmissionOn() const { return emissionOn_; }
    std::size_t ParticleCount() const { return positions_.size(); }
    /// Seconds into the current loop (after the start delay).
    float Time() const { return time_; }

    /// The settings in use: the shared definition's when there is one (changing them changes every user).
    ParticleSettings& Settings() { return definition_ ? definition_->settings : settings_; }
    const ParticleSettings& Settings() const { return definition_ ? definition_->settings : settings_; }
    /// The settings to change for this effect alone: a shared definition's are copied first.
    ParticleSettings& OwnSettings();
    void SetDefinition(std::shared_ptr<ParticleEffectAsset> definition) { definition_ = std::move(definition); }
    const std::shared_ptr<ParticleEffectAsset>& Definition() const { return definition_; }

    ParticleView View() const;

    /// Fires when the effect has finished (see above), before onFinish acts.
    Event<Handle<ParticleEffect>> finished;

    bool autoPlay = true;  ///< Plays when switched on.
    bool realTime = false;
    ParticleFinish onFinish = ParticleFinish::None;
    std::uint32_t seed = 0;  ///< 0 takes a seed from the world at each Play.
    /// Placed effects only: a shared definition cannot point at objects.
    std::vector<ParticleSubEffect> subEffects;

    // ---- used by ParticleRunner
    /// Advances by the clock's seconds; true when the effect has just finished.
    bool Step(float seconds);
    void Finish();

private:
    void PlaySelf();
    void StopSelf(ParticleStop mode);
    void ClearSelf();
    void Begin();
    void Simulate(float dt);
    void EmitFor(float dt);
    void EmitLoopSegment(float from, float to, Vec3 travel);
    struct Origin {
        Vec3 position;  ///< World.
        Color tint;
        Vec3 velocity;  ///< World.
    };
    void Spawn(int count, Vec3 travel = Vec3(0.f), const Origin* origin = nullptr);
    void Record(SubEffectWhen when, std::size_t particle);
    void RunSubEffects();
    void RemoveAt(std::size_t index);
    template <class F>
    void ForEachEffect(bool withChildren, bool includeInactive, F&& call);

    std::shared_ptr<ParticleEffectAsset> definition_;
    ParticleSettings settings_;

    // Live particles, structure of arrays.
    std::vector<Vec3> positions_, velocities_;
    std::vector<float> ages_, lifetimes_, startSizes_, sizes_, rotations_, randoms_, startFrames_, frames_;
    std::vector<Color> startColors_, colors_;

    Random random_;
    std::optional<Color> startColorOverride_;
    bool running_ = false;  ///< Played and not yet finished.
    bool emitting_ = false;
    bool paused_ = false;
    bool emissionOn_ = true;
    bool registered_ = false;
    float delay_ = 0.f;
    float time_ = 0.f;
    float elapsed_ = 0.f;  ///< Seconds simulated since the first Play; moves the noise field.
    float rateCarry_ = 0.f;
    float distanceCarry_ = 0.f;
    std::vector<int> burstCycles_;
    struct Happening {
        SubEffectWhen when;
        Vec3 position, velocity;  ///< World.
        Color color;
    };
    std::vector<Happening> happenings_;  ///< This step's births, deaths and landings, for sub-effects.
    bool watchBirth_ = false, watchDeath_ = false, watchGround_ = false;
    Vec3 lastEmitterPosition_{0.f};
    bool hasLastPosition_ = false;
};

}  // namespace hearth

HEARTH_ENUM_NAMES(hearth::ParticleFinish, None, Disable, Destroy);
HEARTH_ENUM_NAMES(hearth::ParticleStop, LetFinish, Clear);
HEARTH_ENUM_NAMES(hearth::SubEffectWhen, Birth, Death, Ground);

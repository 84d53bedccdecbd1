#pragma once
// What a particle effect looks like: the fields content writes, on the component itself or in a shared
// ParticleEffectAsset. Over-lifetime parts are optional; leaving one out switches it off.
//
//     {"type": "ParticleEffect", "duration": 1, "looping": false, "startLifetime": [0.4, 0.8], "startSpeed": [2, 4],
//      "startSize": 0.2, "startColor": "coin", "gravity": 1,
//      "emission": {"bursts": [{"time": 0, "count": 20}]},
//      "shape": {"kind": "Hemisphere", "radius": 0.2, "rotation": [-90, 0, 0]},
//      "sizeOverLifetime": {"curve": [[0, 1], [1, 0]]},
//      "colorOverLifetime": {"alphas": [[0, 1], [1, 0]]},
//      "render": {"texture": "art/particles/spark", "blend": "Additive"}}
//
// Units: seconds of the effect's clock, world units, degrees. Start values vary over the effect's duration,
// over-lifetime values over each particle's life.

#include "platform/particles/varying.h"
#include "platform/scene/fields.h"

#include <optional>
#include <string>
#include <vector>

namespace hearth {

enum class ParticleSpace { Local, World };

/// A group of particles at one moment of each loop of the effect.
struct ParticleBurst {
    float time = 0.f;           ///< Seconds into the loop.
    VaryingFloat count = 10.f;  ///< Rounded; random between two counts when a range.
    int cycles = 1;             ///< Times it fires in a loop; 0 repeats for the rest of the loop.
    float interval = 0.01f;     ///< Seconds between cycles.
    float probability = 1.f;    ///< Chance that a cycle fires.

    void Describe(Fields& f) {
        f("time", time);
        f("count", count);
        f("cycles", cycles);
        f("interval", interval);
        f("probability", probability);
    }
};

struct ParticleEmission {
    VaryingFloat rateOverTime = 10.f;     ///< Particles a second, over the effect's duration.
    VaryingFloat rateOverDistance = 0.f;  ///< Particles per world unit the emitter moves.
    std::vector<ParticleBurst> bursts;

    void Describe(Fields& f) {
        f("rate", rateOverTime);
        f("rateOverDistance", rateOverDistance);
        f("bursts", bursts);
    }
};

enum class EmitShape { Point, Sphere, Hemisphere, Cone, Box, Circle, Edge };
enum class EmitFrom { Volume, Surface };

/// Where particles are born and which way they start, in a pose of its own inside the effect. A point sends them
/// every way and a sphere outwards; cones, hemispheres and boxes open along the shape's +z; a circle lies in its xy
/// plane and sends them outwards; an edge runs along its x and sends them along +y.
struct ParticleShape {
    EmitShape kind = EmitShape::Cone;
    EmitFrom from = EmitFrom::Volume;
    float radius = 1.f;  ///< Sphere, hemisphere, cone base, circle; half the length of an edge.
    float angle = 25.f;  ///< Cone: degrees from its axis to its side.
    float arc = 360.f;   ///< Cone and circle: degrees of the round that emits.
    Vec3 boxSize{1.f};   ///< Box: its full size.
    Vec3 position{0.f};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1.f};
    float randomizeDirection = 0.f;  ///< 0 along the shape, 1 a random direction.

    void Describe(Fields& f) {
        f("kind", kind);
        f("from", from);
        f("radius", radius);
        f("angle", angle);
        f("arc", arc);
        f("boxSize", boxSize);
        f("position", position);
        f("rotation", rotation);
        f("scale", scale);
        f("randomizeDirection", randomizeDirection);
    }
};

/// Added velocity over each particle's life (units a second), in local or world axes.
struct ParticleVelocity {
    VaryingFloat x = 0.f, y = 0.f, z = 0.f;
    ParticleSpace space = ParticleSpace::Local;

    void Describe(Fields& f) {
        f("x", x);
        f("y", y);
        f("z", z);
        f("space", space);
    }
};

/// Slows particles: drag is a rate a second; above the speed limit the excess shrinks by dampen each step.
struct ParticleLimit {
    std::optional<VaryingFloat> speed;  ///< Over the particle's life.
    float dampen = 1.f;                 ///< 0..1: the share of the excess removed.
    float drag = 0.f;

    void Describe(Fields& f) {
        f("speed", speed);
        f("dampen", dampen);
        f("drag", drag);
    }
};

/// A smooth wandering push (units a second), cheap and deterministic.
struct ParticleNoise {
    float strength = 1.f;
    float frequency = 1.f;     ///< Waves per world unit.
    float scrollSpeed = 0.5f;  ///< How fast the field changes, in waves a second.

    void Describe(Fields& f) {
        f("strength", strength);
        f("frequency", frequency);
        f("scrollSpeed", scrollSpeed);
    }
};

/// A flat ground that particles bounce off (world y = height).
struct ParticleGround {
    float height = 0.f;
    float bounce = 0.5f;       ///< Share of the speed into the ground kept after a hit.
    float friction = 0.f;      ///< Share of the speed along the ground lost at a hit.
    float lifetimeLoss = 0.f;  ///< Share of the whole life lost at a hit.

    void Describe(Fields& f) {
        f("height", height);
        f("bounce", bounce);
        f("friction", friction);
        f("lifetimeLoss", lifetimeLoss);
    }
};

/// Billboards face the camera; stretched quads lie along the velocity; horizontal ones lie flat on the ground;
/// vertical ones face the camera but stay upright.
enum class ParticleFacing { Billboard, Stretched, Horizontal, Vertical };
enum class ParticleBlend { Alpha, Additive };
/// Order of particles inside one effect: far to near, or by age.
enum class ParticleSort { Distance, OldestFirst, YoungestFirst, None };

struct ParticleRender {
    ParticleFacing facing = ParticleFacing::Billboard;
    std::string texture;  ///< A picture's content path; empty draws a plain soft quad.
    ParticleBlend blend = ParticleBlend::Alpha;
    ParticleSort sort = ParticleSort::Distance;
    int order = 0;    ///< Effects draw by order first, then far to near.
    int columns = 1;  ///< Frames of the sheet: read left to right, top row first.
    int rows = 1;
    VaryingFloat startFrame = 0.f;
    /// Frame (0..1 of the sheet) over the particle's life; absent keeps the start frame.
    std::optional<VaryingFloat> frameOverLifetime;
    int cycles = 1;           ///< Times the frames play over a life.
    float lengthScale = 1.f;  ///< Stretched: length as a share of the size.
    float speedScale = 0.f;   ///< Stretched: extra length per unit of speed.
    Vec2 pivot{0.f};          ///< Offset of the quad's centre, in sizes.

    void Describe(Fields& f) {
        f("facing", facing);
        f("texture", texture);
        f("blend", blend);
        f("sort", sort);
        f("order", order);
        f("columns", columns);
        f("rows", rows);
        f("startFrame", startFrame);
        f("frameOverLifetime", frameOverLifetime);
        f("cycles", cycles);
        f("lengthScale", lengthScale);
        f("speedScale", speedScale);
        f("pivot", pivot);
    }
};

struct ParticleSettings {
    float duration = 5.f;
    bool looping = true;
    /// A looping effect starts as if it had already run one loop.
    bool prewarm = false;
    VaryingFloat startDelay = 0.f;
    VaryingFloat startLifetime = 5.f;
    VaryingFloat startSpeed = 5.f;
    VaryingFloat startSize = 1.f;
    VaryingFloat startRotation = 0.f;  ///< Degrees, clockwise as the camera sees it.
    VaryingColor startColor{Color(1.f)};
    float gravity = 0.f;  ///< Multiples of the standard pull (9.81 down).
    Vec3 force{0.f};      ///< A constant world acceleration (wind).
    ParticleSpace space = ParticleSpace::Local;
    float speed = 1.f;  ///< Plays faster or slower than its clock.
    int maxParticles = 1000;
    /// Start sizes grow with the object's world scale (its largest axis). The shape, and the paths of local-space
    /// particles, follow the object's transform either way.
    bool scaleWithObject = true;

    ParticleEmission emission;
    ParticleShape shape;
    std::optional<ParticleVelocity> velocityOverLifetime;
    std::optional<ParticleLimit> limitVelocity;
    std::optional<VaryingFloat> sizeOverLifetime;      ///< Multiplies the start size.
    std::optional<VaryingColor> colorOverLifetime;     ///< Multiplies the start colour.
    std::optional<VaryingFloat> rotationOverLifetime;  ///< Degrees a second.
    std::optional<ParticleNoise> noise;
    std::optional<ParticleGround> ground;
    ParticleRender render;

    void Describe(Fields& f) {
        f("duration", duration);
        f("looping", looping);
        f("prewarm", prewarm);
        f("startDelay", startDelay);
        f("startLifetime", startLifetime);
        f("startSpeed", startSpeed);
        f("startSize", startSize);
        f("startRotation", startRotation);
        f("startColor", startColor);
        f("gravity", gravity);
        f("force", force);
        f("space", space);
        f("speed", speed);
        f("maxParticles", maxParticles);
        f("scaleWithObject", scaleWithObject);
        f("emission", emission);
        f("shape", shape);
        f("velocityOverLifetime", velocityOverLifetime);
        f("limitVelocity", limitVelocity);
        f("sizeOverLifetime", sizeOverLifetime);
        f("colorOverLifetime", colorOverLifetime);
        f("rotationOverLifetime", rotationOverLifetime);
        f("noise", noise);
        f("ground", ground);
        f("render", render);
    }
};

/// A shared effect definition in its own content file: {"type": "ParticleEffectAsset", ...settings}.
/// Shared and mutable for the whole run, like every asset.
class ParticleEffectAsset : public Asset {
public:
    ParticleSettings settings;
    void Describe(Fields& f) override { settings.Describe(f); }
};

}  // namespace hearth

HEARTH_ENUM_NAMES(hearth::ParticleSpace, Local, World);
HEARTH_ENUM_NAMES(hearth::EmitShape, Point, Sphere, Hemisphere, Cone, Box, Circle, Edge);
HEARTH_ENUM_NAMES(hearth::EmitFrom, Volume, Surface);
HEARTH_ENUM_NAMES(hearth::ParticleFacing, Billboard, Stretched, Horizontal, Vertical);
HEARTH_ENUM_NAMES(hearth::ParticleBlend, Alpha, Additive);
HEARTH_ENUM_NAMES(hearth::ParticleSort, Distance, OldestFirst, YoungestFirst, None);

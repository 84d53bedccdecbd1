#pragma once
// A clip: curves over time for the objects below an animated object, and named events at times.
//
//     {"type": "Clip", "length": 1, "loop": true,
//      "tracks": [
//        {"path": "Body/Head", "position.y": [[0, 0], [0.5, 0.2], [1, 0]], "rotation.z": [[0, 0], [1, 90]]},
//        {"path": "", "scale": [[0, 1], [0.2, 1.2], [0.4, 1]], "interpolation": "Linear"},
//        {"path": "Lid", "active": [[0, true], [0.5, false]]},
//        {"path": "Icon", "Gauge.fill": [[0, 0], [1, 1]]}],
//      "events": [[0.5, "Step"], [0.9, "Sound", "thud"], [0.9, "Shake", 0.3]]}
//
// A track's path is below the animated object ("" is the object itself). Its values: "position", "rotation" (Euler
// degrees, blended as rotations), "scale" (a number is uniform), each with ".x", ".y" or ".z" for one axis; "active"
// (stepped); and "Type.name" for a float that a component type offers (animatable.h). A key is [time, value] or, for
// one number, [time, value, inTangent, outTangent]. Keys without tangents follow the track's interpolation: Smooth
// (the default), Linear or Step. The length defaults to the last key or event; times are seconds. Players keep
// pointers to the curves: change a clip's tracks before it is first played, or rebind what plays it.

#include "platform/animation/animatable.h"
#include "platform/motion/curve.h"
#include "platform/scene/fields.h"

#include <string>
#include <vector>

namespace hearth {

enum class ClipChannel {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Active,
    Float,  ///< A component's value, named by `property`.
};

enum class ClipInterpolation { Smooth, Linear, Step };

struct ClipCurve {
    ClipChannel channel = ClipChannel::PositionX;
    const AnimatableFloat* property = nullptr;
    Curve curve;
};

struct ClipTrack {
    std::string path;
    std::vector<ClipCurve> curves;

    ClipTrack& Add(ClipChannel channel, Curve curve) {
        curves.push_back({channel, nullptr, std::move(curve)});
        return *this;
    }
    ClipTrack& Add(const AnimatableFloat& property, Curve curve) {
        curves.push_back({ClipChannel::Float, &property, std::move(curve)});
        return *this;
    }
};

/// In content: [time, name] or [time, name, argument], the argument a text or a number.
struct ClipEvent {
    float time = 0.f;
    std::string name;
    std::string argument;  ///< The text, or the number as written.
    float number = 0.f;    ///< The argument when it is a number.
};

class Clip : public Asset {
public:
    float length = 0.f;  ///< Seconds; 0 takes the last key or event.
    bool loop = false;
    std::string name;  ///< Empty takes the file name.
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  ///< In time order once loaded or finished.

    void Describe(Fields& fields) override;
    bool OnLoaded(ReadContext& context) override {
        Finish();
        return true;
    }

    /// The track of that path, added when missing; for clips built in code.
    ClipTrack& Track(std::string_view path);
    /// Sorts the events and fills in the length; for clips built in code (loading does it).
    void Finish();
    /// The name, or the file name without folder and extension.
    std::string Name() const;
};

/// Step tangents: the value holds until the next key.
Curve SteppedCurve(std::vector<CurveKey> keys);

template <>
struct FieldTraits<ClipTrack> : PlainFieldTraits<ClipTrack> {
    static void Read(const DataNode& node, ClipTrack& track, ReadContext& context);
};
template <>
struct FieldTraits<ClipEvent> : PlainFieldTraits<ClipEvent> {
    static void Read(const DataNode& node, ClipEvent& event, ReadContext& context);
};

}  // namespace hearth

HEARTH_ENUM_NAMES(hearth::ClipInterpolation, Smooth, Linear, Step);

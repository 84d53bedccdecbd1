/*
 * Turns the content form of a clip into curves and sorted events. The track reader sends each key
 * list through ReadKeys, which checks the keys and has MakeCurve fill in missing tangents; a
 * malformed list is reported and skipped while the track's other values are still read. Finish
 * runs last, on loading or from code that built the clip, because the default length comes from
 * the curves and events.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hearth {

HEARTH_ASSET(Clip);

namespace {

// The flag lasts only until the curve is made: SetTangents must know which tangents it may
// overwrite, as a 0 could be written or unset.
struct KeyRead {
    CurveKey key;
    bool tangents = false;  ///< Written in the file, so kept.
};

void SetTangents(std::vector<KeyRead>& keys, ClipInterpolation interpolation) {
    const float step = std::numeric_limits<float>::infinity();
    // Keys at the same time, or a key measured against itself, count as flat: dividing by zero
    // would give NaN or infinity, and infinity marks a step.
    auto slope = [&](std::size_t a, std::size_t b) {
        float dt = keys[b].key.time - keys[a].key.time;
        return dt > 0.f ? (keys[b].key.value - keys[a].key.value) / dt : 0.f;
    };
    std::size_t n = keys.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (keys[i].tangents) continue;
        CurveKey& k = keys[i].key;
        // Clamped at the ends. For values 0, 0.2, 0 at times 0, 0.5, 1, Smooth gives slopes 0.4, 0
        // and -0.4; a lone key gets 0.
        std::size_t prev = i == 0 ? 0 : i - 1, next = i + 1 < n ? i + 1 : i;
        switch (interpolation) {
            case ClipInterpolation::Smooth:
                k.inTangent = k.outTangent = slope(prev, next);
                break;
            case ClipInterpolation::Linear:
                // Each side takes its own segment's slope, so the middle of those keys gets 0.4 in
                // and -0.4 out; an end key uses its one segment for both.
                k.inTangent = i == 0 ? slope(0, next) : slope(prev, i);
                k.outTangent = i + 1 == n ? slope(prev, i) : slope(i, next);
                break;
            case ClipInterpolation::Step:
                k.inTangent = k.outTangent = step;
                break;
        }
    }
}

Curve MakeCurve(std::vector<KeyRead> keys, ClipInterpolation interpolation) {
    SetTangents(keys, interpolation);
    std::vector<CurveKey> out;
    out.reserve(keys.size());
    for (const KeyRead& k : keys) out.push_back(k.key);
    return Curve(std::move(out));
}

/// Reads [[time, value...], ...] into `dims` curves; a key's value is a number, a bool (dims 1) or [x, y, z].
bool ReadKeys(const DataNode& node, ReadContext& context, int dims, bool flag, ClipInterpolation interpolation,
              Curve* out) {
    if (!node.IsArray()) {
        detail::TypeError(node, context, "a list of [time, value] keys");
        return false;
    }
    std::vector<KeyRead> keys[3];
    for (std::size_t i = 0; i < node.Size(); ++i) {
        const DataNode& k = node.At(i);
        std::size_t n = k.IsArray() ? k.Size() : 0;
        // A key that is not a list counts as 0 entries and fails here. Four entries pass only with
        // dims 1, which is why tangents go to keys[0] alone.
        if (n != 2 && !(n == 4 && dims == 1 && !flag)) {
            context.Error(
                k, dims == 1 && !flag ? "a key is [time, value] or [time, value, in, out]" : "a key is [time, value]");
            return false;
        }
        if (!k.At(0).IsNumber()) {
            detail::TypeError(k.At(0), context, "a time in seconds");
            return false;
        }
        float time = static_cast<float>(k.At(0).AsNumber());
        // Equal times pass. Every dimension gets the same times, so checking keys[0] covers them
        // all.
        if (i > 0 && time < keys[0].back().key.time) {
            context.Error(k, "keys must be in time order");
            return false;
        }
        const DataNode& v = k.At(1);
        float values[3] = {0, 0, 0};
        if (flag) {
            if (!v.IsBool()) {
                detail::TypeError(v, context, "true or false");
                return false;
            }
            values[0] = v.AsBool() ? 1.f : 0.f;
        } else if (v.IsNumber()) {
            // One number serves every axis: the scale key [0.2, 1.2] sets x, y and z to 1.2.
            values[0] = values[1] = values[2] = static_cast<float>(v.AsNumber());
        } else if (dims == 3) {
            if (!detail::ReadFloats(v, context, values, 3, "[x, y, z] or a number")) return false;
        } else {
            detail::TypeError(v, context, "a number");
            return false;
        }
        for (int d = 0; d < dims; ++d) keys[d].push_back({{time, values[d], 0.f, 0.f}, false});
        if (n == 4) {
            float tangents[2];
            for (int t = 0; t < 2; ++t) {
                if (!k.At(2 + t).IsNumber()) {
                    detail::TypeError(k.At(2 + t), context, "a tangent");
                    return false;
                }
                tangents[t] = static_cast<float>(k.At(2 + t).AsNumber());
            }
            keys[0].back().key.inTangent = tangents[0];
            keys[0].back().key.outTangent = tangents[1];
            keys[0].back().tangents = true;
        }
    }
    // Written only after every key has passed, so a failed read leaves out alone. An empty list
    // succeeds with empty curves, which Finish and Rig::Bind skip.
    for (int d = 0; d < dims; ++d) out[d] = MakeCurve(std::move(keys[d]), interpolation);
    return true;
}

}  // namespace

Curve SteppedCurve(std::vector<CurveKey> keys) {
    for (CurveKey& k : keys) k.inTangent = k.outTangent = std::numeric_limits<float>::infinity();
    return Curve(std::move(keys));
}

void FieldTraits<ClipTrack>::Read(const DataNode& node, ClipTrack& track, ReadContext& context) {
    if (!node.IsObject()) return detail::TypeError(node, context, "a track object with a \"path\"");
    // Read before the values, so it applies wherever it stands in the object.
    ClipInterpolation interpolation = ClipInterpolation::Smooth;
    if (const DataNode* i = node.Find("interpolation"))
        FieldTraits<ClipInterpolation>::Read(*i, interpolation, context);
    if (const DataNode* p = node.Find("path")) FieldTraits<std::string>::Read(*p, track.path, context);
    track.curves.clear();
    // Axes are reached by adding 0, 1 or 2, so ClipChannel must keep each X, Y, Z in a row:
    // "rotation.y" becomes RotationX + 1.
    static const struct {
        const char* name;
        ClipChannel first;
    } kTransform[] = {
        {"position", ClipChannel::PositionX}, {"rotation", ClipChannel::RotationX}, {"scale", ClipChannel::ScaleX}};
    for (const std::string& key : node.Keys()) {
        if (key == "path" || key == "interpolation") continue;
        const DataNode& value = *node.Find(key);
        std::string_view base = key, axis;
        // "position.y" splits into "position" and "y"; for "Gauge.fill" the second part is a
        // property name, not an axis. Without a dot it stays empty.
        if (auto dot = key.find('.'); dot != std::string::npos) {
            base = std::string_view(key).substr(0, dot);
            axis = std::string_view(key).substr(dot + 1);
        }
        bool matched = false;
        for (const auto& t : kTransform) {
            if (base != t.name) continue;
            matched = true;
            int first = static_cast<int>(t.first);
            if (axis.empty()) {
                Curve curves[3];
                // ReadKeys has reported the error, and matched stays true, so the key is not
                // reported again as unknown.
                if (!ReadKeys(value, context, 3, false, interpolation, curves)) break;
                for (int d = 0; d < 3; ++d) track.Add(static_cast<ClipChannel>(first + d), std::move(curves[d]));
            } else if (axis == "x" || axis == "y" || axis == "z") {
                Curve curve;
                if (!ReadKeys(value, context, 1, false, interpolation, &curve)) break;
                track.Add(static_cast<ClipChannel>(first + (axis[0] - 'x')), std::move(curve));
            } else {
                context.Error(value, fmt::format("'{}' has no axis '{}' (x, y or z)", base, axis));
            }
        }
        if (matched) continue;
        // Flags become 1 and 0 and are stepped whatever the track's interpolation says, so the
        // value does not slide between them.
        if (key == "active") {
            Curve curve;
            if (ReadKeys(value, context, 1, true, ClipInterpolation::Step, &curve))
                track.Add(ClipChannel::Active, curve);
            continue;
        }
        const AnimatableFloat* property = axis.empty() ? nullptr : Animatable::Find(base, axis);
        if (!property) {
            context.Error(value, fmt::format("unknown value '{}': position, rotation, scale (each with .x, .y, .z), "
                                             "active, or Type.name of an animatable component value",
                                             key));
            continue;
        }
        Curve curve;
        if (ReadKeys(value, context, 1, false, interpolation, &curve)) track.Add(*property, std::move(curve));
    }
}

void FieldTraits<ClipEvent>::Read(const DataNode& node, ClipEvent& event, ReadContext& context) {
    if (!node.IsArray() || node.Size() < 2 || node.Size() > 3 || !node.At(0).IsNumber() || !node.At(1).IsString())
        return context.Error(node, "an event is [time, name] or [time, name, argument]");
    event.time = static_cast<float>(node.At(0).AsNumber());
    event.name = node.At(1).AsString();
    event.argument.clear();
    event.number = 0.f;
    if (node.Size() == 3) {
        const DataNode& arg = node.At(2);
        if (arg.IsNumber()) {
            event.number = static_cast<float>(arg.AsNumber());
            event.argument = fmt::format("{}", arg.AsNumber());
        } else if (arg.IsString()) {
            event.argument = arg.AsString();
        } else {
            detail::TypeError(arg, context, "a text or a number");
        }
    }
}

void Clip::Describe(Fields& fields) {
    fields("length", length);
    fields("loop", loop);
    fields("name", name);
    fields("tracks", tracks);
    fields("events", events);
    if (fields.GetMode() == Fields::Mode::Read && length < 0.f)
        fields.Context()->Error(*fields.Node()->Find("length"), "a length is 0 (from the keys) or more seconds");
}

// The reference points into the tracks vector, so adding a track for another path can invalidate
// it: finish with one before asking for the next.
ClipTrack& Clip::Track(std::string_view path) {
    for (ClipTrack& t : tracks)
        if (t.path == path) return t;
    tracks.push_back({std::string(path), {}});
    return tracks.back();
}

void Clip::Finish() {
    // Insertion sort: stable, and events are few.
    for (std::size_t i = 1; i < events.size(); ++i)
        for (std::size_t j = i; j > 0 && events[j].time < events[j - 1].time; --j) std::swap(events[j], events[j - 1]);
    // A length above 0 wins, even over later keys. After one Finish has filled it in, keys added
    // later do not extend it unless it is set back to 0.
    if (length > 0.f) return;
    // The last key of a curve is its latest. Keys up to 1 and an event at 1.5 give a length of
    // 1.5.
    for (const ClipTrack& t : tracks)
        for (const ClipCurve& c : t.curves)
            if (!c.curve.Empty()) length = std::max(length, c.curve.Keys().back().time);
    for (const ClipEvent& e : events) length = std::max(length, e.time);
}

std::string Clip::Name() const {
    if (!name.empty()) return name;
    std::string_view path = AssetPath();
    // The folder goes first, so that a dot in a folder name is not taken for the extension:
    // "props.v2/lid" gives "lid".
    if (auto slash = path.rfind('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    if (auto dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(0, dot);
    return std::string(path);
}

}  // namespace hearth

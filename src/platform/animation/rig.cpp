/*
 * Blends clips into one pose and writes it to the objects at and below a root. Bind gives the
 * values a clip drives their channels, shared with other clips that drive the same values. A step
 * then runs BeginPose, Sample or AddSnapshot to gather weighted sums, EndLayer to fold the sums
 * into the pose, and Apply; further layers repeat the middle part. The touched lists hold the
 * channels of the open layer, so that only those are folded.
 */
#include "platform/animation/rig.h"

#include "platform/math/math.h"

#include <algorithm>

namespace hearth {

namespace {
// w comes first in the vector, and AsQuat relies on that order to turn it back.
Vec4 AsVec4(const Quat& q) { return {q.w, q.x, q.y, q.z}; }
Quat AsQuat(const Vec4& v) { return Quat(v.x, v.y, v.z, v.w); }
// Rotations that cancel out sum to almost nothing; identity then stands in, since dividing by a
// zero length would give NaN.
Quat Normalized(const Vec4& v) {
    float length = glm::length(v);
    return length > 1e-12f ? AsQuat(v / length) : kIdentity;
}
}  // namespace

// Drops all channels, so binding numbers and snapshots from before no longer fit.
void Rig::Reset(Handle<Object> root) {
    *this = Rig();
    root_ = root;
}

int Rig::TargetFor(const std::string& path, const std::function<void(const std::string&)>& missing) {
    for (std::size_t i = 0; i < targetPaths_.size(); ++i)
        if (targetPaths_[i] == path) return targets_[i].object ? static_cast<int>(i) : -1;
    Handle<Object> object = path.empty() ? root_ : root_->Find(path);
    // A failed path is stored too, with an empty handle, so it is reported once and later calls
    // return -1 quietly.
    targetPaths_.push_back(path);
    targets_.push_back({object});
    if (!object) {
        missing(fmt::format("no object at '{}' below '{}'", path, root_->Path()));
        return -1;
    }
    return static_cast<int>(targets_.size() - 1);
}

int Rig::NewScalar(float rest) {
    // These arrays grow together: one channel number indexes all five.
    rest_.push_back(rest);
    pose_.push_back(rest);
    sum_.push_back(0.f);
    weight_.push_back(0.f);
    touched_.push_back(0);
    return static_cast<int>(rest_.size() - 1);
}

int Rig::Bind(const Clip& clip, const std::function<void(const std::string&)>& missing) {
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].clip == &clip) return static_cast<int>(i);
    Binding binding{&clip, {}, {}};
    for (const ClipTrack& track : clip.tracks) {
        int t = TargetFor(track.path, missing);
        if (t < 0) continue;
        Object& object = *targets_[t].object;
        RotationOp rotation{{nullptr, nullptr, nullptr}, object.LocalEulerAngles(), -1, kIdentity};
        for (const ClipCurve& c : track.curves) {
            if (c.curve.Empty()) continue;
            float first = c.curve.Keys().front().value;
            int axis = static_cast<int>(c.channel);
            // Points into targets_, which stays put here: TargetFor, which grows it, has run
            // before the loop over the curves.
            int* slot = nullptr;
            float rest = 0.f;
            // The comparisons and axis arithmetic rest on the order of ClipChannel: ScaleY is 7,
            // less ScaleX at 6, gives axis 1.
            if (c.channel <= ClipChannel::PositionZ) {
                slot = &targets_[t].position[axis];
                rest = object.LocalPosition()[axis];
            } else if (c.channel <= ClipChannel::RotationZ) {
                // Three angles form one rotation, so they are gathered here and become a single op
                // after the loop.
                rotation.axes[axis - static_cast<int>(ClipChannel::RotationX)] = &c.curve;
                continue;
            } else if (c.channel <= ClipChannel::ScaleZ) {
                axis -= static_cast<int>(ClipChannel::ScaleX);
                slot = &targets_[t].scale[axis];
                rest = object.LocalScale()[axis];
            } else if (c.channel == ClipChannel::Active) {
                slot = &targets_[t].active;
                rest = object.ActiveSelf() ? 1.f : 0.f;
            } else {
                Component* component = nullptr;
                for (const auto& candidate : object.Components())
                    if (&candidate->Type() == c.property->type && !candidate->IsDestroyed()) {
                        component = candidate.get();
                        break;
                    }
                if (!component) {
                    std::string what =
                        fmt::format("'{}' has no {} for '{}'", object.Path(), c.property->type->name, c.property->name);
                    if (std::find(reported_.begin(), reported_.end(), what) == reported_.end()) {
                        reported_.push_back(what);
                        missing(what);
                    }
                    continue;
                }
                // One channel per component and property, so that two clips driving the same value
                // blend rather than overwrite each other.
                auto found = std::find_if(values_.begin(), values_.end(), [&](const ValueTarget& v) {
                    return v.component.Get() == component && v.property == c.property;
                });
                if (found == values_.end()) {
                    values_.push_back(
                        {Handle<Component>(component), c.property, NewScalar(c.property->get(*component))});
                    // push_back may have moved the storage, so the iterator is taken afresh.
                    found = values_.end() - 1;
                }
                binding.scalars.push_back({&c.curve, found->channel, first});
                continue;
            }
            // Below 0 means no channel yet. The rest value is taken once, when the first clip
            // needs the channel.
            if (*slot < 0) *slot = NewScalar(rest);
            binding.scalars.push_back({&c.curve, *slot, first});
        }
        if (rotation.axes[0] || rotation.axes[1] || rotation.axes[2]) {
            Target& target = targets_[t];
            if (target.rotation < 0) {
                target.rotation = static_cast<int>(restRotations_.size());
                restRotations_.push_back(object.LocalRotation());
                poseRotations_.push_back(object.LocalRotation());
                rotationSum_.push_back(Vec4(0.f));
                rotationWeight_.push_back(0.f);
                rotationTouched_.push_back(0);
            }
            rotation.channel = target.rotation;
            // Axes without a curve keep the rest angle, as in Sample, so an additive difference
            // holds only what the curves changed.
            Vec3 first = rotation.rest;
            for (int a = 0; a < 3; ++a)
                if (rotation.axes[a]) first[a] = rotation.axes[a]->Keys().front().value;
            rotation.first = Euler(first);
            binding.rotations.push_back(rotation);
        }
    }
    bindings_.push_back(std::move(binding));
    return static_cast<int>(bindings_.size() - 1);
}

// Without this, a channel that no layer touches would keep the last step's value instead of
// returning to rest.
void Rig::BeginPose() {
    std::copy(rest_.begin(), rest_.end(), pose_.begin());
    std::copy(restRotations_.begin(), restRotations_.end(), poseRotations_.begin());
}

void Rig::AddScalar(int channel, float value, float weight) {
    // The first touch in a layer clears the old sums, so closing a layer need only reset the
    // touched marks.
    if (!touched_[channel]) {
        touched_[channel] = 1;
        touchedList_.push_back(channel);
        sum_[channel] = weight_[channel] = 0.f;
    }
    sum_[channel] += value * weight;
    weight_[channel] += weight;
}

void Rig::AddRotation(int channel, Vec4 value, float weight) {
    if (!rotationTouched_[channel]) {
        rotationTouched_[channel] = 1;
        rotationTouchedList_.push_back(channel);
        rotationSum_[channel] = Vec4(0.f);
        rotationWeight_[channel] = 0.f;
    }
    // q and -q are one rotation: take the one on the side of what is summed so far.
    if (glm::dot(rotationSum_[channel], value) < 0.f) value = -value;
    rotationSum_[channel] += value * weight;
    rotationWeight_[channel] += weight;
}

void Rig::Sample(int binding, float time, float weight, bool additive) {
    if (binding < 0 || weight <= 0.f) return;
    const Binding& b = bindings_[binding];
    for (const ScalarOp& op : b.scalars) {
        float value = op.curve->Evaluate(time);
        // An additive sample is the change since the first key: 2.5 on a curve that starts at 2,
        // at weight 0.5, adds 0.25. EndLayer must get the same additive flag.
        AddScalar(op.channel, additive ? value - op.first : value, weight);
    }
    for (const RotationOp& op : b.rotations) {
        Vec3 euler = op.rest;
        for (int a = 0; a < 3; ++a)
            if (op.axes[a]) euler[a] = op.axes[a]->Evaluate(time);
        Quat q = Euler(euler);
        // The turn from the first key to now, kept as a right-hand factor, which is how EndLayer
        // multiplies it onto the pose.
        if (additive) q = Inverse(op.first) * q;
        AddRotation(op.channel, AsVec4(q), weight);
    }
}

// Takes the raw sums out and leaves the layer empty and the pose untouched, so the mix can be fed
// back later with AddSnapshot.
void Rig::TakeLayer(Snapshot& out) {
    out.scalars.clear();
    out.rotations.clear();
    for (int c : touchedList_) {
        out.scalars.push_back({c, sum_[c], weight_[c]});
        touched_[c] = 0;
    }
    for (int c : rotationTouchedList_) {
        out.rotations.push_back({c, rotationSum_[c], rotationWeight_[c]});
        rotationTouched_[c] = 0;
    }
    touchedList_.clear();
    rotationTouchedList_.clear();
}

void Rig::AddSnapshot(const Snapshot& snapshot, float weight) {
    if (weight <= 0.f) return;
    for (const Snapshot::Scalar& s : snapshot.scalars) {
        AddScalar(s.channel, 0.f, 0.f);
        sum_[s.channel] += s.sum * weight;
        weight_[s.channel] += s.weight * weight;
    }
    for (const Snapshot::Rotation& r : snapshot.rotations) {
        float w = r.weight * weight;
        // Divides to the average and lets AddRotation multiply by w, which nets r.sum * weight
        // while still choosing the sign. The test on w also keeps a zero r.weight from being
        // divided by.
        if (w > 0.f) AddRotation(r.channel, r.sum / r.weight, w);
    }
}

void Rig::EndLayer(float weight, bool additive) {
    for (int c : touchedList_) {
        touched_[c] = 0;
        if (additive) {
            pose_[c] += weight * sum_[c];
            continue;
        }
        float total = weight_[c];
        // Weights totalling 1 or more are averaged; below 1 the remainder comes from the pose
        // beneath. A value of 10 at weight 0.25 over a pose of 2 gives 2.5 + 0.75 * 2 = 4.
        float mixed = total >= 1.f ? sum_[c] / total : sum_[c] + (1.f - total) * pose_[c];
        pose_[c] += weight * (mixed - pose_[c]);
    }
    for (int c : rotationTouchedList_) {
        float total = rotationWeight_[c];
        Quat& pose = poseRotations_[c];
        // The weight a layer leaves over goes to what lies beneath; summed here, since AddRotation would start the
        // channel anew (and grow the list this loop walks).
        Vec4& sum = rotationSum_[c];
        auto fill = [&](Vec4 value) {
            if (glm::dot(sum, value) < 0.f) value = -value;
            sum += value * (1.f - total);
        };
        // A full-weight layer (the usual case) needs no slerp.
        if (additive) {
            // The missing weight goes to no turn at all, so a half-weight sample turns about half
            // as far.
            if (total < 1.f) fill(AsVec4(kIdentity));
            Quat delta = Normalized(sum);
            pose = pose * (weight >= 1.f ? delta : Slerp(kIdentity, delta, weight));
            continue;
        }
        if (total < 1.f) fill(AsVec4(pose));
        pose = weight >= 1.f ? Normalized(sum) : Slerp(pose, Normalized(sum), weight);
    }
    for (int c : rotationTouchedList_) rotationTouched_[c] = 0;
    touchedList_.clear();
    rotationTouchedList_.clear();
}

void Rig::Apply() {
    for (const Target& t : targets_) {
        Object* o = t.object.Get();
        if (!o) continue;
        if (t.position[0] >= 0 || t.position[1] >= 0 || t.position[2] >= 0) {
            // Starts from the object's current values, so axes without a channel stay free for
            // other code to move.
            Vec3 p = o->LocalPosition(), now = p;
            for (int a = 0; a < 3; ++a)
                if (t.position[a] >= 0) p[a] = pose_[t.position[a]];
            if (p != now) o->SetLocalPosition(p);
        }
        if (t.rotation >= 0 && poseRotations_[t.rotation] != o->LocalRotation())
            o->SetLocalRotation(poseRotations_[t.rotation]);
        if (t.scale[0] >= 0 || t.scale[1] >= 0 || t.scale[2] >= 0) {
            Vec3 s = o->LocalScale(), now = s;
            for (int a = 0; a < 3; ++a)
                if (t.scale[a] >= 0) s[a] = pose_[t.scale[a]];
            if (s != now) o->SetLocalScale(s);
        }
        if (t.active >= 0) {
            // Blending can give fractions, so 0.5 is the cut: on at weight 0.4 against off at 0.6
            // gives 0.4, which is inactive.
            bool active = pose_[t.active] >= 0.5f;
            if (active != o->ActiveSelf()) o->SetActive(active);
        }
    }
    for (const ValueTarget& v : values_) {
        Component* c = v.component.Get();
        if (!c) continue;
        float value = pose_[v.channel];
        // The setter is called only when the value differs, so a steady pose causes no writes.
        if (v.property->get(*c) != value) v.property->set(*c, value);
    }
}

}  // namespace hearth

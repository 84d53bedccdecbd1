#pragma once
// The animated parts of one object tree: clips bound to its objects and components, weighted samples of them mixed
// layer by layer, and the result written back. Animators and clip players each own one.
//
// A pose starts from the rest pose (what the parts were when first bound). Each layer mixes weighted samples; where
// its weights add up to less than 1 the pose below fills the rest, so a value that the playing clips do not animate
// returns to the pose below. An override layer then blends its result over the pose by the layer's weight; an
// additive one adds how far its clips moved from their first key. Rotations blend as rotations.

#include "platform/animation/clip.h"
#include "platform/scene/object.h"

#include <functional>
#include <string>
#include <vector>

namespace hearth {

class Rig {
public:
    /// Sums of one layer, kept to fade out from where an interrupted cross-fade was.
    struct Snapshot {
        struct Scalar {
            int channel;
            float sum, weight;
        };
        struct Rotation {
            int channel;
            Vec4 sum;
            float weight;
        };
        std::vector<Scalar> scalars;
        std::vector<Rotation> rotations;
        bool Empty() const { return scalars.empty() && rotations.empty(); }
    };

    /// Forgets every binding; paths start at root from now on.
    void Reset(Handle<Object> root);
    Handle<Object> Root() const { return root_; }
    /// The clip's tracks bound to the tree; the same clip gives the same index. A path or component the tree lacks
    /// is skipped and told to `missing` once per rig.
    int Bind(const Clip& clip, const std::function<void(const std::string&)>& missing);

    void BeginPose();
    /// Adds the clip's values at `time` seconds (already wrapped or clamped) to the layer being mixed.
    void Sample(int binding, float time, float weight, bool additive);
    /// Moves the layer's sums into a snapshot, leaving the layer empty.
    void TakeLayer(Snapshot& out);
    void AddSnapshot(const Snapshot& snapshot, float weight);
    void EndLayer(float weight, bool additive);
    /// Writes the pose to what changed.
    void Apply();

    std::size_t ChannelCount() const { return rest_.size() + restRotations_.size(); }

private:
    struct Target {
        Handle<Object> object;
        int position[3] = {-1, -1, -1};
        int scale[3] = {-1, -1, -1};
        int rotation = -1;
        int active = -1;
    };
    struct ValueTarget {
        Handle<Component> component;
        const AnimatableFloat* property = nullptr;
        int channel = -1;
    };
    struct ScalarOp {
        const Curve* curve;
        int channel;
        float first;
    };
    struct RotationOp {
        const Curve* axes[3];
        Vec3 rest;
        int channel;
        Quat first;
    };
    struct Binding {
        const Clip* clip;
        std::vector<ScalarOp> scalars;
        std::vector<RotationOp> rotations;
    };

    int TargetFor(const std::string& path, const std::function<void(const std::string&)>& missing);
    int NewScalar(float rest);
    void AddScalar(int channel, float value, float weight);
    void AddRotation(int channel, Vec4 value, float weight);

    Handle<Object> root_;
    std::vector<Target> targets_;
    std::vector<std::string> targetPaths_;
    std::vector<ValueTarget> values_;
    std::vector<Binding> bindings_;
    std::vector<std::string> reported_;

    std::vector<float> rest_, pose_, sum_, weight_;
    std::vector<char> touched_;
    std::vector<int> touchedList_;
    std::vector<Quat> restRotations_, poseRotations_;
    std::vector<Vec4> rotationSum_;
    std::vector<float> rotationWeight_;
    std::vector<char> rotationTouched_;
    std::vector<int> rotationTouchedList_;
};

}  // namespace hearth

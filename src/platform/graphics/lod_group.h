#pragma once
// Lighter meshes for a model far from the camera. Each row names the looks of one mesh, nearest first; the band the
// main camera's distance falls in picks the look, and every mesh filter below the group that shows a look of a row
// takes that row's look of the band. Parts that come and go (faces, hair styles) are found when the band changes.

#include "platform/graphics/shapes.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

#include <memory>
#include <vector>

namespace hearth {

class LodGroup : public Component {
public:
    struct Looks {
        std::vector<std::shared_ptr<MeshAsset>> looks;  ///< Nearest first; a band past the end takes the last.
        void Describe(Fields& f) { f("looks", looks); }
    };

    void Describe(Fields& f) override;
    void LateUpdate() override;

    /// The band of a camera this far away: the first whose limit it is within, else the one past the last limit.
    int BandAt(float distance) const;
    /// Gives every filter below the group the looks of this band.
    void Show(int band);
    /// The band shown, or -1 before the first.
    int Band() const { return band_; }

    std::vector<float> distances;  ///< The far limit of each band but the last, rising.
    std::vector<Looks> meshes;

private:
    int band_ = -1;
};

}  // namespace hearth

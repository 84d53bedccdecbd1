#pragma once
// Meshes described by shape in content: a "Mesh" file lists parts, each a shape with a place, a colour and the
// submesh (material slot) it draws with.
//
//     {"type": "Mesh", "parts": [
//         {"type": "RoundedBox", "size": [2, 0.2, 1], "radius": 0.08},
//         {"type": "Lathe", "profile": [[0, 0], [0.4, 0.05], [0.45, 0.3]], "position": [0, 0.1, 0], "submesh": 1}]}

#include "platform/geometry/mesh_data.h"
#include "platform/geometry/shape_style.h"
#include "platform/scene/fields.h"

#include <memory>
#include <optional>
#include <vector>

namespace hearth {

class Mesh;

/// One shape of a mesh: its own parameters plus where it sits.
class ShapePart : public Record {
public:
    void Describe(Fields& f) override;
    /// The shape in its own space, before the part's place.
    virtual MeshData Build() const = 0;
    /// Built and moved into place.
    MeshData BuildPlaced() const;

    Vec3 position{0.f};
    Quat rotation = kIdentity;
    Vec3 scale{1.f};
    std::optional<Color> color;
    Vec2 uvScale{1.f, 1.f};
    Vec2 uvOffset{0.f, 0.f};
    bool uvInUnits = false;
    int submesh = 0;

protected:
    ShapeStyle Style() const;
};

/// A mesh asset: parts merged into one MeshData, uploaded to the GPU on first draw.
class MeshAsset : public Asset {
public:
    void Describe(Fields& f) override;
    bool OnLoaded(ReadContext& context) override;

    const MeshData& Data() const { return data_; }
    /// The GPU mesh; needs a live window. Made on first use.
    const std::shared_ptr<Mesh>& Gpu();
    /// A mesh asset from geometry made in code (for generated meshes).
    static std::shared_ptr<MeshAsset> FromData(MeshData data);

    std::vector<std::shared_ptr<ShapePart>> parts;

private:
    MeshData data_;
    std::shared_ptr<Mesh> gpu_;
};

}  // namespace hearth

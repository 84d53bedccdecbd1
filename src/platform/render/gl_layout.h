#pragma once
// Vertex attribute slots shared by the mesh uploads and the shader sources.

namespace hearth::gl_layout {

inline constexpr int kPosition = 0;
inline constexpr int kNormal = 1;
inline constexpr int kUv = 2;
inline constexpr int kColor = 3;
inline constexpr int kBoneIndices = 4;
inline constexpr int kBoneWeight = 5;
/// Per instance: the world matrix in four columns, the normal matrix in three, then the draw's colour.
inline constexpr int kInstanceWorld = 6;
inline constexpr int kInstanceNormal = 10;
inline constexpr int kInstanceColor = 13;
inline constexpr int kInstanceFloats = 16 + 12 + 4;

/// Texture unit of the shadow map; materials use the units below it.
inline constexpr int kShadowUnit = 15;
/// Largest bone palette of a skinned draw.
inline constexpr int kMaxBones = 32;

}  // namespace hearth::gl_layout

#pragma once
// A coloured rectangle or a sprite: plain, nine-sliced (corners keep their size, edges and middle stretch), or
// filled (a bar along x or y, or a pie of a full turn), optionally keeping the sprite's aspect.

#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/sprite.h"

#include <memory>

namespace hearth::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where a fill starts: Left or Right for horizontal fills, Bottom or Top for vertical ones, any for radial ones
/// (the middle of that edge).
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic, public LayoutContent {
public:
    void Describe(Fields& fields) override;
    void Emit(DrawBuilder& out, const Rect& rect) override;
    bool PollLayoutChange() override;
    void ContentSize(int axis, float& min, float& preferred) override;

    /// Sizes the element to the sprite's native size.
    void SetNativeSize();

    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;  ///< Simple and filled: the sprite's shape, centred in the rectangle.
    bool fillCenter = true;       ///< Sliced: draw the middle.
    float borderScale = 1.f;      ///< Sliced: multiplies the borders' size.
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Top;
    float fillAmount = 1.f;  ///< 0..1.
    bool clockwise = true;   ///< Radial fills.

private:
    const Sprite* measured_ = nullptr;
};

/// Emits a fill of the unit square [0,1]² as quads in unit coordinates (for tests and the image itself).
void FillQuads(FillMethod method, FillOrigin origin, float amount, bool clockwise,
               std::vector<std::array<Vec2, 4>>& out);

}  // namespace hearth::ui

HEARTH_ENUM_NAMES(hearth::ui::ImageType, Simple, Sliced, Filled);
HEARTH_ENUM_NAMES(hearth::ui::FillMethod, Horizontal, Vertical, Radial360);
HEARTH_ENUM_NAMES(hearth::ui::FillOrigin, Left, Right, Bottom, Top);

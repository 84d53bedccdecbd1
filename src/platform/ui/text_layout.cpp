/*
 * Splits a nine-way alignment into two placement factors.
 */
#include "platform/ui/text_layout.h"

namespace hearth::ui {

Vec2 AlignmentFactors(Alignment alignment) {
    // Relies on the enum's row-by-row order: MiddleRight is 5, giving column 2 and row 1, so (1,
    // 0.5).
    int i = static_cast<int>(alignment);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

}  // namespace hearth::ui

#pragma once
// How the pause and exit dialogs come and go, on real time since they stop the game: the background fades in, the
// title grows and both arrows flash in; going, the arrows and the title shrink and the background fades out.

#include "platform/motion/tween.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <functional>

namespace dialogs {

struct DialogParts {
    hearth::Handle<hearth::ui::Image> background;
    hearth::Handle<hearth::ui::RectTransform> title;
    hearth::Handle<hearth::ui::RectTransform> firstArrow;
    hearth::Handle<hearth::ui::RectTransform> secondArrow;
};

/// Fades the background in from `fromAlpha`; ends with the second arrow's tween.
hearth::Routine ShowDialog(DialogParts parts, float fromAlpha);
/// Shrinks and fades the dialog away, then runs `done`.
hearth::Routine HideDialog(DialogParts parts, std::function<void()> done);

}  // namespace dialogs

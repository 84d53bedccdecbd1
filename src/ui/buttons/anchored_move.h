#pragma once
// Tweens of a UI element's anchored position, on game time, belonging to the element's object (killing the
// object's tweens stops them).

#include "platform/math/types.h"
#include "platform/motion/tween.h"
#include "platform/ui/rect_transform.h"

hearth::TweenHandle MoveAnchored(hearth::ui::RectTransform& rect, hearth::Vec2 to, float seconds);

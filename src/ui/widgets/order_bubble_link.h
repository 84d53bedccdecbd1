#pragma once
// How a button answers taps on the order bubble while it is enabled: it listens to the bubble's start target, and
// the first one to start clears every listener, so that one tap never starts two things.

#include "platform/scene/component.h"

#include <functional>

namespace order_bubble {
/// Listens to the bubble's start target (once; a second call replaces the first).
void Listen(hearth::Component& owner, std::function<void()> onTap);
void StopListening(hearth::Component& owner);
/// Drops every listener of the bubble's start target.
void ClearListeners();
}  // namespace order_bubble

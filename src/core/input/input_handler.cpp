/*
 * Registers the component and empties its five static events on a static reset, dropping their
 * subscribers.
 */
#include "core/input/input_handler.h"

#include "platform/base/statics.h"

HEARTH_COMPONENT(InputHandler);

namespace {
HEARTH_STATIC_RESET([] {
    InputHandler::OnDive = {};
    InputHandler::OnBeginDragEvent = {};
    InputHandler::OnDragEvent = {};
    InputHandler::OnEndDragEvent = {};
    InputHandler::OnClickEvent = {};
});
}  // namespace

/*
 * Registers the centring component, and the icon assets by explicit name.
 */
#include "core/screens/ui_markers.h"

HEARTH_COMPONENT(UICentering);

namespace UIElements {
HEARTH_ASSET_NAMED(Icon, "UIElements.Icon");
HEARTH_ASSET_NAMED(OrderIcon, "UIElements.OrderIcon");
}  // namespace UIElements

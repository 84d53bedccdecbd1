/*
 * Registers the component under its qualified name and looks up the renderer once, at start.
 */
#include "core/scene/uv_scroll.h"

#include "platform/scene/object.h"

namespace Trevanola {

HEARTH_COMPONENT_NAMED(UVScroll, "Trevanola.UVScroll");

void UVScroll::Start() { m_renderer = Get<hearth::MeshRenderer>(); }

}  // namespace Trevanola

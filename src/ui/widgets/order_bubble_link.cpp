#include "ui/widgets/order_bubble_link.h"

#include "ui/widgets/widget_order.h"

#include "platform/scene/world.h"

namespace {
hearth::ui::Button* Target() {
    // Searched rather than asked of the screen manager: buttons enable while the scene is still being built.
    WidgetOrder* bubble = hearth::World::Current().FindFirst<WidgetOrder>(true);
    return bubble ? bubble->StartLevelButton() : nullptr;
}
}  // namespace

namespace order_bubble {
void Listen(hearth::Component& owner, std::function<void()> onTap) {
    hearth::ui::Button* button = Target();
    if (!button) return;
    button->onClick.UnsubscribeAll(&owner);
    button->onClick.Subscribe(&owner, std::move(onTap));
}

void StopListening(hearth::Component& owner) {
    if (hearth::ui::Button* button = Target()) button->onClick.UnsubscribeAll(&owner);
}

void ClearListeners() {
    if (hearth::ui::Button* button = Target()) button->onClick.Clear();
}
}  // namespace order_bubble

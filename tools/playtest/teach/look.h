#pragma once
// Small looks into the scene that several teachers share. They find, never make: a manager that is missing stays
// missing.

#include "../bot.h"

#include "core/screens/custom_button.h"
#include "core/screens/ui_screens.h"

#include "platform/scene/world.h"
#include "platform/ui/button.h"

namespace playtest {

template <class T>
T* Find(Bot& bot) {
    return bot.GetEngine().GetWorld().FindFirst<T>();
}

inline TypeScreen CurrentScreen(Bot& bot) {
    UIScreens* screens = Find<UIScreens>(bot);
    return screens ? screens->CurrentScreen() : TypeScreen::NONE;
}

/// Where to tap a game button that takes a click now.
inline std::optional<hearth::Vec2> Tappable(Bot& bot, CustomButton* button) {
    if (!button || !button->IsActiveAndEnabled() || !button->IsClickable()) return std::nullopt;
    return bot.Reachable(&button->Owner());
}

inline std::optional<hearth::Vec2> Tappable(Bot& bot, hearth::ui::Button* button) {
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return std::nullopt;
    return bot.Reachable(&button->Owner());
}

}  // namespace playtest

#pragma once
// Small looks into the scene that several teachers share. They find, never make: a manager that is missing stays
// missing.

#include "../bot.h"

#include "core/screens/custom_button.h"
#include "core/screens/ui_screens.h"

#include "platform/scene/handle.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"

#include <cstdint>
#include <vector>

namespace playtest {

/// The first T on an active object, as the world's FindFirst finds it. The teachers ask for the same screens every
/// tick, most of them not up: every T, up or not, is listed once while the scene's structure stays the same, and
/// each ask only checks which of them is up.
template <class T>
T* Find(Bot& bot) {
    hearth::World& world = bot.GetEngine().GetWorld();
    static std::uint64_t serial = 0;
    static std::vector<hearth::Handle<T>> all;
    if (serial == 0 || serial != world.StructureSerial()) {
        all.clear();
        for (T* found : world.FindAll<T>(true)) all.emplace_back(found);
        serial = world.StructureSerial();
    }
    for (const hearth::Handle<T>& handle : all)
        if (T* found = handle.Get(); found && !found->IsDestroyed() && found->Owner().ActiveInHierarchy()) return found;
    return nullptr;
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

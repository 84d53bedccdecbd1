/*
 * Opens and closes the debug console by a gesture and, in a second component, slows the game down
 * on purpose. Both check for test mode in Awake and destroy themselves outside it. The console's
 * visibility event keeps isShow current, and Switch relies on that flag to choose between showing
 * and hiding.
 */
#include "core/conductors/debug/game_debug.h"

#include "core/conductors/boot/game_test.h"

#include "platform/console/console.h"
#include "platform/input/input_queue.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(GameDebug);
HEARTH_COMPONENT(DownGradePerfomace);

namespace {
/// Outside test mode the debug tools are not part of the scene.
bool RemovedOutsideTestMode(hearth::Component& component) {
    if (ZQ::GameTest::isEnabled) return false;
    hearth::World::Current().Destroy(component);
    return true;
}
}  // namespace

void GameDebug::Awake() {
    if (RemovedOutsideTestMode(*this)) return;
    hearth::Console& console = hearth::Console::Instance();
    if (console.Commands().empty()) console.RegisterBuiltIn();
}

void GameDebug::OnEnable() {
    hearth::Console& console = hearth::Console::Instance();
    // The event reports only later changes, so the present state is read first.
    isShow = console.IsVisible();
    visibility_ = console.OnVisibilityChanged.Subscribe(this, [this](bool visible) { isShow = visible; });
}

void GameDebug::OnDisable() { hearth::Console::Instance().OnVisibilityChanged.Unsubscribe(visibility_); }

void GameDebug::Update() {
    const hearth::InputTick& input = hearth::input::ThisTick();
    float now = static_cast<float>(hearth::World::Current().Now());
    // While the gesture is held it toggles once a second: after a switch at 10.0 the next comes at
    // 11.0 or later.
    if (now - lastTap >= 1.f && (input.fingers > 2 || input.LetterHeld('c'))) {
        Switch();
        lastTap = now;
    }
}

void GameDebug::Switch() {
    hearth::Console& console = hearth::Console::Instance();
    if (isShow)
        console.Hide();
    else
        console.Show();
}

void DownGradePerfomace::Awake() { RemovedOutsideTestMode(*this); }

void DownGradePerfomace::Update() {
    hearth::World& world = hearth::World::Current();
    for (int i = 0; i < countIteration; ++i) world.Destroy(world.Create("[DownGradePerfomace Item]"));
}

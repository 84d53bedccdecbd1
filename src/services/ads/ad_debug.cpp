/*
 * Disabling or destroying the held instance clears GameTest::useDebugAdReady, after which
 * AD::IsVideoReady answers from the skip switch or the channel; another instance leaves the flag
 * alone.
 */
#include "services/ads/ad_debug.h"

#include "core/conductors/boot/game_test.h"

#include "platform/scene/world.h"

namespace ZQ {

HEARTH_COMPONENT_NAMED(AdDebug, "ZQ.AdDebug");

void AdDebug::Describe(hearth::Fields& f) { f("isAdReady", isAdReady); }

void AdDebug::Start() { hearth::World::Current().Destroy(OwnerHandle()); }

void AdDebug::OnDisable() {
    if (_inst.Get() == this) GameTest::useDebugAdReady = false;
}

void AdDebug::OnDestroy() {
    if (_inst.Get() == this) GameTest::useDebugAdReady = false;
    SingletonGameObject<AdDebug>::OnDestroy();
}

}  // namespace ZQ

#include "world/money/pulse.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(Pulse);

void Pulse::OnEnable() {
    tweener.Kill(true);  // the punch cut short by the last disabling ends where it was going
    beat_ = StartRoutine(Beat());
}

void Pulse::OnDisable() { StopRoutine(beat_); }

hearth::Routine Pulse::Beat() {
    co_await hearth::WaitRealtime(0.5f);
    while (true) {
        tweener = Owner().PunchScale(hearth::Vec3(0.4f), 0.6f, 0, 1.f);
        Owner().RotateLocal({0.f, 0.f, -20.f}, 0.6f);
        co_await tweener;
        Owner().RotateLocal({0.f, 0.f, 0.f}, 0.6f);
        tweener = Owner().PunchScale(hearth::Vec3(0.4f), 0.6f, 0, 1.f);
        co_await hearth::WaitRealtime(1.5f);
    }
}

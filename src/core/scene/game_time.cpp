/*
 * Counts the holds on game time and keeps aside the scale to restore when the count is back at
 * zero. While the count is above zero, SetScale and Scale work on the kept scale and leave the
 * world's alone. Each Stop is to be paired with one Resume; GameTimeHold keeps that pairing for a
 * single holder.
 */
#include "core/scene/game_time.h"

#include "platform/base/statics.h"
#include "platform/scene/world.h"

namespace {
int holds = 0;
float resumeScale = 1.f;
HEARTH_STATIC_RESET([] {
    holds = 0;
    resumeScale = 1.f;
});
}  // namespace

void GameTime::SetScale(float scale) {
    if (scale < 0.f) scale = 0.f;
    if (holds > 0)
        resumeScale = scale;
    else
        hearth::World::Current().SetTimeScale(scale);
}

float GameTime::Scale() { return holds > 0 ? resumeScale : hearth::World::Current().TimeScale(); }

float GameTime::Stop() {
    // The first dialog takes the running scale; code that set the world's scale directly is honoured too.
    if (holds == 0) resumeScale = hearth::World::Current().TimeScale();
    ++holds;
    hearth::World::Current().SetTimeScale(0.f);
    return resumeScale;
}

void GameTime::Resume() {
    // A Resume that comes after Reset finds no hold and must not take the count below zero.
    if (holds == 0) return;
    // With two holds the first Resume only counts down to 1 and time stays stopped; the second
    // restores the scale.
    if (--holds == 0) hearth::World::Current().SetTimeScale(resumeScale);
}

bool GameTime::IsStopped() { return holds > 0; }

void GameTime::Reset() {
    holds = 0;
    resumeScale = 1.f;
    hearth::World::Current().SetTimeScale(1.f);
}

float GameTimeHold::Take() {
    if (!held_) {
        held_ = true;
        found_ = GameTime::Stop();
    }
    return found_;
}

void GameTimeHold::Release() {
    if (!held_) return;
    held_ = false;
    GameTime::Resume();
}

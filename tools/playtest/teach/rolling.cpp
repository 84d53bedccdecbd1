// The rolling stage. On the hold-to-roll tip (time stopped, the tip up) the bot presses. Then `good` holds the finger
// down once a good sheet's start is within the dive's lead ahead of the roll, keeps holding while it rolls the sheet
// up, and lets go before bad sheets, obstacle groups and saws; `poor` lets go after the tip and flies over the whole
// track. (`monkey` plays at random first, as the bot does everywhere, then as `good`.) At the finish a held finger is
// let go.

#include "look.h"

#include "stations/rolling/complex_surface.h"
#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/roll/roll.h"
#include "stations/rolling/roll/roll_mover.h"
#include "stations/rolling/stage/rolling_phase_data.h"
#include "stations/rolling/track/level_object.h"
#include "stations/rolling/track/obstacle_group.h"

#include "ui/tutorials/widget_tutorial.h"

#include "platform/scene/object.h"

#include <algorithm>
#include <string>
#include <vector>

namespace playtest {
namespace {

constexpr hearth::Vec2 kFinger{540.f, 760.f};  // clear of the HUD's buttons and bars
constexpr float kEarly = 0.3f;                 // how far before a sheet's start the roll may touch down
constexpr float kLateEnd = 0.25f;              // let go this close to a sheet's end
constexpr float kDangerMargin = 1.2f;

struct Span {
    float from, to;
};

/// What lies on the track, by world z.
struct Track {
    std::vector<Span> good;  ///< Sheets still to roll, in track order.
    std::vector<Span> bad;   ///< Bad sheets, obstacle groups and saws.
};

Track Read(LevelObject& level) {
    Track track;
    for (const auto& handle : level.Surfaces())
        if (const ComplexSurface* sheet = handle.Get())
            (sheet->IsBad() ? track.bad : track.good).push_back({sheet->WorldMinZ(), sheet->WorldMaxZ()});
    for (const auto& handle : level.Objects())
        if (const ComplexRollingObject* group = handle.Get()) {
            float z = group->Position().z + group->bounds.center.z, half = group->bounds.extents.z;
            track.bad.push_back({z - half, z + half});
        }
    // Saws are found by name: the bot needs only where they stand.
    std::vector<hearth::Object*> open{&level.Owner()};
    while (!open.empty()) {
        hearth::Object* at = open.back();
        open.pop_back();
        for (const auto& component : at->Components())
            if (component->TypeName() == "Saw") track.bad.push_back({at->Position().z - 1.f, at->Position().z + 1.f});
        for (const auto& child : at->Children())
            if (child && child->ActiveInHierarchy()) open.push_back(child.Get());
    }
    std::sort(track.good.begin(), track.good.end(), [](Span a, Span b) { return a.from < b.from; });
    return track;
}

Answer DecideRolling(Bot& bot) {
    auto* phase = Find<Phases::Rolling::RollingPhase>(bot);
    if (!phase) return Answer::Pass();
    if (phase->IsCompleted()) return bot.Holding() ? Answer::Do(Move::Release("let go at the finish")) : Answer::Pass();
    PlayerRoll* owner = phase->GetPlayerRoll();
    LevelObject* level = phase->descriptor ? phase->descriptor->GetLevelObject() : nullptr;
    if (!owner || !level) return Answer::Wait("the rolling stage to be made");

    hearth::World& world = bot.GetEngine().GetWorld();
    auto* tip = Find<WidgetTutorial>(bot);
    if (world.TimeScale() <= 0.f && tip && tip->IsShowing())
        return Answer::Do(Move::Press(kFinger, "hold on the hold-to-roll tip"));
    Roll* roll = owner->GetRoll();
    if (!owner->IsRuning() || !roll) {
        if (bot.Holding()) return Answer::Do(Move::Release("let go while no roll is down"));
        return Answer::Wait("a roll to be put down");
    }
    if (bot.GetStyle().skill == Skill::Poor)
        return bot.Holding() ? Answer::Do(Move::Release("poor: fly over the track"))
                             : Answer::Wait("the roll flies to the end");

    const Track track = Read(*level);
    const float z = owner->Position().z, speed = RollMover::MoveSpeed();
    // Touching down takes the owner's height at the dive speed; meanwhile the roll goes on forward.
    const float lead = speed * owner->Position().y / std::max(RollMover::diveSpeed, 1.f);
    const float rise = speed * (1.f / std::max(RollMover::restSpeed, 1.f)) + kDangerMargin;
    const bool danger = std::any_of(track.bad.begin(), track.bad.end(),
                                    [&](Span s) { return s.from <= z + rise + lead && s.to >= z - 0.5f; });
    const ComplexSurface* rolling = roll->HoverSurface();
    if (rolling && !rolling->IsBad() && !danger && z < rolling->WorldMaxZ() - kLateEnd)
        return Answer::Do(Move::Press(kFinger, "hold while the roll rolls a sheet up"));
    for (std::size_t i = 0; i < track.good.size(); ++i) {
        const Span s = track.good[i];
        if (s.to - kLateEnd <= z) continue;
        if (z + lead >= s.from - kEarly && !danger)
            return Answer::Do(Move::Press(kFinger, "dive onto sheet " + std::to_string(i + 1)));
        if (bot.Holding()) return Answer::Do(Move::Release("let go before what is not a good sheet"));
        return Answer::Wait("the roll flies to sheet " + std::to_string(i + 1));
    }
    if (bot.Holding()) return Answer::Do(Move::Release("let go: no good sheet left"));
    return Answer::Wait("the roll flies to the finish");
}

}  // namespace
PLAYTEST_TEACHER(rolling, 75, DecideRolling);
}  // namespace playtest

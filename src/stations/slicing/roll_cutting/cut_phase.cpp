#include "stations/slicing/roll_cutting/cut_phase.h"

#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/roll/roll.h"

#include "ui/widgets/widget_sushi_stash.h"

#include "core/camera/eye.h"
#include "core/conductors/level/game_cycle.h"
#include "core/level/game_stash.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/graphics/scene_camera.h"
#include "platform/motion/easing.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>

HEARTH_COMPONENT(CutPhase);

namespace {
const hearth::Quat kAlongZ = hearth::Euler({0.f, -90.f, 0.f});
constexpr float kKnifeBack = 1.f;      ///< The knife waits this far before the stop point: the first cut line.
constexpr float kKnifeArrival = 30.f;  ///< It slides in from this far to the right.
}  // namespace

void CutPhase::Describe(hearth::Fields& f) {
    f("playerKnifeTemplate", playerKnifeTemplate);
    f("playerRoll", playerRoll);
    f("_isSkip", _isSkip);
    f("_zRollsOffset", _zRollsOffset);
}

void CutPhase::Launch(PlayerRoll* owner, bool skip) {
    playerRoll = owner;
    _isSkip = skip;
}

void CutPhase::Start() {
    _cuttingOrder = &Owner().GetOrAdd<CuttingOrder>();
    _cuttingOrder->RegisterOrder();
    StartRoutine(Slicing(_isSkip));
}

void CutPhase::SetOutput(std::vector<hearth::Handle<hearth::Object>> pieces) {
    GameStash::RollsOnPlate = std::move(pieces);
}

Roll* CutPhase::FinishedRoll() {
    if (!playerRoll) return nullptr;
    if (Roll* current = playerRoll->GetRoll()) return current;
    // The track ended while a gate's chopsticks were lifting the roll away, so no fresh roll came down: the first
    // stashed roll comes to the stop in its place, and nothing the gates kept is lost.
    std::vector<hearth::Handle<Roll>>& stash = playerRoll->StashRolls();
    auto first = std::find_if(stash.begin(), stash.end(), [](const hearth::Handle<Roll>& r) { return bool(r); });
    if (first == stash.end()) return nullptr;
    Roll* roll = first->Get();
    stash.erase(first);
    roll->Owner().SetActive(true);
    return roll;
}

std::vector<hearth::Handle<Roll>> CutPhase::StashedBehind(const Roll* finished) {
    std::vector<hearth::Handle<Roll>> behind;
    for (const hearth::Handle<Roll>& roll : playerRoll->StashRolls())
        if (roll && roll.Get() != finished && std::find(behind.begin(), behind.end(), roll) == behind.end())
            behind.push_back(roll);
    return behind;
}

std::vector<hearth::Handle<Roll>> CutPhase::RollsInCuttingOrder(hearth::Handle<Roll> finished) {
    // A roll still being lifted away when the track ended may be both finished and stashed: it is cut once.
    std::vector<hearth::Handle<Roll>> once = StashedBehind(finished.Get());
    if (finished) once.insert(once.begin(), finished);
    playerRoll->StashRolls() = once;
    return once;
}

hearth::Routine CutPhase::Slicing(bool skip) {
    Roll* roll = FinishedRoll();
    if (!roll) {
        hearth::log::Error("The cutting stage has no roll to cut.");
        SetOutput({});
        GameCycle::Instance().ToNextPhase();
        co_return;
    }
    const hearth::Handle<Roll> finished = roll;
    // 1. The finished roll comes to a stop, lying along +z.
    hearth::Object& owner = playerRoll->Owner();
    owner.MoveY(0.f, 0.3f);
    hearth::Vec3 stop = owner.Position() + hearth::Vec3(0.f, 0.f, kStopDistance);
    stop.y = 0.f;
    roll->Owner().Move(stop, 1.f).Ease(hearth::Easing::Linear);
    roll->Owner().RotateTo(kAlongZ, 1.f);

    // 2. The knife rig slides in before it, and the camera turns to it.
    hearth::Handle<hearth::Object> rig =
        playerKnifeTemplate ? playerKnifeTemplate->Instantiate(OwnerHandle()) : hearth::Handle<hearth::Object>{};
    playerKnife = rig ? rig->Get<PlayerKnife>() : nullptr;
    if (!playerKnife) {
        hearth::log::Error("The cutting stage on '{}' has no knife rig.", Owner().Path());
        SetOutput({});
        GameCycle::Instance().ToNextPhase();
        co_return;
    }
    const hearth::Vec3 knifeSpot = stop - hearth::Vec3(0.f, 0.f, kKnifeBack);
    rig->SetPosition(knifeSpot);
    if (hearth::Object* pivot = playerKnife->CameraPivot()) {
        if (auto* anchor = pivot->Get<hearth::SceneCamera>()) {
            Eye::Instance().DoCamera(*anchor, 0.5f, false);
        } else {
            hearth::Object& camera = Eye::Instance().Owner();
            camera.Move(pivot->Position(), 0.5f);
            camera.RotateTo(pivot->Rotation(), 0.5f);
        }
    }
    rig->SetPosition(stop + hearth::Vec3(kKnifeArrival, 0.f, 0.f));
    rig->Move(knifeSpot, 0.1f);
    co_await hearth::Wait(0.3f);

    // 3. The stashed rolls line up behind it, and their stash icons fly onto them.
    const std::vector<hearth::Handle<Roll>> stash = StashedBehind(finished.Get());
    std::vector<hearth::Handle<hearth::Object>> stashObjects;
    for (std::size_t j = 0; j < stash.size(); ++j) {
        Roll* stashed = stash[j].Get();
        stashObjects.emplace_back(stashed ? stashed->OwnerHandle() : hearth::Handle<hearth::Object>{});
        if (!stashed) continue;
        hearth::Vec3 at = stop;
        at.z = StashedRollZ(stop.z, static_cast<int>(j), _zRollsOffset);
        stashed->Owner().SetPose(at, kAlongZ);
    }
    float flight = 0.f;
    if (auto* widget = UIScreens::Instance().GetElement<WidgetSushiStash>())
        flight = widget->DiscardSushiStash(stashObjects);
    if (flight > 0.f) co_await hearth::Wait(flight);

    // 4. They pop into view, and the knife gets ready.
    for (const hearth::Handle<hearth::Object>& stashed : stashObjects)
        if (stashed) {
            stashed->SetActive(true);
            stashed->PunchScale(hearth::Vec3(1.f / 3.f), 0.5f, 4, 1.f);
        }
    co_await playerKnife->PrepareSlice(_zRollsOffset, skip);

    // 5. Every roll in its four pieces, in cutting order, goes to the knife.
    std::vector<hearth::Handle<hearth::Object>> pieces;
    for (const hearth::Handle<Roll>& each : RollsInCuttingOrder(finished))
        if (Roll* cut = each.Get())
            for (const hearth::Handle<hearth::Object>& piece : cut->GetSplitedRolls())
                if (piece) pieces.push_back(piece);
    playerKnife->AddRolls(pieces);
    UIScreens::Instance().GoToScreen(TypeScreen::NONE, false);
    if (pieces.empty()) {
        hearth::log::Error("The rolls gave no pieces to cut.");
        playerKnife->End();
    }
    co_await playerKnife->Wait();

    // 6. On to serving, every piece in cutting order.
    SetOutput(std::move(pieces));
    GameCycle::Instance().ToNextPhase();
}

/*
 * Runs one endless routine for each path that is set: wait, pick a random car, move it along the
 * path, remove it, rest. Enabling starts the routines and disabling stops them. driving_ joins the
 * two: it holds the cars now on the road, so that a stop in mid-drive can still remove them.
 */
#include "world/idle/room_cars.h"
#include "world/idle/moving_layer.h"

#include "core/saves/player_data.h"

#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(RoomCars);

void RoomCars::Describe(hearth::Fields& f) {
    f("cars", cars);
    f("groundShadow", groundShadow);
    f("minTimeRest", minTimeRest);
    f("maxTimeRest", maxTimeRest);
    f("followerSpeed", followerSpeed);
    f("paths", paths);
}

void RoomCars::OnEnable() {
    for (const hearth::Handle<DistancePath>& path : paths)
        if (path) StartRoutine(Drive(path));
}

void RoomCars::OnDisable() {
    // The drives die with the object; their cars must go with them, or every visit leaves one more behind.
    StopAllRoutines();
    for (const hearth::Handle<hearth::Object>& car : driving_)
        if (car) hearth::Destroy(car);
    driving_.clear();
}

hearth::Routine RoomCars::Drive(hearth::Handle<DistancePath> path) {
    hearth::World& world = hearth::World::Current();
    co_await hearth::WaitRealtime(static_cast<float>(world.Rng().Range(0, 10)));
    while (true) {
        while (!PlayerData::Instance().tutorials.Value().isShowedIdleMoneyFocusExit) co_await hearth::NextFrame();
        // Ends this path's routine; the next OnEnable starts a new one.
        if (!path || cars.empty()) co_return;
        const std::shared_ptr<hearth::Template>& model =
            cars[static_cast<std::size_t>(world.Rng().Range(0, static_cast<int>(cars.size())))];
        hearth::Handle<hearth::Object> car =
            model ? model->Instantiate(OwnerHandle()) : hearth::Handle<hearth::Object>();
        if (car) {
            Idle::PutOnMovingLayer(*car, groundShadow);
            driving_.push_back(car);
            float distance = 0.f;
            const float length = path->Length();
            // Stops 0.05 short of the end. At speed 8 a path of length 8 takes about a second; one
            // of 0.05 or less gives its car no pose before the car goes.
            while (car && path && distance + 0.05f < length) {
                car->SetPose(path->PointAtDistance(distance),
                             hearth::LookRotation(path->DirectionAtDistance(distance)));
                co_await hearth::NextFrame();
                distance += followerSpeed * world.Delta();
            }
            std::erase(driving_, car);
            if (car) hearth::Destroy(car);
        }
        // Also reached when no car was made, so an empty entry costs a rest instead of spinning
        // the loop.
        co_await hearth::WaitRealtime(world.Rng().Range(minTimeRest, maxTimeRest));
    }
}

#pragma once
// Cars passing on the street before the room: one at a time on each path, after a rest, once the room's first
// tutorial is over.

#include "core/paths/distance_path.h"

#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>
#include <vector>

class RoomCars : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::shared_ptr<hearth::Template>> cars;
    std::shared_ptr<hearth::Template> groundShadow;  ///< Laid under each car (see Idle::PutOnMovingLayer).
    float minTimeRest = 2.f;
    float maxTimeRest = 6.f;
    float followerSpeed = 8.f;
    std::vector<hearth::Handle<DistancePath>> paths;

private:
    hearth::Routine Drive(hearth::Handle<DistancePath> path);
    std::vector<hearth::Handle<hearth::Object>> driving_;
};

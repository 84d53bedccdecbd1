#pragma once
// The people waiting outside the room: the customers of the next levels, one at each anchor.

#include "world/customers/person.h"

#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <memory>
#include <vector>

class IdlePersonsQueue : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void OnEnable() override;

    void UpdatePersonsInQueue();
    void ClearPersonsQueue();
    void AddPersonToQueueFromLevel(int levelNumber, hearth::Object& anchor);

    std::vector<hearth::Handle<hearth::Object>> _personsSpawnPositions;
    std::shared_ptr<hearth::Template> groundShadow;  ///< Laid under each person (see Idle::PutOnMovingLayer).
    std::vector<hearth::Handle<Person>> personsInQueue;
};

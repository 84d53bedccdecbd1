/*
 * Rebuilds a line of waiting people whenever the component is enabled: the old ones are destroyed
 * first, then anchor i gets the character of the player's current level plus i. An instance enters
 * personsInQueue only after it proves to carry a Person, and that list is what the next rebuild
 * destroys and empties.
 */
#include "world/idle/idle_persons_queue.h"
#include "world/idle/moving_layer.h"

#include "core/items/item.h"
#include "core/level/level_data.h"
#include "core/saves/player_data.h"

#include "core/math/counting.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(IdlePersonsQueue);

void IdlePersonsQueue::Describe(hearth::Fields& f) {
    f("_personsSpawnPositions", _personsSpawnPositions);
    f("groundShadow", groundShadow);
    f("personsInQueue", personsInQueue);
}

void IdlePersonsQueue::OnEnable() { UpdatePersonsInQueue(); }

void IdlePersonsQueue::UpdatePersonsInQueue() {
    ClearPersonsQueue();
    int level = PlayerData::Instance().level.Value();
    // At level 7 with three anchors the levels are 7, 8 and 9. An empty middle anchor drops level
    // 8 and leaves 9 at the third.
    for (std::size_t i = 0; i < _personsSpawnPositions.size(); ++i)
        if (_personsSpawnPositions[i])
            AddPersonToQueueFromLevel(SaturatingAdd(level, static_cast<int>(i)), *_personsSpawnPositions[i]);
}

void IdlePersonsQueue::ClearPersonsQueue() {
    for (const hearth::Handle<Person>& person : personsInQueue)
        if (person) hearth::Destroy(person->OwnerHandle());
    personsInQueue.clear();
}

void IdlePersonsQueue::AddPersonToQueueFromLevel(int levelNumber, hearth::Object& anchor) {
    std::shared_ptr<LevelData> level = Location::FindLevelContainer(levelNumber);
    if (!level || !level->Character() || !level->Character()->character) return;
    const Inventory::Character& character = *level->Character();
    hearth::Handle<hearth::Object> made = character.character->Instantiate(anchor.Self());
    if (!made) return;
    Idle::PutOnMovingLayer(*made, groundShadow);
    made->SetPose(anchor.Position(), anchor.Rotation());
    if (hearth::Handle<hearth::Object> source = character.character->Source()) made->SetName(source->Name());
    Person* person = made->Get<Person>();
    // An instance without a Person has to go here, since ClearPersonsQueue reaches only what the
    // list holds.
    if (!person) {
        hearth::Destroy(made);
        return;
    }
    person->personAdRewardName = character.adRewardName;
    personsInQueue.push_back(person);
}

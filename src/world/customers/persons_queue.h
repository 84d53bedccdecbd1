#pragma once
// The customers waiting at one order table, one per upcoming level, the head first. The level cycle keeps the queue
// of the table being played and a copy made for the next table; the customers are the queue object's children.

#include "core/level/person_emotion.h"

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

#include <deque>
#include <vector>

class Person;

class PersonsQueue : public hearth::Component {
public:
    void Describe(hearth::Fields& f) override;

    /// Rebuilds the queue for the saved level L: every customer below the queue object goes (a copied queue brings
    /// its original's along), and the customers of levels L to L + personsInQueue - 1 stand at their places.
    void InitializeQueueOfPersons();
    /// The head customer, not removed; none when the queue is empty.
    Person* FirstPersonInQueue() const;
    /// The head leaves the order: out of the queue, remembered as the customer to walk out. It does not move yet.
    void FreePersonFromOrder();
    /// The customer that last left the order, if it is still there, walks out.
    void ExitPersonFromOrder();
    /// Each queued customer walks to its place, the i-th after i seconds.
    void UpdatePlayersPositions();
    /// Spawns the customer of that level number at the back of the queue (not placed).
    void AddPersonToQueueFromLevel(int levelNumber);
    /// Spawns the next level's customer at the last place, for the one who walked out.
    void AddPersonToLastQueue();
    void InitializePersonsPosition();
    /// After the dish's reaction: the rating, and the customer's emotion by the order result or by the dish.
    hearth::Routine MakePersonMood();
    /// Plays the emotion on the customer who ate: the one leaving, else the head.
    void ExecutePersonMood(PersonEmotionType emotion);
    void DisableSpicyEffects();
    /// Completes every queued customer's walk and turn at once.
    void CompleteAllAnimations();

    hearth::Object* QueueStartPosition() const { return _queueStartPosition.Get(); }
    int PersonsInQueue() const { return _personsInQueue; }
    const std::deque<hearth::Handle<Person>>& Persons() const { return _personList; }
    Person* PersonToExit() const { return _personToExit.Get(); }

    /// The level number the queue was built for.
    int CurrentLevelNumber() const { return _currentLevelNumber; }

    hearth::Handle<hearth::Object> _queueStartPosition;
    float _queueOffset = 0.f;
    hearth::Handle<hearth::Object> _exitPosition;
    int _personsInQueue = 1;
    std::vector<hearth::Handle<hearth::Object>> _personPositions;  ///< Place i of the i-th customer.

private:
    /// The place of the i-th customer, or the queue's own position when the places run short (logged).
    hearth::Vec3 PlaceOf(int index) const;
    /// The customer who ate: the one leaving when it is still there, else the head.
    Person* MoodTarget() const;

    std::deque<hearth::Handle<Person>> _personList;
    int _currentLevelNumber = 0;
    int _lastLevelNumber = 0;
    hearth::Handle<Person> _personToExit;
};

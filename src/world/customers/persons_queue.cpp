/*
 * Keeps a table's line of customers matched to the levels ahead and plays the mood of the one who
 * ate. Customers are spawned as children of the queue object, and a deque of handles holds their
 * order, so an index in the deque is also the index of a place. A freed head moves to a separate
 * handle, through which the mood and the walk out still reach it. Freeing must therefore come
 * before exiting, and a refill counts from the saved level.
 */
#include "world/customers/persons_queue.h"

#include "ui/screens/order_result/screen_order_completion.h"
#include "ui/widgets/customer_rating.h"
#include "world/customers/mood.h"
#include "world/customers/person.h"

#include "core/items/item.h"
#include "core/level/game_stash.h"
#include "core/level/level_data.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <filesystem>

HEARTH_COMPONENT(PersonsQueue);

namespace {
constexpr float kMoodHoldSeconds = 3.5f;  ///< Real time the customer shows how it liked the order.

/// The name the idle room knows a customer by: its template's file name.
std::string TemplateName(const hearth::Template& customer) {
    // A path such as "customers/anna.prefab" gives "anna"; an empty result falls back to the name
    // of the template's source object.
    std::string name = std::filesystem::path(customer.AssetPath()).stem().string();
    if (name.empty() && customer.Source()) name = customer.Source()->Name();
    return name;
}
}  // namespace

void PersonsQueue::Describe(hearth::Fields& f) {
    f("_queueStartPosition", _queueStartPosition);
    f("_queueOffset", _queueOffset);
    f("_exitPosition", _exitPosition);
    f("_personsInQueue", _personsInQueue);
    f("_personPositions", _personPositions);
}

Person* PersonsQueue::FirstPersonInQueue() const { return _personList.empty() ? nullptr : _personList.front().Get(); }

hearth::Vec3 PersonsQueue::PlaceOf(int index) const {
    if (index >= 0 && index < static_cast<int>(_personPositions.size()))
        if (const hearth::Object* place = _personPositions[static_cast<std::size_t>(index)].Get())
            return place->Position();
    hearth::log::Error("PersonsQueue '{}' has no place {} for its customers", Owner().Name(), index);
    return Owner().Position();
}

void PersonsQueue::AddPersonToQueueFromLevel(int levelNumber) {
    std::shared_ptr<LevelData> level = Location::FindLevelContainer(levelNumber);
    const std::shared_ptr<Inventory::Character>& character = level ? level->Character() : nullptr;
    if (!character || !character->character) {
        hearth::log::Error("Level {} has no customer to wait in the queue", levelNumber);
        return;
    }
    const hearth::Template& customer = *character->character;
    // The template's own object is changed here, so the name stays on it after this call; the copy
    // is given it separately below.
    if (hearth::Object* source = customer.Source().Get())
        if (Person* model = source->Get<Person>()) model->personAdRewardName = character->adRewardName;
    hearth::Handle<hearth::Object> spawned = customer.Instantiate(OwnerHandle());
    if (!spawned) return;
    spawned->SetName(TemplateName(customer));
    Person* person = spawned->Get<Person>();
    // Without a Person the spawned object is removed again and never enters the list, so the queue
    // ends up one shorter.
    if (!person) {
        hearth::log::Error("The customer '{}' has no Person", spawned->Name());
        hearth::World::Current().Destroy(spawned);
        return;
    }
    person->personAdRewardName = character->adRewardName;
    _personList.push_back(person);
}

void PersonsQueue::InitializeQueueOfPersons() {
    _currentLevelNumber = PlayerData::Instance().level.Value();
    hearth::World& world = hearth::World::Current();
    for (const hearth::Handle<Person>& person : _personList)
        if (person) world.Destroy(person->OwnerHandle());
    // Children missing from the list are found through the hierarchy; the check skips those
    // already being destroyed.
    for (Person* copied : Owner().GetAllInChildren<Person>())
        if (!copied->Owner().IsDestroying()) world.Destroy(copied->OwnerHandle());
    _personList.clear();
    // With saved level 8 and three persons this asks for levels 8, 9 and 10. A level without a
    // customer adds nothing, so those behind it move up one place.
    for (int i = 0; i < _personsInQueue; ++i) AddPersonToQueueFromLevel(_currentLevelNumber + i);
    _lastLevelNumber = _currentLevelNumber + _personsInQueue;
    InitializePersonsPosition();
}

void PersonsQueue::InitializePersonsPosition() {
    int i = 0;
    // The index advances for a dead handle as well, so its place stays empty.
    for (const hearth::Handle<Person>& person : _personList) {
        if (person) person->InitializePersonInQueue(PlaceOf(i), this);
        ++i;
    }
}

void PersonsQueue::AddPersonToLastQueue() {
    // The walk out runs once the saved level has moved on to the level being laid out, whose customer already
    // waits at the head: the back of the queue is that level's number plus the others waiting behind it.
    int n = PlayerData::Instance().level.Value() + _personsInQueue - 1;
    _lastLevelNumber = n;
    std::size_t before = _personList.size();
    AddPersonToQueueFromLevel(n);
    // An unchanged size means nothing was spawned; without this check the customer already at the
    // back would be placed again.
    if (_personList.size() == before) return;
    if (Person* added = _personList.back().Get()) added->InitializePersonInQueue(PlaceOf(_personsInQueue - 1), this);
}

void PersonsQueue::FreePersonFromOrder() {
    if (_personList.empty()) return;
    hearth::Handle<Person> head = _personList.front();
    _personList.pop_front();
    // A head that no longer exists is still popped, but the exit handle keeps its former value.
    if (!head) return;
    hearth::Vec3 exit = _exitPosition ? _exitPosition->Position() : head->Owner().Position();
    head->MoveToPosition(exit, 0.f, true);
    _personToExit = head;
}

void PersonsQueue::ExitPersonFromOrder() {
    if (Person* leaving = _personToExit.Get(); leaving && !leaving->Owner().IsDestroying()) leaving->MoveToExit();
}

void PersonsQueue::UpdatePlayersPositions() {
    int i = 0;
    for (const hearth::Handle<Person>& person : _personList) {
        if (person) person->MoveToPosition(PlaceOf(i), static_cast<float>(i), false);
        ++i;
    }
}

Person* PersonsQueue::MoodTarget() const {
    // Once the head is freed, the front of the deque is the next customer, so the leaving one has
    // to be tried first.
    if (Person* leaving = _personToExit.Get(); leaving && !leaving->Owner().IsDestroying()) return leaving;
    return FirstPersonInQueue();
}

hearth::Routine PersonsQueue::MakePersonMood() {
    // The queue may be destroyed during the waits, so members are touched after them only if this
    // handle still holds.
    hearth::Handle<PersonsQueue> self = this;
    // The customer likes the order as the order-result screen rates it; without the screen, plainly.
    PersonEmotionType mood = PersonEmotionType::Default;
    if (ScreenOrderCompletion* result = UIScreens::Instance().GetElement<ScreenOrderCompletion>())
        mood = MoodForResult(result->GetOrderCompleteResult(), ScreenOrderCompletion::badResultBorder(),
                             ScreenOrderCompletion::defaultResultBorder());
    WidgetCustomerRating* rating = UIScreens::Instance().GetElement<WidgetCustomerRating>();
    if (rating) rating->Show(false);
    hearth::Handle<WidgetCustomerRating> ratingHandle(rating);
    co_await hearth::WaitRealtime(1.f);
    if (!self) co_return;
    // The multiplier variant rates the order with its own scale instead of emojis.
    if (ratingHandle && !ScreenOrderCompletion::useVarloScale) ratingHandle->ShowEmoji(static_cast<int>(mood));
    float hold = kMoodHoldSeconds;
    // A dish's emotion replaces the order's on the customer, while the emoji above still follows
    // the order. The value is copied because the slot is reset before the hold is chosen, and the
    // reset keeps it from playing for the next order too.
    if (GameStash::PersonFinishEmotion != PersonEmotionType::Default) {
        PersonEmotionType dish = GameStash::PersonFinishEmotion;
        ExecutePersonMood(dish);
        GameStash::PersonFinishEmotion = PersonEmotionType::Default;
        if (dish == PersonEmotionType::Present) hold = 0.f;
    } else {
        ExecutePersonMood(mood);
    }
    // The whole routine takes 1 + 3.5 = 4.5 s, or 1 s after Present, whose zero hold skips this
    // wait.
    if (hold > 0.f) co_await hearth::WaitRealtime(hold);
    if (self) DisableSpicyEffects();
}

void PersonsQueue::ExecutePersonMood(PersonEmotionType emotion) {
    if (Person* target = MoodTarget()) target->PlayEmotion(emotion);
}

void PersonsQueue::DisableSpicyEffects() {
    if (Person* target = MoodTarget()) target->DisableSpicyEffects();
}

void PersonsQueue::CompleteAllAnimations() {
    for (const hearth::Handle<Person>& person : _personList)
        if (person) person->CompleteTweens();
}

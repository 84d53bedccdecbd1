/*
 * Gives customer tests their two ingredients: JSON files on disk that describe customers, and a
 * queue built directly in a world. The files refer to one another by path without the extension,
 * as "customers/graph" does for customers/graph.json, so a file and the references to it must be
 * renamed together. The queue needs none of these files; it gets its places and exit as child
 * objects and is switched on when complete.
 */
#pragma once
// Small customers for tests: templates "customers/<name>" with a Person on a standing model (an animator that
// notes its triggers by state) and a switched-off walking model, their characters "Inventory/Items/<name>", an ice
// block, and a queue object with its places.

#include "world/customers/persons_queue.h"

#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hearth::test {

inline void WriteTestCustomers(const std::filesystem::path& root, const std::vector<std::string>& names) {
    auto write = [&](const std::string& path, const std::string& text) {
        // An ofstream doesn't create missing folders, so they are made first. The stream is a
        // temporary that closes at the end of its statement, so the text is on disk when the call
        // returns.
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    // Every trigger leads to a state of its name, so that a test reads the last one fired.
    write("customers/graph.json", R"({"type": "AnimatorGraph",
        "parameters": {"isWalk": "bool", "tired": "trigger", "handsUp": "trigger", "happy": "trigger",
                       "hang": "trigger"},
        "layers": [{"name": "Base", "default": "Idle",
            "states": {"Idle": {}, "Walk": {}, "Tired": {}, "HandsUp": {}, "Happy": {}, "Hang": {}},
            "transitions": [{"from": "Idle", "to": "Walk", "when": ["isWalk"]},
                            {"from": "Walk", "to": "Idle", "when": ["!isWalk"]},
                            {"to": "Tired", "when": ["tired"]}, {"to": "HandsUp", "when": ["handsUp"]},
                            {"to": "Happy", "when": ["happy"]}, {"to": "Hang", "when": ["hang"]}]}]})");
    write("customers/ice.json", R"({"type": "Template", "root": {"name": "Ice block"}})");
    for (const std::string& name : names) {
        // The Person's references are paths through the children listed below: "Stand/Head" is the
        // Head under Stand, so a renamed child must be renamed in both places. Happy and Jingu
        // share the object "Stand/Happy", and Happy alone names an animation trigger. The
        // customer's name goes into the JSON and the file name as it is, so it must hold no quotes
        // or backslashes.
        write("customers/" + name + ".json", R"({"type": "Template", "root": {"name": "Customer )" + name + R"(",
            "components": [{"type": "Person", "_moveDuration": 1, "_animator": "Stand", "_animatorMove": "Walk",
                "dishFinalPosition": "Dish spot", "_handsPosition": "Stand/Hands", "_headTransform": "Stand/Head",
                "_spicyEffects": ["Stand/Spicy/Steam"], "sunwukongObjs": ["Stand/Crown"],
                "emotions": [
                    {"emotionType": "Default", "emotionObjects": ["Stand/Default"], "emotionObjectsMove": ["Walk/Default"]},
                    {"emotionType": "Happy", "animationTriggerName": "happy", "emotionObjects": ["Stand/Happy"]},
                    {"emotionType": "Sad", "emotionObjects": ["Stand/Sad"]},
                    {"emotionType": "Spicy", "emotionObjects": ["Stand/Spicy"]},
                    {"emotionType": "Rich", "isAddition": true, "emotionObjects": ["Stand/Coins"]},
                    {"emotionType": "Jingu", "emotionObjects": ["Stand/Happy"]}]}],
            "children": [
                {"name": "Stand", "components": [{"type": "Animator", "graph": "customers/graph"}], "children": [
                    {"name": "Head", "position": [0, 2, 0]}, {"name": "Hands", "position": [0, 1, -0.5]},
                    {"name": "Default"}, {"name": "Happy", "active": false}, {"name": "Sad", "active": false},
                    {"name": "Coins", "active": false}, {"name": "Crown"},
                    {"name": "Spicy", "active": false, "children": [{"name": "Steam"}]},
                    // the customer's own set, so that the packaged one is not needed
                    {"name": "Set anchor", "children": [{"name": "Set", "components": [{"type": "NewEmotions"}]}]}]},
                {"name": "Walk", "active": false, "components": [{"type": "Animator", "graph": "customers/graph"}],
                 "children": [{"name": "Default"}]},
                {"name": "Dish spot", "position": [0, 0.5, -1]}]}})");
        // For "Ann" this is Inventory/Items/Ann.json, which points to the template "customers/Ann"
        // and has the ad reward "ad_Ann".
        write("Inventory/Items/" + name + ".json", R"({"type": "Inventory.Character", "character": "customers/)" +
                                                       name + R"(", "adRewardName": "ad_)" + name + R"("})");
    }
}

/// A queue object at the origin with places 2 units apart along x, the exit 30 back.
inline PersonsQueue& MakeTestQueue(World& world, int personsInQueue, const std::string& name = "Queue") {
    // Stays switched off until places and exit are set, so that whatever runs on activation finds
    // a complete queue.
    Handle<Object> object = world.CreateInactive(name);
    PersonsQueue& queue = object->Add<PersonsQueue>();
    queue._personsInQueue = personsInQueue;
    for (int i = 0; i < personsInQueue; ++i) {
        Handle<Object> place = world.Create("Place " + std::to_string(i), object);
        // Three persons get x = 0, 2 and 4, in the order of the list; with none there is only the
        // exit.
        place->SetLocalPosition({2.f * static_cast<float>(i), 0.f, 0.f});
        queue._personPositions.push_back(place);
    }
    queue._exitPosition = world.Create("Exit", object);
    queue._exitPosition->SetLocalPosition({0.f, 0.f, -30.f});
    object->SetActive(true);
    // The component belongs to its object in the world, so the reference is good only as long as
    // that object lives.
    return queue;
}

}  // namespace hearth::test

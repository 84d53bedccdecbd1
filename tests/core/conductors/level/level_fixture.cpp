/*
 * Builds the small game scene in which the level tests run. SetUp writes a content folder to disk,
 * loads a scenery from it, and creates the camera, the screens and the level objects around the
 * game's singletons. Stages and screens write into one shared list of notes, and the event backend
 * writes into a list of events, so a test can check what happened and in which order. A test then
 * makes levels, puts them into locations, loads one and ticks the world by hand. TearDown cuts the
 * static links to the fixture before it goes away.
 */
#include "level_fixture.h"

#include "core/saves/player_data.h"

#include "platform/base/statics.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"

#include <filesystem>
#include <fstream>

namespace level_test {

// Registers the type by name, which MakeLevel needs to create stages through the registry.
HEARTH_RECORD(TestStage);

namespace fs = std::filesystem;

void TestStage::Prepare(LevelData& level) {
    Note("prepare");
    // Runs before the row count is read, so a test can set the number of rows here.
    if (onPrepare) onPrepare(*this);
    Environment& environment = Environment::Instance();
    int step = rows < 0 ? -1 : 1;
    // The loop compares with != so that it works in both directions: 2 rows step through 0 and 1,
    // -2 rows through 0 and -1, and 0 rows place nothing.
    for (int i = 0; i != rows; i += step) {
        int row = environment.CurrentPosition();
        environment.CreatePart({0, 0, row}, level.environmentData->GetTable());
        environment.CreatePart({-1, 0, row}, level.environmentData->GetWall());
        // Each row is placed at the current position and then moves it by one, so the next stage
        // goes on where this one stopped.
        environment.MoveNext(step);
    }
}

void LevelFixture::SetUp() {
    hearth::statics::ResetAll();
    // Creates the missing folders first, and closes the file before returning, so the content can
    // read it.
    auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((root_.Path() / path).parent_path());
        std::ofstream(root_.Path() / path) << text;
    };
    // The anchor names in the component have to match the names of the two children. The child's
    // camera is written as disabled.
    write("parts/order_table.json", R"({"type": "Template", "root": {"name": "Order table",
        "components": [{"type": "EnvironmentObject"}, {"type": "OrderTable", "orderAnchor": "Spot", "eyeAnchor": "View"}],
        "children": [{"name": "View", "position": [0, 5, -6], "rotation": [35, 0, 0],
                      "components": [{"type": "SceneCamera", "enabled": false, "fieldOfView": 40}]},
                     {"name": "Spot", "position": [0, 0, 2]}]}})");
    write("parts/wall.json",
          R"({"type": "Template", "root": {"name": "Wall", "components": [{"type": "EnvironmentObject"}]}})");
    write("parts/stage_a.json",
          R"({"type": "Template", "root": {"name": "Stage A", "components": [{"type": "EnvironmentObject"}]}})");
    write("parts/stage_b.json",
          R"({"type": "Template", "root": {"name": "Stage B", "components": [{"type": "EnvironmentObject"}]}})");
    write("parts/bare.json", R"({"type": "Template", "root": {"name": "Bare"}})");
    write("sceneries/test.json", R"({"type": "EnvironmentData", "colorA": [0.5, 0.6, 0.7, 1], "colorB": "#FF0000",
        "orderTable": "parts/order_table", "orderWall": "parts/wall",
        "regularTable": ["parts/stage_a", "parts/stage_b"], "regualrWall": ["parts/wall", "parts/wall"]})");
    write("Inventory/Items/M_2Decorating.json", R"({"type": "Inventory.Mechanic"})");
    write("Inventory/Items/Pan.json", R"({"type": "Inventory.Mechanic"})");
    write("Inventory/StarterPack.json", R"({"type": "Inventory.StarterPack", "items": []})");
    // Opened only after all files are written, as the scenery below is loaded from them at once.
    content_ = std::make_unique<hearth::Content>(root_.Path().string());
    scenery = content_->Load<EnvironmentData>("sceneries/test");

    auto backend = std::make_unique<hearth::testing::QuietQuibKit>();
    backend->started = true;
    backend->events = &events;
    // The raw pointer is taken before ownership moves into Install. It lets a test change the
    // remote config, and is good only while this backend stays installed.
    quibkit = backend.get();
    QuibKit::Install(std::move(backend));

    TestStage::notes = &notes;
    // The hooks are static and shared by all test stages, so one left by another test would run in
    // this one.
    TestStage::onExecute = nullptr;
    TestStage::onPrepare = nullptr;

    camera = world.Create("Camera");
    camera->Add<hearth::SceneCamera>();
    camera->Add<Eye>();
    world.Create("Scenery")->Add<Environment>();

    // Stays inactive while the screens and their references are filled in, and is switched on only
    // when the set is complete.
    hearth::Handle<hearth::Object> ui = world.CreateInactive("Screens");
    UIScreens& manager = ui->Add<UIScreens>();
    for (TypeScreen type : {TypeScreen::START_GAME, TypeScreen::ORDER_RESULT, TypeScreen::LOOTBOX_SCREEN,
                            TypeScreen::TEABANK_SCREEN, TypeScreen::PRESENT_HUD, TypeScreen::GAME_PROGRESS}) {
        hearth::Handle<hearth::Object> object = world.Create(std::string(hearth::EnumName(type)), ui);
        NoteScreen& screen = object->Add<NoteScreen>();
        screen.notes = &notes;
        screens[type] = &screen;
        // One composition for each screen type, holding just that type's object, so showing a type
        // leads to exactly one note-writing screen.
        manager.compositions.push_back({type, {{true, object}}});
    }
    hearth::Handle<hearth::Object> result = world.Create("Order result", ui);
    orderResult = &result->Add<ScreenOrderCompletion>();
    orderResult->screenOrderCompletionDefault = &world.Create("Default", result)->Add<ScreenOrderCompletionDefault>();
    ui->SetActive(true);

    hearth::Handle<hearth::Object> level = world.CreateInactive("Level");
    level->Add<GameCycle>();
    level->Add<ABManager>();
    level->Add<Runtime>();  // no level list: tests set the locations
    level->SetActive(true);
    // One tick lets the new objects start. What they noted is then dropped, so a test begins with
    // an empty list.
    Tick();
    notes.clear();
}

void LevelFixture::TearDown() {
    QuibKit::Install(nullptr);
    // These statics outlive the fixture, and the pointer would otherwise lead to a list that has
    // been destroyed.
    TestStage::notes = nullptr;
    TestStage::onExecute = nullptr;
    TestStage::onPrepare = nullptr;
    content_.reset();
}

std::shared_ptr<LevelData> LevelFixture::MakeLevel(const std::vector<std::string>& stages,
                                                   const std::vector<ABVersion>& versions) {
    auto level = std::make_shared<LevelData>();
    level->environmentData = scenery;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        auto stage = std::dynamic_pointer_cast<TestStage>(hearth::RecordRegistry::Make("TestStage"));
        stage->name = stages[i];
        // The list of versions may be shorter than the list of stages: with three stages and one
        // version, the last two keep the default of their type.
        if (i < versions.size()) stage->version = versions[i];
        level->levelStages.push_back(stage);
    }
    return level;
}

void LevelFixture::SetLocations(const std::vector<std::vector<std::shared_ptr<LevelData>>>& levels) {
    std::vector<Location>& locations = Runtime::Instance().locations;
    locations.clear();
    // Each inner list becomes one location of variant A, replacing what was there, so {{a, b}} is
    // one location of two levels and {{a}, {b}} two of one.
    for (const auto& list : levels) locations.push_back({ABVersion::A, list});
}

void LevelFixture::Tick(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick();
}

// Throws for a type that SetUp made no screen for.
NoteScreen& LevelFixture::Screen(TypeScreen type) { return *screens.at(type); }

std::vector<std::string> LevelFixture::Events(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& event : events)
        if (event.rfind(prefix, 0) == 0) found.push_back(event);
    return found;
}

}  // namespace level_test

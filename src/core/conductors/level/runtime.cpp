/*
 * Turns a text list of levels into locations, finds the saved level in them, and hands it to the
 * game cycle to be laid out, played and counted as finished. Setup has to fill the locations
 * before anything looks a level up, because every lookup translates the saved level number against
 * them. Loading prepares the layout, starting runs the stages, and completing raises the saved
 * number, so a load made after completion picks up the following level. Locations and levels are
 * numbered from 1, while the vectors holding them are indexed from 0.
 */
#include "core/conductors/level/runtime.h"

#include "core/conductors/level/game_cycle.h"
#include "core/level/environment.h"
#include "core/level/level_order.h"
#include "core/math/counting.h"
#include "core/remote/remote_records.h"
#include "core/saves/game_data.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "world/city/city.h"
#include "world/idle/room.h"
#include "world/idle/room_shower.h"

#include "ui/screens/room/screen_room.h"
#include "ui/screens/screen_start_game.h"
#include "ui/tutorials/room/crystals_tutor.h"

#include "rewards/keys/level_crystal.h"

#include "platform/app/application.h"
#include "platform/base/file_text.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"
#include "platform/ui/rect_transform.h"

HEARTH_COMPONENT(Runtime);

void Runtime::Describe(hearth::Fields& f) { f("resourcesLocations", resourcesLocations); }

void Runtime::Setup() {
    hearth::app::SetTargetFrameRate(60);
    const std::string& remote = QuibKit::gameConfig().json_levels;
    hearth::log::Info("@@@@@ Runtime.Setup: rawData: {}", remote);
    // The remote list wins if it yields at least one level; otherwise the packaged list is tried.
    // A blank remote list falls through without the warning.
    if (BuildLocations(remote)) return;
    if (!hearth::IsBlank(remote)) hearth::log::Warning("The remote level list has no level; the packaged one is used.");
    hearth::Content* content = hearth::Content::TryCurrent();
    std::optional<std::string> packaged =
        content ? hearth::ReadFileText(content->FilePath(PACKAGED_LEVELS)) : std::nullopt;
    if (!packaged || !BuildLocations(*packaged))
        hearth::log::Error("The packaged level list {} has no level either", PACKAGED_LEVELS);
}

// Returns false, leaving the current locations as they were, when the text gives no record or no
// entry ends up with a level.
bool Runtime::BuildLocations(std::string_view levelsText) {
    std::optional<JSONLevels> list = ReadRemoteRecord<JSONLevels>(levelsText, "json_levels");
    if (!list) return false;
    std::shared_ptr<LevelData> fallback;
    for (const Container& container : resourcesLocations)
        if (container.data) {
            fallback = container.data;
            break;
        }
    std::vector<Location> built;
    bool anyLevel = false;
    for (const JSONLevels::JSONDay& day : list->days) {
        Location location;
        for (const JSONLevels::JSONDay::JSONLevel& entry : day.levels) {
            std::shared_ptr<LevelData> data;
            for (const Container& container : resourcesLocations)
                if (container.path == entry.path) {
                    data = container.data;
                    break;
                }
            if (!data) {
                // The first level stands in, so that the numbers of the levels after it stay as listed.
                hearth::log::Warning("The level list names '{}', which no level has", entry.path);
                data = fallback;
            }
            if (!data) continue;  // no level at all to stand in
            location.levelContainers.push_back(std::move(data));
            anyLevel = true;
        }
        // A day that ended up with no levels is still added, so the days after it keep their
        // location numbers.
        built.push_back(std::move(location));
    }
    if (!anyLevel) return false;
    locations = std::move(built);
    return true;
}

// The queue must be active before the level loads, since preparing a level moves that queue to the
// table and copies it for the next one.
void Runtime::Start() {
    GameCycle::Instance().LoadFirst();
    LoadLevel();
    UIScreens::Instance().GoToScreen(TypeScreen::START_GAME, true);
    // The end-of-level sequence clears this flag in its last step, so a flag still set here
    // belongs to a level whose ending was cut short. The level is loaded before this point because
    // the gifts are read from it, and skipping takes over the next table and queue that its
    // preparation made.
    if (ZQ::GameData::GetBool(LEVEL_FINISHED_KEY, false)) {
        ZQ::GameData::SetBool(LEVEL_FINISHED_KEY, false);
        GameCycle& cycle = GameCycle::Instance();
        cycle.GrantUnchosenGifts();
        cycle.SkipLevel();
    }
}

// Brings the cursor row back to 0 once it leaves the range of MAX_GRID_ROWS either way, which
// keeps world coordinates from growing with each level played. Within the range, both ends
// included, nothing moves.
void Runtime::RecenterGrid() {
    Environment& environment = Environment::Instance();
    int rows = environment.CurrentPosition();
    if (rows >= -MAX_GRID_ROWS && rows <= MAX_GRID_ROWS) return;
    // With a grid scale y of 2 and the cursor at row 1000, everything shifts by -2000 along z.
    hearth::Vec3 shift{0.f, 0.f, -environment.GridScale().y * static_cast<float>(rows)};
    hearth::Object* scenery = &environment.Owner();
    // Everything in the world moves with the row; the scenery's own parts move by their anchors instead.
    auto moveTree = [&](auto&& self, hearth::Object& object) -> void {
        if (&object == scenery || object.Get<hearth::ui::RectTransform>()) return;
        bool holdsScenery = false;
        for (hearth::Object* up = scenery->Parent().Get(); up; up = up->Parent().Get())
            if (up == &object) holdsScenery = true;
        // An ancestor of the scenery can't be moved, as it would carry the scenery along, so its
        // children are handled one by one instead.
        if (holdsScenery) {
            for (const hearth::Handle<hearth::Object>& child : object.Children())
                if (child) self(self, *child);
            return;
        }
        // A glide in flight, here or below, would aim at the old place: it ends where it was going first.
        auto complete = [](auto&& again, hearth::Object& moved) -> void {
            hearth::tween::Kill(hearth::TweenTarget(&moved), true);
            for (const hearth::Handle<hearth::Object>& child : moved.Children())
                if (child) again(again, *child);
        };
        complete(complete, object);
        // The position is read only after the glides have ended, so the shift applies to their
        // final place. Children aren't shifted separately, because they follow their parent.
        object.SetPosition(object.Position() + shift);
    };
    for (const hearth::Handle<hearth::Object>& root : hearth::World::Current().Roots())
        if (root) moveTree(moveTree, *root);
    environment.ShiftRows(rows);
    hearth::log::Info("The scenery row {} is row 0 again", rows);
}

// Recentring comes first because the tables, walls and queue are placed from the cursor row. A
// missing level is still passed on: the cycle then clears the previous one and stops there.
void Runtime::LoadLevel() {
    RecenterGrid();
    Environment& environment = Environment::Instance();
    environment.Clear();
    std::shared_ptr<LevelData> current = CurrentLevelData();
    if (!current) hearth::log::Error("There is no level {} to lay out", PlayerData::Instance().level.Value());
    GameCycle::Instance().Prepare(current);
    environment.Prepare();
    DebugLevelData = current;
}

void Runtime::StartLevel() {
    std::shared_ptr<LevelData> current = CurrentLevelData();
    PlayerData& player = PlayerData::Instance();
    if (current && current->RewardLevel()) {
        std::string tag = current->Tag();
        hearth::log::Info("Track bonus level start {}", tag);
        QuibKit::trackLevelExtraStarted(tag);
    } else {
        hearth::log::Info("Track usual level start {}", player.usualLevel.Value());
        QuibKit::trackLevelStarted(current ? current->Tag() : std::string(), player.usualLevel.Value());
    }
    // The start is tracked before this call because a level without stages goes straight to its
    // end sequence.
    GameCycle::Instance().StartCycle();
}

// The level and its tag are taken before the saved number is raised; afterwards the same lookup
// would give the next level.
void Runtime::CompleteLevel() {
    std::shared_ptr<LevelData> current = CurrentLevelData();
    PlayerData& player = PlayerData::Instance();
    std::string tag = current ? current->Tag() : std::string();
    if (current && current->RewardLevel()) {
        hearth::log::Info("Track bonus level complete {}", tag);
        QuibKit::trackLevelExtraCompleted(tag, RewardStars);
    } else {
        hearth::log::Info("Track usual level complete {}", player.usualLevel.Value());
        QuibKit::trackLevelCompleted(tag, player.usualLevel.Value(), RewardStars);
        // Reward levels don't advance this count: with both numbers at 4, completing a reward
        // level leaves usualLevel at 4 and makes level 5.
        player.usualLevel = SaturatingAdd(player.usualLevel.Value(), 1);
        player.usualLevel.Save();
    }
    player.level = SaturatingAdd(player.level.Value(), 1);
    player.level.Save();
    // Reset only after the tracking above has reported the stars.
    RewardStars = 0;
    player.crystals = SaturatingAdd(player.crystals.Value(), LevelCrystal::crystalsCollectedOnLevel);
    LevelCrystal::crystalsCollectedOnLevel = 0;

    // The room's hooks by the new level number.
    int reached = player.level.Value();
    ScreenStartGame* start = UIScreens::Instance().GetElement<ScreenStartGame>();
    auto openRoom = [start] {
        if (start)
            start->OnUpgradeRoom();
        else
            RoomShower::Instance().ShowRoom();
    };
    // The crystals tutorial marks its flag even when it declines to start, so this opens the room once.
    if (reached >= 16 && !player.tutorials.Value().isShowedCrystalsIdleRoom) {
        // The level's own crystals are already added here, so the single crystal is granted only
        // to a player who still has none.
        if (player.crystals.Value() <= 0) {
            player.crystals = 1;
            player.crystals.Save();
        }
        openRoom();
        if (Room* room = RoomShower::Instance().room())
            if (CrystalsTutor* tutor = room->Tutor()) tutor->StartTutorial();
    } else if (reached == 11 && !player.tutorials.Value().isShowedTapWorld) {
        openRoom();
        if (ScreenRoom* screen = UIScreens::Instance().GetElement<ScreenRoom>(); screen && City::IsOpen())
            screen->StartWorldTutorial();
    } else if (reached > 5) {
        // Past level 5, the room opens when the new level is the first of its location; reaching
        // the second or a later one opens nothing.
        int location = 1, inLocation = 1;
        Location::TranslateCurrentLevelNumber(reached, location, inLocation, false);
        if (inLocation == 1) openRoom();
    }
}

void Runtime::Fail() { UIScreens::Instance().GoToScreen(TypeScreen::FAIL_GAME, false); }

// Null when the saved number translates to a place outside the loaded locations.
std::shared_ptr<LevelData> Runtime::CurrentLevelData() const {
    return Location::FindLevelContainer(PlayerData::Instance().level.Value());
}

std::shared_ptr<LevelData> Runtime::NextLevelData() const {
    return Location::FindLevelContainer(SaturatingAdd(PlayerData::Instance().level.Value(), 1));
}

const Location* Runtime::CurrentLocationData() const {
    return Location::FindLocation(PlayerData::Instance().level.Value());
}

// Passes true for the last argument, unlike the lookups that use the location number as an index.
int Runtime::LevelCircle() const {
    int locNum = 1, levelNum = 1;
    Location::TranslateCurrentLevelNumber(PlayerData::Instance().level.Value(), locNum, levelNum, true);
    return locNum;
}

bool Runtime::IsPlay() { return hearth::app::IsPlaying(); }

LevelOrder* Runtime::GetLevelOrder() {
    // The search runs on first use and again whenever the handle is empty; otherwise the kept
    // result is returned.
    if (!levelOrder) levelOrder = Owner().GetInChildren<LevelOrder>(true);
    return levelOrder.Get();
}

void Location::TranslateCurrentLevelNumber(int curlevelNumber, int& locNum, int& levelNum, bool isFakeLocationNumber) {
    Translate(Runtime::Instance().locations, curlevelNumber, locNum, levelNum, isFakeLocationNumber);
}

// Location 2, level 3 reads locations[1].levelContainers[2]. Either number out of range gives
// null, which also covers an empty list or a location without levels.
std::shared_ptr<LevelData> Location::FindLevelContainer(int curlevelNumber) {
    int locNum = 1, levelNum = 1;
    TranslateCurrentLevelNumber(curlevelNumber, locNum, levelNum, false);
    const std::vector<Location>& locations = Runtime::Instance().locations;
    if (locNum < 1 || locNum > static_cast<int>(locations.size())) return nullptr;
    const std::vector<std::shared_ptr<LevelData>>& levels =
        locations[static_cast<std::size_t>(locNum - 1)].levelContainers;
    if (levelNum < 1 || levelNum > static_cast<int>(levels.size())) return nullptr;
    return levels[static_cast<std::size_t>(levelNum - 1)];
}

// The pointer refers into the runtime's own vector, so it must not be kept across a rebuild of the
// locations.
const Location* Location::FindLocation(int curlevelNumber) {
    int locNum = 1, levelNum = 1;
    TranslateCurrentLevelNumber(curlevelNumber, locNum, levelNum, false);
    const std::vector<Location>& locations = Runtime::Instance().locations;
    if (locNum < 1 || locNum > static_cast<int>(locations.size())) return nullptr;
    return &locations[static_cast<std::size_t>(locNum - 1)];
}

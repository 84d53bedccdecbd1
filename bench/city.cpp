// The city of restaurants as a player meets it on the software renderer at 540x960: the game boots to its start
// screen, opens the room (whose screen is timed too, with a guest on every seat) and presses its city button, and once
// the labels are up every frame is drawn and timed (tick plus drawing through glFinish): five seconds of the city drawn
// live while the camera glides, then ten of the city at rest. With --shots DIR it also writes pictures of the arrival,
// of the settled city and of the leaderboard over it, its rows moving and settled;
// --upgrades N grows the leaderboard by that many room upgrades first, so that the player has climbed; --level L
// flies there at that player level (11 runs the city tutorial).
//
//   build/bench/city [--shots DIR] [--frames N] [--upgrades N] [--level L] [--size WxH] [--language zh-Hans|en]

#include "common/boot_game.h"
#include "common/timing.h"

#include "world/city/city.h"
#include "world/city/leader_board_system.h"
#include "world/idle/idle_model.h"
#include "world/idle/room_shower.h"

#include "ui/screens/room/screen_room.h"
#include "ui/screens/screen_start_game.h"

#include "core/camera/eye.h"
#include "core/screens/custom_button.h"

#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/render/image.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace hearth;
using Clock = std::chrono::steady_clock;

namespace {

/// The timed frames of one phase: tick plus drawing through glFinish, and what the renderer drew.
struct Frames {
    std::vector<double> ms;
    double triangles = 0, draws = 0;

    /// One frame, counted when `keep` says so.
    void Take(Engine& engine, bool keep = true) {
        const auto begin = Clock::now();
        engine.Tick(true, false);
        engine.GetRenderer().Finish();
        if (!keep) return;
        ms.push_back(Ms(Clock::now() - begin));
        triangles += engine.GetRenderer().Stats().triangles;
        draws += engine.GetRenderer().Stats().drawCalls;
    }
    double Within() const {
        return 100.0 * std::count_if(ms.begin(), ms.end(), [](double t) { return t <= 16.7; }) / ms.size();
    }
    double MeanDraws() const { return draws / ms.size(); }
    double MeanTriangles() const { return triangles / ms.size(); }
};

}  // namespace

int main(int argc, char** argv) {
    std::string shots;
    int frameCount = 600;
    int upgrades = 0;
    int level = 0;
    int width = 540, height = 960;
    std::string language;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--shots"))
            shots = argv[i + 1];
        else if (!std::strcmp(argv[i], "--level"))
            level = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--upgrades"))
            upgrades = std::max(0, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--frames"))
            frameCount = std::max(60, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--size") && std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2)
            width = 540, height = 960;
        else if (!std::strcmp(argv[i], "--language"))
            language = argv[i + 1];
    log::SetConsoleLevel(log::Level::Warning);

    BootedGame game("city", {}, {width, height, language});
    if (!game.Ok()) return 1;
    Engine& engine = game.GetEngine();
    World& world = engine.GetWorld();
    auto shot = [&](const std::string& name) {
        if (shots.empty()) return;
        std::filesystem::create_directories(shots);
        SavePng(engine.GetWindow().ReadPixels(), (std::filesystem::path(shots) / ("city_" + name + ".png")).string());
    };
    bool started = false;
    for (int tick = 0; tick < 60 * 60 && !started; ++tick) {
        engine.Tick(false, false);
        UIScreens* screens = world.FindFirst<UIScreens>();
        started = screens && screens->CurrentScreen() == TypeScreen::START_GAME;
    }
    City* city = world.FindFirst<City>();
    if (!started || !city) {
        std::fprintf(stderr, "city: the game never reached its start screen with a city\n");
        return 1;
    }
    if (level > 0) PlayerData::Instance().level = level;
    for (int i = 0; i < upgrades; ++i) LeaderBoardSystem::Instance().OnUpgrade();
    // Into the room first, as a returning player comes to the city (its first-visit tutorials behind them), then its
    // button.
    {
        PlayerData::Tutorals& flags = PlayerData::Instance().tutorials.Value();
        flags.isShowedIdleStartScreenFocus = flags.isShowedIdleMoneyFocus = flags.isShowedIdleTableFocus = true;
        flags.isShowedIdleMoneyFocusExit = flags.isShowedIdleBarFocus = flags.isShowedIdleUpgrade = true;
        flags.isShowedCrystalsIdleRoom = true;
    }
    if (ScreenStartGame* start = UIScreens::Instance().GetElement<ScreenStartGame>())
        start->OnUpgradeRoom();
    else
        RoomShower::Instance().ShowRoom();
    for (int tick = 0; tick < 60 * 10; ++tick) {
        engine.Tick(false, false);
        if (tick > 120 && UIScreens::Instance().CurrentScreen() == TypeScreen::ROOM_SCREEN &&
            !RoomShower::Instance().IsBusy())
            break;
    }
    // The room screen itself, as a returning player finds it: a guest comes in for every seat (as level ends send
    // them), walks to its chair and sits; after eight seconds the screen is timed for five, guests, queue, cars and
    // all, with its buttons and panels over it.
    Frames roomFrames;
    {
        Idle::IdleModel& model = Idle::IdleModel::Instance();
        const std::vector<std::shared_ptr<Template>> guests = model.customerTemplates;
        for (std::size_t i = 0; i < model.slots.size() && !guests.empty(); ++i)
            model.AddCustomer(std::filesystem::path(guests[i % guests.size()]->AssetPath()).stem().string());
        for (int tick = 0; tick < 8 * 60; ++tick) engine.Tick(true, false);
        shot("room");
        for (int tick = 0; tick < 5 * 60; ++tick) roomFrames.Take(engine);
    }
    ScreenRoom* room = UIScreens::Instance().GetElement<ScreenRoom>();
    CustomButton* button = room ? room->CityButton() : nullptr;
    if (UIScreens::Instance().CurrentScreen() != TypeScreen::ROOM_SCREEN || !button ||
        !button->Owner().ActiveInHierarchy()) {
        std::fprintf(stderr, "city: the room with its city button never came up\n");
        return 1;
    }
    button->OnClickAction();
    // The sky, the flight and the labels' wait: about three seconds.
    for (int tick = 0; tick < 200; ++tick) {
        engine.Tick(tick == 80, false);
        if (tick == 80) shot("arrival");
    }
    if (!city->ActiveCity() || UIScreens::Instance().CurrentScreen() != TypeScreen::CITY_SCREEN) {
        std::fprintf(stderr, "city: the city did not open\n");
        return 1;
    }
    // Live: a glide to the city's own view started over and over keeps the camera moving, so nothing is still.
    Frames live;
    for (int tick = 0; tick < 300; ++tick) {
        if (tick % 20 == 0) Eye::Instance().DoCamera(*city->ActiveCity()->Eye(), 0.5f, false);
        live.Take(engine);
    }
    Frames rest;
    for (int tick = 0; tick < frameCount; ++tick) {
        rest.Take(engine);
        if (tick == 30) shot("settled");
    }
    // The leaderboard over the city: its rows move for a few seconds, then two seconds more are timed.
    UIScreens::Instance().GoToScreen(TypeScreen::LEADER_BOARD_SCREEN, false);
    Frames board;
    for (int tick = 0; tick < 300; ++tick) {
        board.Take(engine, tick >= 180);
        if (tick == 75) shot("leaderboard_moving");
    }
    shot("leaderboard");
    double load = 0;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1) load = 0;
        std::fclose(file);
    }
    std::printf("city at %dx%d after %d upgrades, load %.1f\n", width, height, upgrades, load);
    std::printf(
        "room screen     frame p50 %.2f ms, p95 %.2f ms, within 16.7 ms %.1f %%, %.0f draw calls, %.0f "
        "triangles\n",
        At(roomFrames.ms, 0.5), At(roomFrames.ms, 0.95), roomFrames.Within(), roomFrames.MeanDraws(),
        roomFrames.MeanTriangles());
    std::printf("live frame p50  %.2f ms, p95 %.2f ms, within 16.7 ms %.1f %%, %.0f draw calls, %.0f triangles\n",
                At(live.ms, 0.5), At(live.ms, 0.95), live.Within(), live.MeanDraws(), live.MeanTriangles());
    std::printf("at rest, %zu frames\n", rest.ms.size());
    std::printf("frame p50       %.2f ms, p95 %.2f ms, p99 %.2f ms, max %.2f ms\n", At(rest.ms, 0.5), At(rest.ms, 0.95),
                At(rest.ms, 0.99), At(rest.ms, 1.0));
    std::printf("within 16.7 ms  %.1f %%\n", rest.Within());
    std::printf("mean frame      %.0f draw calls, %.0f triangles\n", rest.MeanDraws(), rest.MeanTriangles());
    std::printf("leaderboard     frame p50 %.2f ms, p95 %.2f ms\n", At(board.ms, 0.5), At(board.ms, 0.95));
    return 0;
}

// The idle room as it opens, on the software renderer at 540x960: building it from its template (the room and the
// stage of every item; cold, with its meshes and textures made, then warm, as every later opening), and the whole
// room drawn under its eye with a guest on every seat, at four stage mixes (the start, all bare, all middle, all at
// the top), each timed over its frames (tick plus drawing through glFinish). The game is booted first and the room
// stands alone in its world, as it does behind the room screen; processor time over all threads is given beside wall
// time. Guests are plain puppets set on their chairs, on the moving layer as the room's own guests are, so that the
// rest stands in the room camera's kept picture; the first frames of each mix draw that picture afresh.
// `--shots DIR` keeps a picture of each mix.
//
//   build/bench/room [--frames 240] [--shots DIR] [--detail 1] [--guests 0] [--shadows 0]
//
// `--detail 1` lists the triangles of each item, guest and the backdrop at each mix; `--guests 0` leaves the seats
// empty; `--shadows 0` draws without the sun's map, to weigh its pass.

#include "common/boot_game.h"
#include "common/timing.h"

#include "core/screens/ui_screens.h"
#include "ui/screens/room/upgrade_button.h"
#include "ui/tutorials/room/crystals_tutor.h"
#include "world/idle/customer_slot.h"
#include "world/idle/idle_kitchen.h"
#include "world/idle/moving_layer.h"
#include "world/idle/room.h"
#include "world/idle/room_item.h"

#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/geometry/mesh_data.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/scene_camera.h"
#include "platform/graphics/scene_light.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace hearth;
using Clock = std::chrono::steady_clock;

namespace {

/// Shows each item at the stage `pick` chooses, as the room shows the saved levels.
void ShowStages(Room& room, const std::function<int(const RoomItem&)>& pick) {
    for (const Handle<RoomItem>& item : room.RoomItems()) {
        if (item->stateInstance) Destroy(item->stateInstance);
        const int level = std::clamp(pick(*item), 0, static_cast<int>(item->states.size()) - 1);
        if (const auto& look = item->states[level].stateTemplate)
            item->stateInstance = look->Instantiate(item->Owner().Self());
    }
}

/// A puppet on every seat: raised onto the chair, legs forward under the table.
std::vector<Handle<Object>> SeatGuests(Content& content, Object& room) {
    const char* shirts[] = {"\"salmon\"", "\"neutral\"", "\"coin\"", "\"avocado\"", "\"crystal\"", "\"accent\""};
    const char* hairs[] = {"\"#6B3E2A\"", "\"#E0793A\"", "\"#2E2A33\"", "\"#C9A063\""};
    std::vector<Handle<Object>> guests;
    const auto shadow = content.Load<Template>("world/room/ground_shadow");
    int i = 0;
    for (Idle::CustomerSlot* seat : room.GetAllInChildren<Idle::CustomerSlot>()) {
        Handle<Object> guest = content.Instantiate(
            "world/customers/puppet", {}, {{"shirt", shirts[i % 6]}, {"hair", hairs[i % 4]}, {"scale", "1.25"}});
        ++i;
        if (!guest) continue;
        Idle::PutOnMovingLayer(*guest, shadow);  // as the room seats its guests
        guest->SetPosition(seat->Owner().Position() + Vec3(0.f, 0.34f, 0.f));
        guest->SetRotation(seat->Owner().Rotation());
        for (const char* leg : {"Leg L", "Leg R"})
            if (Handle<Object> l = guest->Find(leg)) l->SetLocalEulerAngles({-90.f, 0.f, 0.f});
        guests.push_back(guest);
    }
    return guests;
}

/// Triangles of every mesh below the room, summed by the object two levels down (an item, a guest, the backdrop).
void PrintTriangles(Object& room, const std::vector<Handle<Object>>& guests) {
    std::map<std::string, std::size_t> sums;
    auto add = [&](Object& top, const std::string& name) {
        for (MeshFilter* filter : top.GetAllInChildren<MeshFilter>())
            if (const MeshData* data = filter->Data()) sums[name] += data->TriangleCount();
    };
    for (const Handle<Object>& group : room.Children())
        for (const Handle<Object>& child : group->Children()) add(*child, group->Name() + "/" + child->Name());
    for (const Handle<Object>& group : room.Children())
        if (group->Get<MeshFilter>()) add(*group, group->Name());
    for (const Handle<Object>& guest : guests) add(*guest, "guest");
    for (const auto& [name, triangles] : sums) std::printf("    %-28s %6zu triangles\n", name.c_str(), triangles);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 240;
    std::string shots;
    bool detail = false, seated = true, shadows = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--frames")) frames = std::max(10, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--shots")) shots = argv[i + 1];
        if (!std::strcmp(argv[i], "--detail")) detail = std::atoi(argv[i + 1]) != 0;
        if (!std::strcmp(argv[i], "--guests")) seated = std::atoi(argv[i + 1]) != 0;
        if (!std::strcmp(argv[i], "--shadows")) shadows = std::atoi(argv[i + 1]) != 0;
    }
    log::SetConsoleLevel(log::Level::Warning);
    BootedGame game("room");
    if (!game.Ok()) return 1;
    Engine& engine = game.GetEngine();
    World& world = engine.GetWorld();
    Content& content = engine.GetContent();

    // Up to the start screen, from which the room opens.
    bool started = false;
    for (int tick = 0; tick < 60 * 60 && !started; ++tick) {
        engine.Tick(false, false);
        UIScreens* screens = world.FindFirst<UIScreens>();
        started = screens && screens->CurrentScreen() == TypeScreen::START_GAME;
    }
    if (!started) {
        std::fprintf(stderr, "room: the game never reached its start screen\n");
        return 1;
    }
    for (const Handle<Object>& root : std::vector<Handle<Object>>(world.Roots())) root->SetActive(false);

    auto build = [&]() {
        Handle<Object> room = content.Instantiate("world/room/room");
        if (!room) return room;
        // The room's light is switched on by its opening, as it comes on screen.
        if (hearth::SceneLight* light = room->Get<hearth::SceneLight>()) light->SetEnabled(true);
        ShowStages(*room->Get<Room>(), [](const RoomItem& item) { return item.startItemLevel; });
        return room;
    };
    auto begin = Clock::now();
    Handle<Object> room = build();
    const double cold = Ms(Clock::now() - begin);
    if (!room || !room->Get<Room>()) {
        std::fprintf(stderr, "room: the room's template did not build\n");
        return 1;
    }
    std::vector<double> warm;
    for (int i = 0; i < 7; ++i) {
        Destroy(room);
        engine.Tick(false, false);
        begin = Clock::now();
        room = build();
        warm.push_back(Ms(Clock::now() - begin));
    }
    std::printf("building the room with its stages: cold %.1f ms, warm p50 %.1f ms (max %.1f)\n", cold, At(warm, 0.5),
                At(warm, 1.0));

    Room& r = *room->Get<Room>();
    r.Eye()->SetEnabled(true);
    r.Eye()->shadows = shadows;
    r.Eye()->liveLayers = {"Moving"};  // as the scene's main camera, which shows the room in the game
    std::vector<Handle<Object>> guests;
    if (seated) guests = SeatGuests(content, *room);
    std::printf("%zu guests seated\n", guests.size());

    struct Mix {
        const char* name;
        std::function<int(const RoomItem&)> pick;
    } mixes[] = {
        {"start", [](const RoomItem& item) { return item.startItemLevel; }},
        {"bare", [](const RoomItem&) { return 0; }},
        {"middle", [](const RoomItem& item) { return static_cast<int>(item.states.size()) / 2; }},
        {"top", [](const RoomItem& item) { return static_cast<int>(item.states.size()) - 1; }},
    };
    for (const Mix& mix : mixes) {
        ShowStages(r, mix.pick);
        for (int i = 0; i < 30; ++i) engine.Tick(true, false);
        std::vector<double> times, processor;
        double triangles = 0, draws = 0, casters = 0, shadowTriangles = 0;
        for (int i = 0; i < frames; ++i) {
            begin = Clock::now();
            const double processorBegin = ProcessorMs();
            engine.Tick(true, false);
            engine.GetRenderer().Finish();
            times.push_back(Ms(Clock::now() - begin));
            processor.push_back(ProcessorMs() - processorBegin);
            triangles += engine.GetRenderer().Stats().triangles;
            draws += engine.GetRenderer().Stats().drawCalls;
            casters += engine.GetRenderer().Stats().shadowCasters;
            shadowTriangles += engine.GetRenderer().Stats().shadowTriangles;
        }
        const auto within = std::count_if(times.begin(), times.end(), [](double ms) { return ms <= 16.7; });
        std::printf(
            "%s stages at 540x960, %d frames: p50 %.2f ms, p95 %.2f ms, max %.2f ms; within 16.7 ms %.1f %%; "
            "%.0f draw calls, %.0f triangles, %.0f shadow casters with %.0f triangles a frame\n",
            mix.name, frames, At(times, 0.5), At(times, 0.95), At(times, 1.0), 100.0 * within / times.size(),
            draws / frames, triangles / frames, casters / frames, shadowTriangles / frames);
        std::printf("  processor time a frame p50 %.2f ms, p95 %.2f ms\n", At(processor, 0.5), At(processor, 0.95));
        if (detail) PrintTriangles(*room, guests);
        if (!shots.empty()) {
            std::filesystem::create_directories(shots);
            SavePng(engine.GetWindow().ReadPixels(),
                    (std::filesystem::path(shots) / (std::string("room_") + mix.name + ".png")).string());
        }
    }
    return 0;
}

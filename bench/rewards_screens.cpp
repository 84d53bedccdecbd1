// The start screen with its roadmap and location map, the tip jar's payout popup and the progress screen with its
// own roadmap and map, as a player meets them on the
// software renderer at 540x960. The save starts at the location's last level; the playtest's `good` bot plays it,
// declining videos, and the bot is held while each screen stands, so that it is timed for four seconds with every
// other frame drawn (tick plus drawing through glFinish), in wall time and in processor time over all threads (the
// rasteriser's work, which holds steadier than wall time on a shared machine). `--shots DIR` keeps a picture of each.
//
//   build/bench/rewards_screens [--level 14] [--shots DIR] [--full-jar 1]
//
// `--full-jar 1` starts with a full jar left collectable on the table, as after a declined payout.

#include "bot.h"
#include "common/boot_game.h"
#include "common/timing.h"

#include "core/screens/ui_screens.h"

#include "platform/app/application.h"
#include "platform/app/engine.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/content/json_records.h"
#include "platform/render/image.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

using namespace hearth;
using Clock = std::chrono::steady_clock;

namespace {

/// A saved number as the game keeps it.
void SaveInt(SettingsStore& saves, const char* key, int value) {
    saves.SetText(key, fmt::format(R"({{"m_Version":"{}","m_Value":{}}})", app::Version(), value));
}

struct Timing {
    std::vector<double> frames, processor;
    double triangles = 0, draws = 0;
};
}  // namespace

int main(int argc, char** argv) {
    int target = 14;
    std::string shots;
    bool fullJar = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--level")) target = std::max(1, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--shots")) shots = argv[i + 1];
        if (!std::strcmp(argv[i], "--full-jar")) fullJar = std::atoi(argv[i + 1]) != 0;
    }
    log::SetConsoleLevel(log::Level::Warning);

    BootedGame game("rewards_screens", [&](const std::filesystem::path& data) {
        SettingsStore saves(data);
        SaveInt(saves, "level", target);
        SaveInt(saves, "USUAL_LEVEL", target);
        SaveInt(saves, "MONEY", 500);
        if (fullJar) {
            SaveInt(saves, "TeaBankMoney", 500);
            saves.SetText("CanCollectTeabank", fmt::format(R"({{"m_Version":"{}","m_Value":true}})", app::Version()));
        }
        saves.Commit();
    });
    if (!game.Ok()) return 1;
    Engine& engine = game.GetEngine();
    int status = 0;
    {
        playtest::Style style;
        style.ads = playtest::Ads::Decline;
        playtest::Bot bot(engine, style, 1);
        World& world = engine.GetWorld();

        const std::vector<TypeScreen> wanted{TypeScreen::START_GAME, TypeScreen::TEABANK_SCREEN,
                                             TypeScreen::GAME_PROGRESS};
        std::map<TypeScreen, Timing> timed;
        constexpr int kHeldTicks = 240;
        TypeScreen holding = TypeScreen::NONE;
        int held = 0;
        for (std::uint64_t tick = 0; tick < 60ull * 60 * 10 && timed.size() <= wanted.size(); ++tick) {
            UIScreens* screens = world.FindFirst<UIScreens>();
            const TypeScreen now = screens ? screens->CurrentScreen() : TypeScreen::NONE;
            if (holding == TypeScreen::NONE && !timed.contains(now) &&
                std::find(wanted.begin(), wanted.end(), now) != wanted.end()) {
                holding = now;
                held = 0;
            }
            const bool drawing = holding != TypeScreen::NONE && held % 2 == 1;
            if (holding == TypeScreen::NONE) bot.Step();
            auto begin = Clock::now();
            const double processorBegin = ProcessorMs();
            engine.Tick(drawing, false);
            if (drawing) engine.GetRenderer().Finish();
            const double frameMs = Ms(Clock::now() - begin), processorMs = ProcessorMs() - processorBegin;
            if (holding == TypeScreen::NONE) continue;
            if (drawing) {
                Timing& timing = timed[holding];
                timing.frames.push_back(frameMs);
                timing.processor.push_back(processorMs);
                timing.triangles += engine.GetRenderer().Stats().triangles;
                timing.draws += engine.GetRenderer().Stats().drawCalls;
            }
            if (++held < kHeldTicks) continue;
            if (!shots.empty()) {
                engine.Tick(true, false);
                SavePng(engine.GetWindow().ReadPixels(),
                        (std::filesystem::path(shots) / (hearth::EnumName(holding) + ".png")).string());
            }
            timed[holding];
            holding = TypeScreen::NONE;
            if (timed.size() == wanted.size()) break;
        }
        for (TypeScreen screen : wanted) {
            auto found = timed.find(screen);
            if (found == timed.end() || found->second.frames.empty()) {
                std::fprintf(stderr, "rewards_screens: %s never showed\n", hearth::EnumName(screen).c_str());
                status = 1;
                continue;
            }
            const Timing& t = found->second;
            const auto within = std::count_if(t.frames.begin(), t.frames.end(), [](double ms) { return ms <= 16.7; });
            std::printf("%s at 540x960, %zu frames\n", hearth::EnumName(screen).c_str(), t.frames.size());
            std::printf("  frame p50 %.2f ms, p95 %.2f ms, max %.2f ms; within 16.7 ms %.1f %%\n", At(t.frames, 0.5),
                        At(t.frames, 0.95), At(t.frames, 1.0), 100.0 * within / t.frames.size());
            std::printf("  processor time a frame p50 %.2f ms, p95 %.2f ms\n", At(t.processor, 0.5),
                        At(t.processor, 0.95));
            std::printf("  mean frame %.0f draw calls, %.0f triangles\n", t.draws / t.frames.size(),
                        t.triangles / t.frames.size());
        }
    }
    return status;
}

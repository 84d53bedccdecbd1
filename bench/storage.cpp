// The settings store's cost per frame: one commit of the handful of values a frame typically changes.
#include "platform/storage/settings_store.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "kel-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

/// A store holding a played-in save: a few hundred keys.
void Fill(hearth::SettingsStore& store) {
    for (int i = 0; i < 300; ++i) store.SetInt(fmt::format("ITEM_{}_OWNED", i), i % 2);
    store.SetText("PLAYER_NAME", "Chef");
    store.Commit();
}

/// One frame's purchase: money, the item, the counters, a timestamp and a text.
void ChangeAFrame(hearth::SettingsStore& store, std::int64_t frame) {
    store.SetInt("MONEY", 1000 + frame);
    store.SetInt(fmt::format("ITEM_{}_OWNED", frame % 300), frame);
    store.SetInt("PURCHASES", frame);
    store.SetReal("LAST_PLAYED", 1.7e9 + static_cast<double>(frame));
    store.SetText("LAST_ITEM", fmt::format("pan-{}", frame % 17));
    store.SetInt("LEVEL", frame / 100);
}

// Frames at the game's pace, 60 a second, each changing a handful of values: the cost a frame really pays. The log is
// folded into the file in the background every few seconds; the worst frame shows whether any frame waits for it.
void BM_CommitTypicalFrameAt60Hz(benchmark::State& state) {
    Folder folder;
    hearth::SettingsStore store(folder.path);
    Fill(store);
    std::int64_t frame = 0;
    std::vector<double> times;
    auto next = std::chrono::steady_clock::now();
    for (auto _ : state) {
        state.PauseTiming();
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        ChangeAFrame(store, ++frame);
        if (!store.Commit()) state.SkipWithError(store.LastError().c_str());
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    state.counters["p50_us"] = times[times.size() / 2];
    state.counters["p99_us"] = times[times.size() * 99 / 100];
    state.counters["worst_us"] = times.back();
}
BENCHMARK(BM_CommitTypicalFrameAt60Hz)->Iterations(600)->Unit(benchmark::kMicrosecond);

// Most frames change nothing; that commit must cost nothing.
void BM_CommitNothingPending(benchmark::State& state) {
    Folder folder;
    hearth::SettingsStore store(folder.path);
    Fill(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.Commit());
}
BENCHMARK(BM_CommitNothingPending);

void BM_ReadInt(benchmark::State& state) {
    Folder folder;
    hearth::SettingsStore store(folder.path);
    Fill(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("ITEM_150_OWNED"));
}
BENCHMARK(BM_ReadInt);

}  // namespace

BENCHMARK_MAIN();

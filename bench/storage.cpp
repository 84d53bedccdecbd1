// The settings store's cost per frame: one commit of the handful of values a frame typically changes.
#include "platform/storage/settings_store.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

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

// A purchase: money, the item, the counters, a timestamp and a text, as one frame's commit.
void BM_CommitTypicalFrame(benchmark::State& state) {
    Folder folder;
    hearth::SettingsStore store(folder.path);
    Fill(store);
    std::int64_t frame = 0;
    double worst = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        ++frame;
        store.SetInt("MONEY", 1000 + frame);
        store.SetInt(fmt::format("ITEM_{}_OWNED", frame % 300), frame);
        store.SetInt("PURCHASES", frame);
        store.SetReal("LAST_PLAYED", 1.7e9 + static_cast<double>(frame));
        store.SetText("LAST_ITEM", fmt::format("pan-{}", frame % 17));
        store.SetInt("LEVEL", frame / 100);
        if (!store.Commit()) state.SkipWithError(store.LastError().c_str());
        worst = std::max(worst,
                         std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    // The log is folded into the main file now and then (a checkpoint, with its syncs); that frame is the worst.
    state.counters["worst_us"] = worst;
}
BENCHMARK(BM_CommitTypicalFrame)->Unit(benchmark::kMicrosecond);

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

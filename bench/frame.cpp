// The order counter scene on the software renderer at 540x960: time to the first frame, frame times (tick plus
// drawing through glFinish) and the memory the process holds.
//
//   build/bench/frame [--frames N] [--scene PATH]

#include "common/timing.h"

#include "platform/app/engine.h"
#include "platform/base/log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace hearth;
using Clock = std::chrono::steady_clock;

namespace {
// Resident memory in kilobytes, from Linux's process status, or -1 when the file or the line is
// missing. The number follows the six characters of the label; stol skips the blanks before it and
// stops at the unit, so "VmRSS:  204800 kB" gives 204800, printed as 200 MB.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}
}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    std::string scene = "world/counter_scene";
    // Arguments are read as flag and value pairs; a last flag without a value is ignored. At least
    // 10 frames are run, so the statistics below have samples.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--frames"))
            frames = std::max(10, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--scene"))
            scene = argv[i + 1];
    }
    log::SetConsoleLevel(log::Level::Warning);
    auto start = Clock::now();
    EngineOptions options = ToolOptions();
    std::string error;
    auto engine = Engine::Create(options, &error);
    if (!engine) {
        std::fprintf(stderr, "frame: %s\n", error.c_str());
        return 1;
    }
    if (!engine->GetContent().Instantiate(scene)) return 1;
    // Drawn outside the timed loop, so one-off first-frame costs count towards the start-up time
    // and not the samples.
    engine->Tick(true, false);
    engine->GetRenderer().Finish();
    double firstFrame = Ms(Clock::now() - start);

    std::vector<double> times;
    times.reserve(frames);
    for (int i = 0; i < frames; ++i) {
        auto t0 = Clock::now();
        engine->Tick(true, false);
        // Waits for the drawing to complete; without it a sample could end with work still pending
        // and charge it to a later frame.
        engine->GetRenderer().Finish();
        times.push_back(Ms(Clock::now() - t0));
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    // Truncates q times the count to an index: 600 frames at 0.5 give index 300. The min keeps a q
    // of 1 on the last sample.
    auto at = [&](double q) {
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * sorted.size()))];
    };
    int within = static_cast<int>(std::count_if(times.begin(), times.end(), [](double t) { return t <= 16.7; }));
    // Read once after the loop, so these counts are not averages over the run.
    const FrameStats& stats = engine->GetRenderer().Stats();
    std::printf("scene %s at 540x960, %d frames\n", scene.c_str(), frames);
    std::printf("first frame     %.0f ms (engine, content and one drawn frame)\n", firstFrame);
    std::printf("frame p50       %.2f ms\n", at(0.5));
    std::printf("frame p95       %.2f ms\n", at(0.95));
    std::printf("frame max       %.2f ms\n", sorted.back());
    std::printf("within 16.7 ms  %.1f %%\n", 100.0 * within / frames);
    std::printf("draw calls      %d, triangles %d, shadow casters %d\n", stats.drawCalls, stats.triangles,
                stats.shadowCasters);
    std::printf("resident        %.0f MB\n", ResidentKilobytes() / 1024.0);
    return 0;
}

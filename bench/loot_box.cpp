// The loot-box screen as a player meets it on the software renderer at 540x960: the game boots to its start
// screen, the screen opens with three keys, and every frame for ten seconds is drawn and timed (tick plus drawing
// through glFinish) while boxes open one after another, more keys coming as a watched video would give them, until
// all nine are open. With --shots DIR it also writes pictures of the screen opening, a chest opening, the first
// offer of more keys, and the end; --size draws at another portrait window size.
//
//   build/bench/loot_box [--shots DIR] [--frames N] [--size WxH] [--language zh-Hans|en]

#include "common/boot_game.h"
#include "common/timing.h"

#include "rewards/keys/key_collector.h"
#include "rewards/loot/loot_box.h"
#include "ui/ads/ads_mediator.h"
#include "ui/screens/loot_box/screen_loot_box.h"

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
#include <map>
#include <string>
#include <vector>

using namespace hearth;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    std::string shots;
    int frameCount = 600;
    int width = 540, height = 960;
    std::string language;  // empty: the game's own
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--shots"))
            shots = argv[i + 1];
        else if (!std::strcmp(argv[i], "--frames"))
            frameCount = std::max(60, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--size") && std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2)
            width = 540, height = 960;
        else if (!std::strcmp(argv[i], "--language"))
            language = argv[i + 1];
    log::SetConsoleLevel(log::Level::Warning);

    BootedGame game("loot_box", {}, {width, height, language});
    if (!game.Ok()) return 1;
    Engine& engine = game.GetEngine();
    int status = 0;
    {
        World& world = engine.GetWorld();
        ScreenLootBox* screen = nullptr;
        for (int tick = 0; tick < 60 * 60 && !screen; ++tick) {
            engine.Tick(false, false);
            UIScreens* screens = world.FindFirst<UIScreens>();
            if (screens && screens->CurrentScreen() == TypeScreen::START_GAME)
                screen = screens->GetElement<ScreenLootBox>();
        }
        if (!screen) {
            std::fprintf(stderr, "loot_box: the game never reached its start screen\n");
            return 1;
        }
        // The start screen behind it, for comparison.
        std::vector<double> before;
        for (int tick = 0; tick < 60; ++tick) {
            auto begin = Clock::now();
            engine.Tick(true, false);
            engine.GetRenderer().Finish();
            before.push_back(Ms(Clock::now() - begin));
        }
        KeyCollector::Instance().CurrentKeysCount(3);
        UIScreens::Instance().GoToScreen(TypeScreen::LOOTBOX_SCREEN, false);

        // Which frames become pictures, and what of.
        const std::map<int, std::string> pictures{
            {40, "shown"}, {60 + 95, "lid"}, {60 + 30 * 3 + 80, "opening"}, {560, "end"}};
        std::vector<double> frames;
        double triangles = 0, draws = 0;
        int opened = 0;
        int offerPicture = -1;  // the first offer is photographed once it has settled, then taken
        for (int tick = 0; tick < frameCount; ++tick) {
            if (tick >= 60 && (tick - 60) % 30 == 0 && opened < 9) {
                if (ScreenLootBox::isAllKeysUsed) {
                    AdsMediator* offer = screen->_adsMediator.Get();
                    CustomButton* take = offer ? offer->takeOffer.Get() : nullptr;
                    const bool offered = take && take->Owner().ActiveInHierarchy();
                    if (offered && offerPicture < 0) offerPicture = tick + 25;
                    if (offered && tick > offerPicture && offer->callbackResult)
                        offer->callbackResult(AdsMediator::ResultMediator::AdsDone);
                } else if (opened < static_cast<int>(screen->SpawnedLootBoxes().size())) {
                    if (LootBox* box = screen->SpawnedLootBoxes()[static_cast<std::size_t>(opened)].Get()) {
                        box->OnBoxClick();
                        ++opened;
                    }
                }
            }
            auto begin = Clock::now();
            engine.Tick(true, false);
            engine.GetRenderer().Finish();
            frames.push_back(Ms(Clock::now() - begin));
            triangles += engine.GetRenderer().Stats().triangles;
            draws += engine.GetRenderer().Stats().drawCalls;
            std::string picture;
            if (auto found = pictures.find(tick); found != pictures.end()) picture = found->second;
            if (tick == offerPicture) picture = "offer";
            if (!picture.empty() && !shots.empty()) {
                std::filesystem::create_directories(shots);
                SavePng(engine.GetWindow().ReadPixels(),
                        (std::filesystem::path(shots) / ("loot_box_" + picture + ".png")).string());
            }
        }
        const auto within = std::count_if(frames.begin(), frames.end(), [](double t) { return t <= 16.7; });
        std::printf("loot-box screen at %dx%d, %zu frames, %d boxes opened\n", width, height, frames.size(), opened);
        std::printf("frame p50       %.2f ms, p95 %.2f ms, p99 %.2f ms, max %.2f ms\n", At(frames, 0.5),
                    At(frames, 0.95), At(frames, 0.99), At(frames, 1.0));
        std::printf("within 16.7 ms  %.1f %%\n", 100.0 * within / frames.size());
        std::printf("start screen    frame p50 %.2f ms (the same machine, just before)\n", At(before, 0.5));
        std::printf("mean frame      %.0f draw calls, %.0f triangles\n", draws / frames.size(),
                    triangles / frames.size());
        if (opened < 9) status = 1;
    }
    return status;
}

// The shop and the reveals on the software renderer at 540x960: frame times (tick plus drawing through glFinish)
// of the shop's knife page, of the shop's reveal over it (rays turning, the model growing, sparkles) and of the
// level's present opening its box, and a present for a video with its offer.
//
//   build/bench/rewards [--frames N] [--shots DIR] [--world TEMPLATE] [--language zh-Hans|en]
//   (DIR gets a picture of each at its middle, in the language's words)

#include "common/timing.h"

#include "rewards/presents/chest.h"
#include "rewards/shop/screen_inventory.h"
#include "ui/screens/present/screen_give_item.h"
#include "ui/screens/present/screen_present.h"

#include "core/conductors/boot/local_services.h"
#include "core/items/database.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/content/text_table.h"
#include "platform/graphics/scene_camera.h"
#include "platform/render/image.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace hearth;
using Clock = std::chrono::steady_clock;

namespace {
std::string shots;
std::string world_;

void Measure(Engine& engine, const char* what, int frames, const char* shot) {
    std::vector<double> times;
    times.reserve(frames);
    for (int i = 0; i < frames; ++i) {
        auto t0 = Clock::now();
        engine.Tick(true, false);
        engine.GetRenderer().Finish();
        times.push_back(Ms(Clock::now() - t0));
        if (!shots.empty() && i == frames / 2) {
            std::filesystem::create_directories(shots);
            SavePng(engine.GetWindow().ReadPixels(), shots + "/" + shot + ".png");
        }
    }
    std::sort(times.begin(), times.end());
    auto at = [&](double q) { return times[std::min(times.size() - 1, static_cast<std::size_t>(q * times.size()))]; };
    int within = static_cast<int>(std::count_if(times.begin(), times.end(), [](double t) { return t <= 16.7; }));
    std::printf("%-28s p50 %6.2f ms  p95 %6.2f ms  max %6.2f ms  within 16.7 ms %5.1f %%\n", what, at(0.5), at(0.95),
                times.back(), 100.0 * within / frames);
}
}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    std::string language = "zh-Hans";
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--frames"))
            frames = std::max(10, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--shots"))
            shots = argv[i + 1];
        else if (!std::strcmp(argv[i], "--world"))
            world_ = argv[i + 1];
        else if (!std::strcmp(argv[i], "--language"))
            language = argv[i + 1];
    log::SetConsoleLevel(log::Level::Warning);
    std::string error;
    auto engine = Engine::Create(ToolOptions(), &error);
    if (!engine) {
        std::fprintf(stderr, "rewards: %s\n", error.c_str());
        return 1;
    }
    World& world = engine->GetWorld();
    Content& content = engine->GetContent();
    if (!texts::SetLanguage(language)) return 1;
    // The publisher's texts, which name the items on the reveals.
    LocalServicesOptions local;
    local.language = language;
    local.full = false;
    LocalServices services(content, local);
    // With --world, the restaurant's counter stands behind the screens, as in the game.
    if (!world_.empty()) {
        if (!content.Instantiate(world_)) return 1;
    } else {
        world.Create("Camera")->Add<SceneCamera>();
    }
    Handle<Object> screens = world.CreateInactive("Screens");
    screens->Add<ui::RectTransform>();
    screens->Add<ui::Canvas>();
    screens->Add<ui::CanvasScaler>();
    screens->Add<UIScreens>();
    for (const char* screen :
         {"ui/screens/shop/shop_screen", "ui/screens/present/present_screen", "ui/screens/present/give_item_screen"})
        if (!content.Instantiate(screen, screens)) return 1;
    screens->SetActive(true);
    if (!content.Instantiate("props/presents/present_stage")) return 1;
    PlayerData::Instance().money = 700;
    PlayerData::Instance().crystals = 30;
    Database& database = Database::Instance();
    UIScreens& ui = UIScreens::Instance();
    engine->Tick(true, false);

    std::printf("540x960, %d frames each\n", frames);
    ui.GetElement<ScreenInventory>()->Show(false);
    for (int i = 0; i < 90; ++i) engine->Tick(true, false);  // the cards pop in
    Measure(*engine, "shop, knife page", frames, "shop");

    ScreenGiveItem* reveal = ui.GetElement<ScreenGiveItem>();
    reveal->SetItem(database.GetItemByName("K_Chainsaw"));
    reveal->Show(false);
    Measure(*engine, "shop reveal over the shop", frames, "shop_reveal");
    reveal->DismissPresent();  // the stage cleared for the next present
    ui.GetElement<ScreenInventory>()->Hide(true);

    Chest::Instance().present = database.GetItemByName("K_Golden");
    ScreenPresent* present = ui.GetElement<ScreenPresent>();
    present->Show(false);
    for (int i = 0; i < 130; ++i) engine->Tick(true, false);  // until the open button
    present->GetPresent();
    Measure(*engine, "present opening", frames, "present");
    if (present->takePresentButton) present->takePresentButton->InvokeOnClickAction();  // taken: the stage empties
    for (int i = 0; i < 60; ++i) engine->Tick(true, false);
    UIScreens::Instance().GoToScreen(TypeScreen::NONE, true);

    // A present for a video: its item comes out at once, with the offer under its name.
    Chest::Instance().present = database.GetItemByName("K_Hunter");
    present->Show(false);
    for (int i = 0; i < 360; ++i) engine->Tick(true, false);  // revealed, named, offered
    Measure(*engine, "present for a video", frames, "present_offer");
    return 0;
}

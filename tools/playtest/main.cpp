// Plays the real game with its real content, as a finger and a back key would, and reports what happened.
//
//   build/playtest --levels 5 --skill good --report run.json
//   build/playtest --from 3 --levels 2 --ads decline --tour --shots shots/ --window

#include "bot.h"
#include "owning.h"
#include "report.h"
#include "state_hash.h"
#include "tick_drawing.h"

#include "core/conductors/boot/local_services.h"
#include "core/conductors/level/game_cycle.h"
#include "core/level/game_phase.h"
#include "core/level/level_data.h"
#include "core/remote/remote_records.h"
#include "core/saves/player_prefs_data.h"
#include "core/screens/ui_screens.h"

#include "platform/app/application.h"
#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/content/json_records.h"
#include "platform/content/scene_loader.h"
#include "platform/render/image.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <thread>

#include <unistd.h>

using namespace hearth;

namespace {

struct Options {
    std::string dataDir, language, size = "540x960", channel = sdk::LocalXrOptions::kDefaultChannel, remoteConfig;
    int levels = 1;
    int from = 0;
    std::string skill = "good", ads = "watch";
    float seconds = 20.f;
    bool tour = false;
    std::uint64_t seed = 1;
    std::optional<std::int64_t> clock;
    bool window = false;
    std::string shots, report;
};

/// A saved number as the game keeps it: JSON text holding the version and the value.
std::optional<int> SavedInt(const SettingsStore& saves, const char* key) {
    if (!saves.Has(key)) return std::nullopt;
    saved_value::Stored<int> stored;
    if (!FromJson(saves.GetText(key), stored, nullptr, {.enumsAsNumbers = true, .strictFields = false}))
        return std::nullopt;
    return stored.m_Value;
}

void SaveInt(SettingsStore& saves, const char* key, int value) {
    saved_value::Stored<int> stored{app::Version(), value};
    saves.SetText(key, ToJson(stored, {.enumsAsNumbers = true, .strictFields = false}));
}

/// The game's own component types: all those whose class lives outside the engine.
std::set<std::string> GameComponentTypes() {
    std::set<std::string> names;
    for (const ComponentType* type : ComponentRegistry::All()) {
        if (!type->make) continue;
        std::unique_ptr<Component> made = type->make();
        const Component& component = *made;
        std::string cls = detail::Demangle(typeid(component).name());
        if (cls.rfind("hearth::", 0) != 0) names.insert(type->name);
    }
    return names;
}

/// One boot of the game: the engine, its outside services and the boot scene. A quit ends it and a new one boots on
/// the same save.
struct Session {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<LocalServices> services;
    std::unique_ptr<playtest::TickDrawing> drawing;
    bool quitAsked = false;

    bool Boot(const Options& options, const EngineOptions& engineOptions, const std::filesystem::path& noVideos,
              std::vector<std::string>& urls, int& quits) {
        std::string error;
        engine = Engine::Create(engineOptions, &error);
        if (!engine) {
            std::fprintf(stderr, "playtest: %s\n", error.c_str());
            return false;
        }
        // Recorded, never done: the run goes on, and a quit boots again.
        app::SetQuitHandler([this, &quits] {
            quitAsked = true;
            ++quits;
        });
        app::SetOpenUrlHandler([&urls](const std::string& url) {
            urls.push_back(url);
            return true;
        });
        LocalServicesOptions outside;
        outside.dataDir = engineOptions.dataDir;
        outside.language = options.language;
        outside.channel = options.channel;
        outside.remoteConfig = options.remoteConfig;
        outside.channelOverride = noVideos;
        services = std::make_unique<LocalServices>(engine->GetContent(), outside);
        drawing = std::make_unique<playtest::TickDrawing>(*engine);
        drawing->everyFrame = options.window;
        if (!SceneLoader::Load("scenes/boot")) {
            std::fprintf(stderr, "playtest: the boot scene could not be loaded (see the log)\n");
            return false;
        }
        return true;
    }

    /// One tick, drawn inside it when there is a window. Returns the tick's milliseconds without the drawing, which
    /// is presented after it.
    double Tick(bool window) {
        drawing->BeginTick();
        const auto begin = std::chrono::steady_clock::now();
        engine->Tick(false, window);  // the window's events too, when there is one
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count() -
            drawing->LastMs();
        if (window && drawing->Drew() && !engine->Minimized()) engine->GetWindow().Present();
        return ms;
    }

    /// `keep`: the last boot's engine is left to the process's end, as closing the GL driver leaves allocations that
    /// leak checks would report.
    void End(bool keep = false) {
        if (!engine) return;
        if (SettingsStore* saves = engine->Settings()) saves->Commit();
        services.reset();
        drawing.reset();
        if (keep) {
            [[maybe_unused]] static Engine* kept = nullptr;  // never destroyed: still reachable at exit
            kept = engine.release();
        }
        engine.reset();
        app::SetOpenUrlHandler({});
        statics::ResetAll();
        quitAsked = false;
    }
};

std::string ScreenName(TypeScreen screen) { return EnumName(screen); }

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Kelbrindo as a finger would, and reports what happened.");
    Options o;
    std::int64_t clock = 0;
    app.add_option("--data-dir", o.dataDir, "Folder of saves and logs (default: a fresh folder, removed after)");
    app.add_option("--language", o.language, "zh-Hans or en")->check(CLI::IsMember({"zh-Hans", "en"}));
    app.add_option("--size", o.size, "Window size WxH in points (default 540x960)");
    app.add_option("--channel", o.channel, "Store channel name (default: desktop)");
    app.add_option("--remote-config", o.remoteConfig, "A JSON file standing in for the remote configuration")
        ->check(CLI::ExistingFile);
    app.add_option("--levels", o.levels, "Levels to play on from the save")->check(CLI::Range(1, 10000));
    app.add_option("--from", o.from, "First set the saved level to L, with what a player owns by then")
        ->check(CLI::Range(1, 100000));
    app.add_option("--skill", o.skill, "good, poor or monkey")->check(CLI::IsMember({"good", "poor", "monkey"}));
    app.add_option("--seconds", o.seconds, "Game seconds of random play for monkey")->check(CLI::Range(0.f, 3600.f));
    app.add_option("--ads", o.ads, "watch, decline or unavailable")
        ->check(CLI::IsMember({"watch", "decline", "unavailable"}));
    app.add_flag("--tour", o.tour, "Between levels, open the dialogs there are");
    app.add_option("--seed", o.seed, "The random seed");
    app.add_option("--clock", clock, "The device clock at start, in Unix seconds");
    app.add_flag("--window", o.window, "A real window at real speed");
    app.add_option("--shots", o.shots, "Folder for pictures of every screen and stage");
    app.add_option("--report", o.report, "JSON file of the run");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return 2;
    }
    if (app.count("--clock") > 0) o.clock = clock;
    std::optional<IVec2> window = ParseWindowSize(o.size, {90, 160}, {8192, 8192});
    if (!window) {
        std::fprintf(stderr, "playtest: --size must be WxH, at least 90x160, not '%s'\n", o.size.c_str());
        return 2;
    }

    // A run of its own by default, so that a player's save is never touched.
    std::filesystem::path dataDir = o.dataDir;
    bool ownFolder = dataDir.empty();
    if (ownFolder) {
        dataDir = std::filesystem::temp_directory_path() /
                  fmt::format("kelbrindo-playtest-{}-{}", static_cast<long>(::getpid()), o.seed);
        std::filesystem::remove_all(dataDir);
    }
    struct RemoveFolder {
        std::filesystem::path path;
        ~RemoveFolder() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    } removeFolder{ownFolder ? dataDir : std::filesystem::path()};

    EngineOptions engineOptions = ToolOptions(*window);
    engineOptions.dataDir = dataDir;
    engineOptions.seed = o.seed;
    engineOptions.clockStart = o.clock;
    if (o.window) {
        engineOptions.visible = true;
        engineOptions.realTime = true;
    }
    // No video anywhere: the channel knows no place as a video. The file is the run's own, outside the data folder.
    std::filesystem::path noVideos;
    if (o.ads == "unavailable") {
        noVideos = std::filesystem::temp_directory_path() /
                   fmt::format("kelbrindo-playtest-no-videos-{}.json", static_cast<long>(::getpid()));
        std::ofstream(noVideos) << "{\"videos\": []}\n";
    }
    struct RemoveFile {
        std::filesystem::path path;
        ~RemoveFile() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove(path, ec);
        }
    } removeNoVideos{noVideos};
    if (!o.shots.empty()) std::filesystem::create_directories(o.shots);

    playtest::Style style;
    style.skill = o.skill == "poor" ? playtest::Skill::Poor : playtest::Skill::Good;
    style.ads = o.ads == "decline"       ? playtest::Ads::Decline
                : o.ads == "unavailable" ? playtest::Ads::Unavailable
                                         : playtest::Ads::Watch;
    style.tour = o.tour;

    std::vector<std::string> urls;
    int quits = 0;
    Session session;
    playtest::Report report;
    std::vector<double> tickMs;
    std::set<std::string> seen;
    const std::set<std::string> gameTypes = GameComponentTypes();

    auto boot = [&]() -> bool { return session.Boot(o, engineOptions, noVideos, urls, quits); };
    if (!boot()) return 1;

    // Pictures are of the next tick's frame, drawn inside it.
    auto shot = [&](const std::string& name) {
        if (o.shots.empty() || !session.engine) return;
        std::string path = (std::filesystem::path(o.shots) / (name + ".png")).string();
        session.drawing->Picture([path](const Image& picture) { SavePng(picture, path); });
    };

    // Ticks until the start screen is up (a boot), with nobody pressing anything.
    auto untilStartScreen = [&](int limit) {
        for (int i = 0; i < limit; ++i) {
            UIScreens* screens = session.engine->GetWorld().FindFirst<UIScreens>();
            if (screens && screens->CurrentScreen() == TypeScreen::START_GAME) return true;
            session.Tick(o.window);
            ++report.ticks;
        }
        return false;
    };

    if (o.from > 0) {
        // Boot once, so that the first run's gifts are in the save, then own what a player at that level owns.
        if (!untilStartScreen(60 * 60)) {
            std::fprintf(stderr, "playtest: stalled at boot: the start screen never showed\n");
            return 1;
        }
        SettingsStore* saves = session.engine->Settings();
        playtest::Owned now;
        now.level = SavedInt(*saves, "level").value_or(1);
        now.usualLevel = SavedInt(*saves, "USUAL_LEVEL").value_or(1);
        now.money = SavedInt(*saves, "MONEY").value_or(0);
        const int leastPay = JSONFinalOrderMoney{}.rewards.front();
        playtest::Owned owned = playtest::OwnedAt(
            now, o.from,
            [](int level) {
                std::shared_ptr<LevelData> data = Location::FindLevelContainer(level);
                return data && data->RewardLevel();
            },
            leastPay);
        SaveInt(*saves, "level", owned.level);
        SaveInt(*saves, "USUAL_LEVEL", owned.usualLevel);
        SaveInt(*saves, "MONEY", owned.money);
        session.End();
        if (!boot()) return 1;
    }

    auto bot = std::make_unique<playtest::Bot>(*session.engine, style, o.seed);
    double monkeyLeft = o.skill == "monkey" ? o.seconds : -1.0;
    bot->MonkeyUntil(monkeyLeft);
    const double monkeyRealCap = o.seconds * 4.0 + 10.0;  // a monkey that paused the game still stops

    // Level bookkeeping, from the save as the game writes it.
    auto savedLevel = [&] { return SavedInt(*session.engine->Settings(), "level").value_or(1); };
    auto savedMoney = [&] { return SavedInt(*session.engine->Settings(), "MONEY").value_or(0); };
    int levelNow = savedLevel();
    int finished = 0;
    std::optional<playtest::LevelRecord> open;     // the level being played
    std::optional<playtest::LevelRecord> closing;  // finished, its pay still landing until the next start screen
    int openMoney = 0;
    double openStart = 0.0;
    std::string lastShotName;
    std::uint64_t screenSince = 0;
    std::string screenKey;
    std::string stageName;
    std::uint64_t stageSince = 0;
    std::vector<Image> stageShots;
    int exitCode = 0;
    const auto wallStart = std::chrono::steady_clock::now();
    auto next = wallStart;
    std::uint64_t sinceProgress = 0;
    const std::uint64_t stallTicks = 60 * 120;  // two minutes of ticks with no move and no level: stuck
    constexpr double kLongestLevelSeconds = 900.0;

    auto startRecord = [&] {
        playtest::LevelRecord record;
        record.level = levelNow;
        if (std::shared_ptr<LevelData> data = Location::FindLevelContainer(levelNow))
            record.orderType = EnumName(data->OrderType());
        open = record;
        openMoney = savedMoney();
        openStart = session.engine->GetWorld().Now();
    };
    auto closeRecord = [&] {
        if (!closing) return;
        closing->paid = savedMoney() - openMoney;
        report.levels.push_back(*closing);
        closing.reset();
    };

    while (true) {
        Engine& engine = *session.engine;
        World& world = engine.GetWorld();
        if (bot->Monkeying() && static_cast<double>(bot->Tick()) / 60.0 > monkeyRealCap) bot->MonkeyUntil(-1.0);
        bot->Step();
        tickMs.push_back(session.Tick(o.window));
        ++report.ticks;
        ++sinceProgress;
        if (o.window) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }

        if (session.quitAsked) {
            // The game asked to quit: boot again on the same save, as a player reopening it would.
            closeRecord();
            const bool monkeying = bot->Monkeying();
            const double played = world.Now();
            session.End();
            if (!boot()) return 1;
            bot = std::make_unique<playtest::Bot>(*session.engine, style, o.seed + static_cast<std::uint64_t>(quits));
            // The random play goes on for what is left of its game time; the new boot's clock starts at 0.
            if (monkeying) {
                monkeyLeft -= played;
                bot->MonkeyUntil(monkeyLeft);
            }
            open.reset();
            levelNow = savedLevel();
            continue;
        }

        UIScreens* screens = world.FindFirst<UIScreens>();
        const TypeScreen current = screens ? screens->CurrentScreen() : TypeScreen::NONE;
        const TypeScreen popup = screens ? screens->CurrentPopupScreen() : TypeScreen::NONE;
        if (current != TypeScreen::NONE) playtest::AddOnce(report.screens, ScreenName(current));
        if (popup != TypeScreen::NONE) playtest::AddOnce(report.screens, ScreenName(popup));

        // A new level begins at its start screen.
        if (current == TypeScreen::START_GAME && !open) {
            closeRecord();
            if (finished >= o.levels) break;
            startRecord();
            bot->ForgetDone("tour:");
        }
        // Stages as the level cycle runs them.
        std::string stage;
        if (GameCycle* cycle = world.FindFirst<GameCycle>())
            if (const std::shared_ptr<GamePhase>& phase = cycle->CurrentGamePhase()) {
                const GamePhase& running = *phase;
                stage = detail::Demangle(typeid(running).name());
            }
        if (stage != stageName) {
            if (!stageName.empty() && !stageShots.empty() && !o.shots.empty()) {
                const std::string base = fmt::format("level{}_{}", levelNow, stageName);
                SavePng(stageShots[stageShots.size() / 2],
                        (std::filesystem::path(o.shots) / (base + "_middle.png")).string());
                SavePng(stageShots.back(), (std::filesystem::path(o.shots) / (base + "_late.png")).string());
            }
            stageShots.clear();
            stageName = stage;
            stageSince = bot->Tick();
            if (!stage.empty() && open) playtest::AddOnce(open->stages, stage);
        }
        if (!stageName.empty() && !o.shots.empty()) {
            const std::uint64_t in = bot->Tick() - stageSince;
            if (in == 30)
                shot(fmt::format("level{}_{}_early", levelNow, stageName));
            else if (in > 30 && in % 90 == 0 && stageShots.size() < 64)
                session.drawing->Picture([&stageShots](Image picture) { stageShots.push_back(std::move(picture)); });
        }

        // The order's results, as the result screen reads them: every stage part of the order in the scene.
        if (current == TypeScreen::ORDER_RESULT && open && open->results.empty())
            for (Component* component : world.FindAll<Component>())
                if (auto* order = dynamic_cast<IOrder*>(component))
                    open->results[EnumName(order->PhaseType())] = order->GetResult();

        // A level ends when the game moves the saved level on.
        const int saved = savedLevel();
        if (saved != levelNow) {
            if (open) {
                open->seconds = world.Now() - openStart;
                closing = open;
                open.reset();
                ++finished;
            }
            levelNow = saved;
            sinceProgress = 0;
        }

        // Pictures: each screen once per level, a tenth of a second after it shows (some pass quickly), taken again
        // half a second in if it is still up, once what pops in has settled. The teacher that knows what is up names
        // dialogs and cards that are no screen of their own.
        std::string key = ScreenName(current) + (popup != TypeScreen::NONE ? "+" + ScreenName(popup) : "");
        if (!bot->LastTeacher().empty()) key += "_" + bot->LastTeacher();
        if (key != screenKey) {
            screenKey = key;
            screenSince = bot->Tick();
        }
        const std::uint64_t shown = bot->Tick() - screenSince;
        if (!o.shots.empty() && current != TypeScreen::NONE && (shown == 6 || shown == 30)) {
            const std::string name = fmt::format("level{}_{}", levelNow, key);
            if (name != lastShotName || shown == 30) shot(name);
            lastShotName = name;
        }

        // What the game has switched on in play.
        if (report.ticks % 15 == 0)
            for (Component* component : world.FindAll<Component>())
                if (component->IsActiveAndEnabled() && gameTypes.contains(component->TypeName()))
                    seen.insert(component->TypeName());

        if (bot->IdleTicks() == 0) sinceProgress = 0;
        // Stuck: nothing to press for two minutes, or a level that never ends however much is pressed.
        const bool longLevel = open && world.Now() - openStart > kLongestLevelSeconds;
        if (sinceProgress > stallTicks || longLevel) {
            std::string where = fmt::format("level {}, screen {}", levelNow, ScreenName(current));
            if (popup != TypeScreen::NONE) where += fmt::format(" (popup {})", ScreenName(popup));
            std::string what =
                bot->LastTeacher().empty() ? bot->LastWait() : bot->LastTeacher() + " waits for " + bot->LastWait();
            if (longLevel)
                what =
                    fmt::format("the level is still going after {} game seconds; last: {}", kLongestLevelSeconds, what);
            std::fprintf(stderr, "playtest: stalled on %s: %s\n", where.c_str(), what.c_str());
            const std::filesystem::path picture =
                (o.shots.empty() ? std::filesystem::current_path() : std::filesystem::path(o.shots)) /
                "playtest-stall.png";
            // One more tick, to draw the picture inside it; counted as every other tick is.
            session.drawing->Picture([&picture](const Image& image) { SavePng(image, picture.string()); });
            tickMs.push_back(session.Tick(o.window));
            ++report.ticks;
            std::fprintf(stderr, "playtest: the picture is %s\n", picture.string().c_str());
            exitCode = 1;
            break;
        }
    }

    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    closeRecord();
    World& world = session.engine->GetWorld();
    for (const std::string& type : gameTypes)
        (seen.contains(type) ? report.componentsSeen : report.componentsUnseen).push_back(type);
    report.tickMs = playtest::Summarise(tickMs);
    report.liveObjects = static_cast<std::int64_t>(world.ObjectCount());
    report.errors = log::ErrorCount();
    report.stateHash = playtest::StateHash(world, session.engine->Settings());
    if (!o.report.empty()) {
        std::ofstream out(o.report);
        out << playtest::ToText(report) << "\n";
        if (!out) {
            std::fprintf(stderr, "playtest: cannot write '%s'\n", o.report.c_str());
            exitCode = 1;
        }
    }
    std::printf(
        "playtest: %d of %d levels, %lld ticks in %.1f s (%.0f ticks a second), %d quits, %zu pages, "
        "%d errors, state %s\n",
        finished, o.levels, static_cast<long long>(report.ticks), wallSeconds,
        wallSeconds > 0 ? static_cast<double>(report.ticks) / wallSeconds : 0.0, quits, urls.size(), report.errors,
        report.stateHash.c_str());
    std::fflush(stdout);
    session.End(true);
    if (exitCode == 0 && (finished < o.levels || report.errors > 0)) exitCode = 1;
    return exitCode;
}

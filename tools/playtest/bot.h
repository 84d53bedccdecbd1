#pragma once
// The player that the playtest tool runs. Each tick it looks at the scene, asks its teachers what the screen in
// front of it wants, and acts only as a finger and a back key would: through the engine's input queue.
//
// A teacher knows one screen, dialog or stage: it recognises it in the scene and answers with a move, or with what
// it is waiting for. Teachers live in teach/, one file each, and register themselves with PLAYTEST_TEACHER.

#include "platform/app/engine.h"
#include "platform/math/types.h"
#include "platform/scene/handle.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hearth {
class Object;
namespace ui {
class RectTransform;
}
}  // namespace hearth

namespace playtest {

enum class Skill { Good, Poor, Monkey };
enum class Ads { Watch, Decline, Unavailable };

/// What the bot was asked to be.
struct Style {
    Skill skill = Skill::Good;
    Ads ads = Ads::Watch;
    bool tour = false;
};

/// One gesture: a tap, a drag along points, the back key, or a finger held down across ticks (a press, kept until
/// a release or another gesture).
struct Move {
    enum class Kind { Tap, Drag, Back, Press, Release };
    Kind kind = Kind::Tap;
    std::vector<hearth::Vec2> points;  ///< Screen units; a tap has one.
    int ticksPerStep = 2;              ///< For a drag: ticks between points.
    std::string what;                  ///< For the log and stall reports.

    static Move Tap(hearth::Vec2 at, std::string what);
    static Move Drag(std::vector<hearth::Vec2> points, std::string what, int ticksPerStep = 2);
    static Move Back(std::string what);
    /// Puts the finger down and keeps it there; the teachers go on being asked every tick meanwhile. Pressing while
    /// held keeps holding.
    static Move Press(hearth::Vec2 at, std::string what);
    /// Lifts a held finger; nothing when none is held.
    static Move Release(std::string what);
};

class Bot;

/// A teacher's answer for this tick.
struct Answer {
    bool recognised = false;   ///< Its screen is up: no teacher after it is asked.
    std::optional<Move> move;  ///< What to do now; none: wait.
    std::string waitingFor;    ///< When waiting: what for (stall reports).

    static Answer Pass() { return {}; }
    static Answer Do(Move move) { return {true, std::move(move), {}}; }
    static Answer Wait(std::string why) { return {true, std::nullopt, std::move(why)}; }
};

struct Teacher {
    std::string name;
    int order = 0;  ///< Lower goes first: cards over dialogs over popups over screens.
    std::function<Answer(Bot&)> decide;
};

/// Teachers known to the tool, in their order.
std::vector<Teacher>& Teachers();
bool Teach(Teacher teacher);
#define PLAYTEST_TEACHER(id, order, ...) \
    [[maybe_unused]] static const bool playtestTeacher_##id = ::playtest::Teach({#id, order, __VA_ARGS__})

class Bot {
public:
    Bot(hearth::Engine& engine, Style style, std::uint64_t seed);

    /// Feeds this tick's input (the gesture in progress, or the next one the teachers give). Call before the tick.
    void Step();

    // ---- what teachers look at
    hearth::Engine& GetEngine() { return engine_; }
    const Style& GetStyle() const { return style_; }
    /// The centre of an element on screen, if it is laid out, active and the topmost thing there (so a tap there
    /// reaches it); false while the UI is locked.
    std::optional<hearth::Vec2> Reachable(const hearth::ui::RectTransform* element) const;
    std::optional<hearth::Vec2> Reachable(const hearth::Object* object) const;
    /// Whether an element is on screen at all (active, laid out, not scaled to nothing), whatever covers it.
    static bool Visible(const hearth::Object* object);
    /// Whether the UI takes new presses now.
    bool UiOpen() const;
    /// Whether a pressed finger is being held down.
    bool Holding() const { return holding_; }
    std::uint64_t Tick() const { return tick_; }
    /// Whether the teacher called `key` already acted for the showing that began at tick `since`.
    bool Done(const std::string& key) const;
    /// Once per key: marking it again changes nothing.
    void MarkDone(const std::string& key) {
        if (!Done(key)) done_.push_back(key);
    }
    void ForgetDone(const std::string& prefix);
    /// Random numbers of the bot's own, seeded: the game's generator stays the game's.
    std::uint64_t Random();
    float Random01() { return static_cast<float>(Random() % 1000000) / 1000000.f; }

    // ---- what the tool reads
    /// The name and wait of the teacher that answered last (for stall reports).
    const std::string& LastTeacher() const { return lastTeacher_; }
    const std::string& LastWait() const { return lastWait_; }
    /// Ticks since the last move was made.
    std::uint64_t IdleTicks() const { return tick_ - lastMoveTick_; }
    int MovesMade() const { return moves_; }
    /// Random play until this game time (monkey), then as good.
    void MonkeyUntil(double gameSeconds) { monkeyUntil_ = gameSeconds; }
    bool Monkeying() const;

private:
    void Begin(Move move);
    void Continue();
    std::optional<Move> MonkeyMove();

    hearth::Engine& engine_;
    Style style_;
    std::uint64_t rng_;
    std::uint64_t tick_ = 0;
    std::uint64_t lastMoveTick_ = 0;
    std::uint64_t cooldownUntil_ = 0;
    std::optional<Move> current_;
    std::size_t step_ = 0;
    int wait_ = 0;
    bool pressed_ = false;
    bool holding_ = false;
    hearth::Vec2 holdAt_{0.f};
    int moves_ = 0;
    double monkeyUntil_ = -1.0;
    std::string lastTeacher_, lastWait_;
    std::vector<std::string> done_;
};

}  // namespace playtest

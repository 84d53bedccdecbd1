/*
 * Turns teachers' answers, or random choices, into pointer and back-key events on the engine's
 * input queue. Step drives it: a gesture in progress goes on first, then the cooldown is sat out,
 * and only then is a new move chosen and handed to Begin. A tap or drag stays in current_ from the
 * finger going down until Continue lifts it some ticks later. A held finger is kept apart, in
 * holding_ and holdAt_, so moves are still chosen while it is down.
 */
#include "bot.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <algorithm>

namespace playtest {

using hearth::Vec2;

namespace {
constexpr int kCooldownTicks = 8;  // after a gesture, let the screen answer before the next
}

Move Move::Tap(Vec2 at, std::string what) { return {Kind::Tap, {at}, 2, std::move(what)}; }
Move Move::Drag(std::vector<Vec2> points, std::string what, int ticksPerStep) {
    return {Kind::Drag, std::move(points), std::max(1, ticksPerStep), std::move(what)};
}
Move Move::Back(std::string what) { return {Kind::Back, {}, 1, std::move(what)}; }
Move Move::Press(Vec2 at, std::string what) { return {Kind::Press, {at}, 1, std::move(what)}; }
Move Move::Release(std::string what) { return {Kind::Release, {}, 1, std::move(what)}; }

// The list is built on the first call, so a teacher registering during static initialisation finds
// it ready, whichever source file is initialised first.
std::vector<Teacher>& Teachers() {
    static std::vector<Teacher> teachers;
    return teachers;
}

bool Teach(Teacher teacher) {
    auto& all = Teachers();
    // Keeps the list sorted, as Step asks from the front. A new 20 among 10, 20, 30 goes after the
    // old 20.
    auto at = std::upper_bound(all.begin(), all.end(), teacher.order,
                               [](int order, const Teacher& t) { return order < t.order; });
    all.insert(at, std::move(teacher));
    return true;
}

Bot::Bot(hearth::Engine& engine, Style style, std::uint64_t seed)
    : engine_(engine), style_(style), rng_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}

std::uint64_t Bot::Random() {
    // splitmix64: small and the same everywhere.
    std::uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool Bot::UiOpen() const {
    // The screen manager's own lock switches its canvas off for the pointer, which the hit test already sees.
    return !engine_.Ui().Events().Locked();
}

bool Bot::Visible(const hearth::Object* object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    auto* rect = object->Get<hearth::ui::RectTransform>();
    if (!rect || !rect->IsLaidOut()) return false;
    hearth::Rect r = rect->ScreenRect();
    return r.width > 1.f && r.height > 1.f;
}

std::optional<Vec2> Bot::Reachable(const hearth::ui::RectTransform* element) const {
    if (!element) return std::nullopt;
    return Reachable(&element->Owner());
}

std::optional<Vec2> Bot::Reachable(const hearth::Object* object) const {
    if (!Visible(object) || !UiOpen()) return std::nullopt;
    hearth::Rect r = object->Get<hearth::ui::RectTransform>()->ScreenRect();
    Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    if (centre.x < 0.f || centre.y < 0.f || centre.x > hearth::kUnits.x || centre.y > hearth::kUnits.y)
        return std::nullopt;
    hearth::Handle<hearth::Object> hit = engine_.Ui().Events().HitAt(centre);
    // The hit may be a child, such as a label on a button, so a hit on any descendant counts as
    // reaching the object.
    for (hearth::Object* at = hit.Get(); at; at = at->Parent().Get())
        if (at == object) return centre;
    return std::nullopt;
}

bool Bot::Done(const std::string& key) const { return std::find(done_.begin(), done_.end(), key) != done_.end(); }

void Bot::ForgetDone(const std::string& prefix) {
    // Matches at position 0 only: "tour:" drops "tour:shop" but keeps "my tour:".
    std::erase_if(done_, [&](const std::string& key) { return key.rfind(prefix, 0) == 0; });
}

// Measured on the world's clock, not in ticks, so it stays true while that clock stands still
// below the limit.
bool Bot::Monkeying() const { return engine_.GetWorld().Now() < monkeyUntil_; }

void Bot::Step() {
    ++tick_;
    if (current_) {
        Continue();
        return;
    }
    if (tick_ < cooldownUntil_) return;
    if (Monkeying()) {
        if (auto move = MonkeyMove()) Begin(std::move(*move));
        return;
    }
    for (Teacher& teacher : Teachers()) {
        Answer answer = teacher.decide(*this);
        if (!answer.recognised) continue;
        lastTeacher_ = teacher.name;
        // Copies the text before the move is moved away below.
        lastWait_ = answer.move ? answer.move->what : answer.waitingFor;
        if (answer.move) Begin(std::move(*answer.move));
        return;
    }
    lastTeacher_.clear();
    lastWait_ = "a screen that some teacher knows";
}

std::optional<Move> Bot::MonkeyMove() {
    if (Random() % 12 != 0) return std::nullopt;  // a gesture about every fifth of a second
    auto point = [this] { return Vec2{static_cast<float>(Random() % 1080), static_cast<float>(Random() % 1920)}; };
    // Of 20 rolls, 1 is the back key, 4 are drags and 15 are taps.
    const std::uint64_t roll = Random() % 20;
    if (roll == 0) return Move::Back("monkey back key");
    if (roll < 5) {
        std::vector<Vec2> points{point()};
        // Goes halfway to a random point: from x 200 towards 800 gives 500.
        for (int i = 0; i < 6; ++i) points.push_back(points.back() * 0.5f + point() * 0.5f);
        return Move::Drag(std::move(points), "monkey drag");
    }
    return Move::Tap(point(), "monkey tap");
}

void Bot::Begin(Move move) {
    hearth::InputQueue& input = engine_.Input();
    if (move.kind == Move::Kind::Press && holding_) return;  // still held: no new move
    if (move.kind == Move::Kind::Release && !holding_) return;
    ++moves_;
    lastMoveTick_ = tick_;
    // The move that got here is dropped, not queued; unless it was the release itself, it must be
    // chosen again on a later tick.
    if (holding_) {
        // Whatever comes next lets the held finger go first; a new gesture starts on a later tick, as a finger's would.
        input.PointerUp(holdAt_);
        holding_ = false;
        cooldownUntil_ = tick_ + 1;
        return;
    }
    if (move.kind == Move::Kind::Press) {
        if (move.points.empty()) return;
        holdAt_ = move.points.front();
        input.PointerMove(holdAt_);
        input.PointerDown(holdAt_);
        // Sets neither current_ nor a cooldown, so the next Step chooses again.
        holding_ = true;
        return;
    }
    if (move.kind == Move::Kind::Back) {
        input.Back();
        cooldownUntil_ = tick_ + kCooldownTicks;
        return;
    }
    if (move.points.empty()) return;
    input.PointerMove(move.points.front());
    input.PointerDown(move.points.front());
    pressed_ = true;
    current_ = std::move(move);
    step_ = 1;
    // A tap down at tick 10 lifts at 11. A drag of three points with 2 ticks per step goes down at
    // 10, moves at 12 and 14 and lifts at 16.
    wait_ = current_->kind == Move::Kind::Tap ? 1 : current_->ticksPerStep;
}

void Bot::Continue() {
    if (--wait_ > 0) return;
    hearth::InputQueue& input = engine_.Input();
    if (step_ < current_->points.size()) {
        input.PointerMove(current_->points[step_++]);
        wait_ = current_->ticksPerStep;
        return;
    }
    input.PointerUp(current_->points.back());
    pressed_ = false;
    current_.reset();
    // Idle time counts from the lift, so a long drag does not look like idling.
    lastMoveTick_ = tick_;
    cooldownUntil_ = tick_ + kCooldownTicks;
}

}  // namespace playtest

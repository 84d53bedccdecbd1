/*
 * Turns pointer and key events, which may come at any moment, into one InputTick for each call of
 * Next. Presses and releases wait in a queue and are handed out one a tick, so a quick tap is not
 * lost between two ticks. A replay, while it lasts, takes the place of live input.
 */
#include "platform/input/input_queue.h"

#include "platform/base/statics.h"

#include <algorithm>

namespace hearth {

void InputQueue::PointerDown(Vec2 units) {
    position_ = units;
    // A repeated press moves the pointer but adds no second edge.
    if (rawDown_) return;
    rawDown_ = true;
    edges_.push_back({true, units});
}

void InputQueue::PointerUp(Vec2 units) {
    position_ = units;
    if (!rawDown_) return;
    rawDown_ = false;
    edges_.push_back({false, units});
}

void InputQueue::PointerMove(Vec2 units) { position_ = units; }

void InputQueue::FocusLost() {
    pending_.focusLost = true;
    // The real release may go to another window, so one is queued here to keep the pointer from
    // sticking down.
    if (rawDown_) PointerUp(position_);
}

void InputQueue::SetLetter(char letter, bool held) {
    // Setting bit 0x20 folds capitals onto small letters: 'A' and 'a' both give 0. A digit such as
    // '1' gives -48 and is ignored.
    int i = (letter | 0x20) - 'a';
    if (i < 0 || i >= 26) return;
    if (held) letters_ |= 1u << i;
    else letters_ &= ~(1u << i);
}

void InputQueue::Replay(std::vector<InputTick> ticks) {
    replay_.assign(ticks.begin(), ticks.end());
}

InputTick InputQueue::Next() {
    if (!replay_.empty()) {
        current_ = replay_.front();
        replay_.pop_front();
        // Kept in step with the replay so that the first live tick afterwards compares against
        // what was last handed out.
        down_ = current_.down;
        lastHanded_ = current_.position;
        return current_;
    }
    InputTick tick = std::move(pending_);
    pending_ = {};
    Vec2 position = position_;
    if (!edges_.empty()) {
        // One edge a tick; the pointer stands where that edge happened until its tick is over.
        Edge edge = edges_.front();
        edges_.pop_front();
        if (edge.press) tick.pressed = !down_;
        else tick.released = down_;
        down_ = edge.press;
        // With a press at x = 100 and a release at x = 140 both waiting, the first tick reports
        // 100; the second takes the latest position, and its delta carries the 40.
        if (!edges_.empty()) position = edge.position;
    }
    tick.down = down_;
    tick.fingers = std::max(fingers_, down_ ? 1 : 0);
    tick.letters = letters_;
    tick.position = position;
    // Measured from the last position handed out, not the last event, so the deltas add up to the
    // whole movement.
    tick.delta = position - lastHanded_;
    lastHanded_ = position;
    current_ = tick;
    if (recording_) record_.push_back(tick);
    return tick;
}

namespace input {
namespace {
InputTick& Stored() {
    static InputTick tick;
    return tick;
}
bool held = false;
HEARTH_STATIC_RESET([] { held = false; });
}  // namespace
const InputTick& ThisTick() { return Stored(); }
void SetThisTick(const InputTick& tick) { Stored() = tick; }
void HoldGameInput(bool hold) { held = hold; }
bool GameInputHeld() { return held; }
}  // namespace input

}  // namespace hearth

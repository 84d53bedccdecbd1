#pragma once
// Pointer, back key and text input, gathered between ticks and handed out one tick at a time.
// The mouse is the finger. Motion within a tick is summed into one position; a press and its release never arrive in
// the same tick (the release waits for the next), so a quick tap still reads as down, then up.
// Every tick can be recorded, and a recording replayed, so that a seed and an input record repeat a run.

#include "platform/math/types.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace hearth {

/// Escape also comes as the back key.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// What one tick sees.
struct InputTick {
    Vec2 position{0.f};  ///< Pointer in game units (y up), where it is at the end of the tick.
    Vec2 delta{0.f};     ///< Movement during the tick, in game units.
    bool down = false;   ///< Held at the end of the tick.
    bool pressed = false;
    bool released = false;
    bool back = false;       ///< The back key (Escape).
    bool focusLost = false;  ///< The window lost focus: whatever is held is let go.
    bool quit = false;       ///< The window was asked to close.
    std::string text;        ///< Typed text, UTF-8.
    std::vector<EditKey> keys;
    int fingers = 0;            ///< Fingers on the screen now (the mouse button counts as one).
    std::uint32_t letters = 0;  ///< Letter keys held now, bit 0 for A.
    bool LetterHeld(char letter) const {
        int i = (letter | 0x20) - 'a';
        return i >= 0 && i < 26 && (letters >> i) & 1u;
    }
    bool operator==(const InputTick&) const = default;
};

class InputQueue {
public:
    void PointerDown(Vec2 units);
    void PointerUp(Vec2 units);
    void PointerMove(Vec2 units);
    void Back() { pending_.back = true; }
    void Text(std::string text) { pending_.text += text; }
    void Key(EditKey key) { pending_.keys.push_back(key); }
    void FocusLost();
    void Quit() { pending_.quit = true; }
    void SetFingers(int count) { fingers_ = count < 0 ? 0 : count; }
    void SetLetter(char letter, bool held);

    /// The next tick's input; call once per tick.
    InputTick Next();
    /// The last tick handed out.
    const InputTick& Current() const { return current_; }
    bool IsDown() const { return down_; }

    void StartRecording() { recording_ = true; record_.clear(); }
    const std::vector<InputTick>& Recording() const { return record_; }
    /// Ticks to hand out instead of live input until they run out.
    void Replay(std::vector<InputTick> ticks);

private:
    struct Edge {
        bool press;
        Vec2 position;
    };
    InputTick pending_;
    InputTick current_;
    std::deque<Edge> edges_;
    std::deque<InputTick> replay_;
    Vec2 position_{0.f};
    Vec2 lastHanded_{0.f};
    int fingers_ = 0;
    std::uint32_t letters_ = 0;
    bool down_ = false;      ///< As handed out.
    bool rawDown_ = false;   ///< As the device says.
    bool recording_ = false;
    std::vector<InputTick> record_;
};

/// The input of the running tick, as the game sees it (the engine sets it in the frame's input stage): for code that
/// reads the finger directly rather than through the UI.
namespace input {
const InputTick& ThisTick();
void SetThisTick(const InputTick& tick);
/// While held (an SDK's modal card is up), the game's tick reads as let go, with no keys and no back key; the UI
/// still gets the whole tick, so that the card can be used.
void HoldGameInput(bool held);
bool GameInputHeld();
}  // namespace input

}  // namespace hearth

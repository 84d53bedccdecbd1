#pragma once
// Routines: C++20 coroutines stepped by the frame loop. A routine runs at once up to its first wait, may wait on
// another routine (which then runs at once, nested), and dies when its owner's object is deactivated or destroyed;
// the step that is running finishes first. Waits round up to whole frames and carry nothing over, and a wait is only
// ever resumed from the frame loop. A routine takes its parameters by value and is never a capturing lambda.
//
//     Routine Blink(float seconds) {
//         co_await Wait(seconds);
//         co_await Until([this] { return ready; });
//     }

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace hearth {

namespace detail {
struct RoutineTask;
}

class Routine {
public:
    struct promise_type {
        detail::RoutineTask* task = nullptr;  ///< Set while the frame loop runs it; null when run to the end at once.
        bool runningToEnd = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using FrameHandle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(frame_); }
    /// Runs to its end within this call: nested routines are run the same way and every wait is skipped.
    void RunToEnd();

    // Awaiting a routine from another routine runs it nested; the waiter goes on in the frame after it ends.
    bool await_ready() const noexcept { return !frame_ || frame_.done(); }
    bool await_suspend(std::coroutine_handle<promise_type> waiter);
    void await_resume() const noexcept {}

    FrameHandle Release() { return std::exchange(frame_, {}); }

private:
    explicit Routine(FrameHandle frame) : frame_(frame) {}
    FrameHandle frame_;
};

/// Names a started routine, so that its owner can stop it. Empty once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    std::uint64_t Id() const { return id_; }
    void Reset() { id_ = 0; }

private:
    std::uint64_t id_ = 0;
};

/// What a suspended routine waits for.
struct WaitSpec {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Condition, EndOfFrame, FixedStep, Routine };
    Kind kind = Kind::NextFrame;
    float seconds = 0.f;
    std::function<bool()> ready;  ///< Kind::Condition: resume once true.
    std::uint64_t routine = 0;    ///< Kind::Routine: the nested routine's id.
};

/// The awaiter behind every wait.
struct WaitAwaiter {
    WaitSpec spec;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Routine::promise_type> waiter);
    void await_resume() const noexcept {}
};

/// Game-time seconds (scaled by the time scale).
inline WaitAwaiter Wait(float seconds) { return {{WaitSpec::Kind::GameSeconds, seconds, {}, 0}}; }
/// Real-time seconds, unaffected by the time scale.
inline WaitAwaiter WaitRealtime(float seconds) { return {{WaitSpec::Kind::RealSeconds, seconds, {}, 0}}; }
/// The next frame.
inline WaitAwaiter NextFrame() { return {{WaitSpec::Kind::NextFrame, 0.f, {}, 0}}; }
/// The end of this frame, after drawing.
inline WaitAwaiter EndOfFrame() { return {{WaitSpec::Kind::EndOfFrame, 0.f, {}, 0}}; }
/// Just after the next physics step.
inline WaitAwaiter NextFixedStep() { return {{WaitSpec::Kind::FixedStep, 0.f, {}, 0}}; }
/// Checked once a frame from the next frame on.
inline WaitAwaiter Until(std::function<bool()> condition) {
    return {{WaitSpec::Kind::Condition, 0.f, std::move(condition), 0}};
}
inline WaitAwaiter While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

}  // namespace hearth

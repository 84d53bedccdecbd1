#pragma once
// The frame loop's side of routines: keeps every started routine and resumes each when its wait is over.

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace hearth {

namespace detail {

struct RoutineTask {
    std::uint64_t id = 0;
    Routine::FrameHandle frame;
    SlotId owner;           ///< The owning component; generation 0 when the world owns it.
    bool owned = false;
    WaitSpec wait;
    float remaining = 0.f;  ///< Seconds left on a timed wait.
    std::uint64_t suspendedFrame = 0;
    std::uint64_t endedFrame = 0;
    bool running = false;
    bool killed = false;
    bool done = false;
};

}  // namespace detail

class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    static RoutineRunner* Current();

    /// Starts a routine owned by a component (or by nobody) and runs it to its first wait.
    RoutineHandle Start(Routine routine, SlotId owner, bool owned);
    /// Starts a nested routine for a waiter: same owner, run to its first wait. Returns its id.
    std::uint64_t StartNested(Routine::FrameHandle frame, detail::RoutineTask& waiter);
    void Stop(std::uint64_t id);
    void StopOwnedBy(SlotId owner);
    bool IsRunning(std::uint64_t id) const;
    detail::RoutineTask* Find(std::uint64_t id) const;

    /// The frame loop's steps: frame count and deltas of this frame, then which waits to resume.
    void BeginFrame(std::uint64_t frame, float gameDelta, float realDelta);
    void ResumeFrameWaits();
    void ResumeFixedStepWaits();
    void ResumeEndOfFrameWaits();
    void Clear();

    std::size_t Count() const { return tasks_.size(); }

private:
    void Resume(detail::RoutineTask& task);
    bool IsReady(detail::RoutineTask& task);
    void Collect();

    std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;
    std::unordered_map<std::uint64_t, detail::RoutineTask*> byId_;
    std::uint64_t nextId_ = 1;
    std::uint64_t frame_ = 0;
    float gameDelta_ = 0.f;
    float realDelta_ = 0.f;
    RoutineRunner* previous_ = nullptr;
};

}  // namespace hearth

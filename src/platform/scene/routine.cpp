/*
 * Steps C++20 coroutines from the frame loop. Starting a routine wraps its frame in a task and
 * runs it at once to its first wait; co_await then leaves a WaitSpec on that task, and the
 * runner's passes test it and resume the frame. Promise and task refer to each other, which is how
 * an awaiter finds where to write its wait. BeginFrame has to come before a frame's passes, since
 * readiness is judged by frame number and deltas. Stopping a task only marks it; Collect frees it
 * later.
 */
#include "platform/scene/routine.h"

#include "platform/base/log.h"
#include "platform/scene/routine_runner.h"

#include <algorithm>

namespace hearth {

namespace {
RoutineRunner* gCurrentRunner = nullptr;
}

// ---- Routine

void Routine::promise_type::unhandled_exception() {
    // Rethrows the exception in flight so that its type can be told apart. As it is swallowed
    // here, the coroutine goes on to its final suspend and counts as done, and a routine waiting
    // on it continues as after a normal end.
    try {
        throw;
    } catch (const std::exception& error) {
        log::Error("A routine ended with an error: {}", error.what());
    } catch (...) {
        log::Error("A routine ended with an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test, moving a routine onto itself would destroy the frame it is about to keep.
    if (this != &other) {
        if (frame_) frame_.destroy();
        frame_ = std::exchange(other.frame_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

void Routine::RunToEnd() {
    if (!frame_) return;
    // The flag makes both await_suspend functions return false, which continues the coroutine
    // without suspending it. Conditions given to Until are not tested either, so a routine that
    // loops on waits needs another way to end, or this call does not return.
    frame_.promise().runningToEnd = true;
    while (!frame_.done()) frame_.resume();
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> waiter) {
    promise_type& outer = waiter.promise();
    // A waiter without a task is not stepped by a runner, so nothing would resume it later; the
    // awaited routine is finished inside this call instead.
    if (outer.runningToEnd || !outer.task) {
        RunToEnd();
        return false;  // Go on at once.
    }
    RoutineRunner* runner = RoutineRunner::Current();
    if (!runner) {
        RunToEnd();
        return false;
    }
    // Release hands the frame to the runner, so this Routine's destructor no longer destroys it.
    // Even if the nested routine ends during this call, the waiter suspends and goes on in the
    // next frame.
    std::uint64_t nested = runner->StartNested(Release(), *outer.task);
    outer.task->wait = WaitSpec{WaitSpec::Kind::Routine, 0.f, {}, nested};
    return true;
}

bool WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> waiter) {
    Routine::promise_type& promise = waiter.promise();
    if (promise.runningToEnd || !promise.task) return false;  // Waits are skipped when run to the end at once.
    promise.task->wait = std::move(spec);
    // The countdown starts in the frame after this one, so Wait(0) still costs a frame.
    promise.task->remaining = promise.task->wait.seconds;
    return true;
}

bool RoutineHandle::IsRunning() const {
    RoutineRunner* runner = RoutineRunner::Current();
    return id_ != 0 && runner && runner->IsRunning(id_);
}

// ---- RoutineRunner

RoutineRunner::RoutineRunner() : previous_(gCurrentRunner) { gCurrentRunner = this; }

RoutineRunner::~RoutineRunner() {
    // Frames are destroyed while this runner is still current, so destructors of their locals that
    // ask Current() find it.
    Clear();
    gCurrentRunner = previous_;
}

RoutineRunner* RoutineRunner::Current() { return gCurrentRunner; }

RoutineHandle RoutineRunner::Start(Routine routine, SlotId owner, bool owned) {
    if (!routine.IsValid()) return {};
    auto task = std::make_unique<detail::RoutineTask>();
    task->id = nextId_++;
    task->frame = routine.Release();
    task->owner = owner;
    task->owned = owned;
    task->frame.promise().task = task.get();
    // The task lives on the heap, so this reference holds when tasks_ grows during the first step.
    // It is registered before that step so that code running in it can already find or stop the
    // task.
    detail::RoutineTask& ref = *task;
    byId_[ref.id] = task.get();
    tasks_.push_back(std::move(task));
    std::uint64_t id = ref.id;
    Resume(ref);
    return RoutineHandle(id);
}

std::uint64_t RoutineRunner::StartNested(Routine::FrameHandle frame, detail::RoutineTask& waiter) {
    auto task = std::make_unique<detail::RoutineTask>();
    task->id = nextId_++;
    task->frame = frame;
    // With the waiter's owner, StopOwnedBy reaches the nested routine too.
    task->owner = waiter.owner;
    task->owned = waiter.owned;
    task->frame.promise().task = task.get();
    detail::RoutineTask& ref = *task;
    byId_[ref.id] = task.get();
    tasks_.push_back(std::move(task));
    Resume(ref);
    return ref.id;
}

void RoutineRunner::Resume(detail::RoutineTask& task) {
    if (task.done || task.killed) return;
    task.running = true;
    task.frame.resume();
    task.running = false;
    task.suspendedFrame = frame_;
    // A routine stopped during its own step still runs on to its next suspension and is closed
    // here.
    if (task.frame.done() || task.killed) {
        task.done = true;
        task.endedFrame = frame_;
    }
}

void RoutineRunner::Stop(std::uint64_t id) {
    detail::RoutineTask* task = Find(id);
    if (!task || task->done) return;
    task->killed = true;
    // A nested routine that this one waits on dies with it.
    if (task->wait.kind == WaitSpec::Kind::Routine) Stop(task->wait.routine);
    // A running task is only flagged, because its step has to finish first; Resume then closes it.
    if (!task->running) {
        task->done = true;
        task->endedFrame = frame_;
    }
}

void RoutineRunner::StopOwnedBy(SlotId owner) {
    for (auto& task : tasks_)
        if (task->owned && task->owner == owner) Stop(task->id);
}

bool RoutineRunner::IsRunning(std::uint64_t id) const {
    const detail::RoutineTask* task = Find(id);
    return task && !task->done;
}

detail::RoutineTask* RoutineRunner::Find(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

void RoutineRunner::BeginFrame(std::uint64_t frame, float gameDelta, float realDelta) {
    frame_ = frame;
    gameDelta_ = gameDelta;
    realDelta_ = realDelta;
}

bool RoutineRunner::IsReady(detail::RoutineTask& task) {
    if (task.suspendedFrame >= frame_) return false;  // Never resumed in the frame it began waiting.
    switch (task.wait.kind) {
        case WaitSpec::Kind::NextFrame: return true;
        case WaitSpec::Kind::GameSeconds:
            // With frames of 0.02 s, Wait(0.05) counts 0.03, 0.01, -0.01 and resumes in the third
            // frame; the overshoot is dropped. The tolerance absorbs float residue that would cost
            // one more frame.
            task.remaining -= gameDelta_;
            return task.remaining <= 1e-6f;
        case WaitSpec::Kind::RealSeconds:
            task.remaining -= realDelta_;
            return task.remaining <= 1e-6f;
        // An empty condition counts as met.
        case WaitSpec::Kind::Condition: return !task.wait.ready || task.wait.ready();
        case WaitSpec::Kind::Routine: {
            const detail::RoutineTask* nested = Find(task.wait.routine);
            // A nested task that can't be found was already collected, so it has ended.
            return !nested || (nested->done && nested->endedFrame < frame_);
        }
        case WaitSpec::Kind::EndOfFrame:
        case WaitSpec::Kind::FixedStep: return false;
    }
    return false;
}

void RoutineRunner::ResumeFrameWaits() {
    // Routines started during this pass already ran to their first wait: they are not resumed again now.
    std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineTask& task = *tasks_[i];
        if (task.done) continue;
        bool ready = false;
        try {
            ready = IsReady(task);
        } catch (const std::exception& error) {
            log::Error("A routine's wait condition failed: {}", error.what());
            // A condition that throws ends its routine; otherwise it would be tested and logged
            // again in the next frame.
            Stop(task.id);
            continue;
        }
        if (ready) Resume(task);
    }
    Collect();
}

void RoutineRunner::ResumeFixedStepWaits() {
    std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineTask& task = *tasks_[i];
        // This pass runs once per physics step, so a routine looping on NextFixedStep is resumed
        // twice in a frame with two steps.
        if (!task.done && task.wait.kind == WaitSpec::Kind::FixedStep) Resume(task);
    }
}

void RoutineRunner::ResumeEndOfFrameWaits() {
    std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineTask& task = *tasks_[i];
        if (!task.done && task.wait.kind == WaitSpec::Kind::EndOfFrame) {
            task.suspendedFrame = 0;  // The end-of-frame wait is over in the frame it began.
            Resume(task);
        }
    }
}

void RoutineRunner::Collect() {
    // A finished routine is kept for one frame so that a waiter sees that it ended in an earlier frame.
    auto keep = [&](const std::unique_ptr<detail::RoutineTask>& task) {
        return !task->done || task->endedFrame >= frame_;
    };
    // Compacts in place and keeps the starting order, which is also the order of resuming. A task
    // that ended in frame 7 is freed in frame 8, after its waiter was tested.
    std::size_t out = 0;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        if (keep(tasks_[i])) {
            if (out != i) tasks_[out] = std::move(tasks_[i]);
            ++out;
            continue;
        }
        byId_.erase(tasks_[i]->id);
        if (tasks_[i]->frame) tasks_[i]->frame.destroy();
        tasks_[i].reset();
    }
    tasks_.resize(out);
}

void RoutineRunner::Clear() {
    // A coroutine handle is a bare pointer, so dropping the tasks alone would leak their frames.
    for (auto& task : tasks_)
        if (task->frame) task->frame.destroy();
    tasks_.clear();
    byId_.clear();
}

}  // namespace hearth

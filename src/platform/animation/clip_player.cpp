/*
 * Moves a clock through one clip and poses its object. Play and SetTime only set the time and
 * flags; Advance binds the clip to the rig when it changes, moves the time, gathers the events
 * passed, applies the pose, and then raises those events and the end.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>
#include <cmath>

namespace hearth {

HEARTH_COMPONENT(ClipPlayer);

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (playOnEnable) Play();
}

void ClipPlayer::Play(float fromSeconds) {
    time_ = fromSeconds;
    // fresh_ lets an event at exactly the start time be raised; later steps count only times after
    // the previous one.
    playing_ = fresh_ = dirty_ = true;
}

void ClipPlayer::SetTime(float seconds) {
    time_ = seconds;
    fresh_ = false;
    dirty_ = true;
}

void ClipPlayer::Advance(float seconds) {
    if (!clip || (!playing_ && !dirty_)) return;
    if (bound_ != clip.get()) {
        rig_.Reset(OwnerHandle());
        binding_ = rig_.Bind(*clip, [](const std::string& what) {
            World::Current().Service<AnimationSystem>().WarnOnce("ClipPlayer: " + what);
        });
        bound_ = clip.get();
    }
    float length = clip->length > 0.f ? clip->length : 0.f;
    float previous = time_;
    bool ended = false;
    if (playing_) {
        time_ += seconds * speed;
        if (!Loops() && time_ >= length) {
            time_ = length;
            playing_ = false;
            ended = true;
        }
    }
    std::vector<const ClipEvent*> due;
    if ((playing_ || ended) && (time_ > previous || fresh_) && !clip->events.empty()) {
        int first = 0, last = 0;
        // A looping time_ is not wrapped, so passes can be counted. With length 1, a step from 0.8
        // to 1.1 covers passes 0 and 1: an event at 0.05 is due at 1.05.
        if (Loops() && length > 0.f) {
            first = static_cast<int>(std::floor(previous / length));
            last = std::min(static_cast<int>(std::floor(time_ / length)), first + 64);
        }
        for (int pass = first; pass <= last; ++pass)
            for (const ClipEvent& e : clip->events) {
                float at = static_cast<float>(pass) * length + e.time;
                if ((at > previous || (fresh_ && at == previous)) && at <= time_) due.push_back(&e);
            }
    }
    fresh_ = dirty_ = false;
    float sampleAt = Loops() && length > 0.f ? Repeat(time_, length) : Clamp(time_, 0.f, length);
    rig_.BeginPose();
    rig_.Sample(binding_, sampleAt, 1.f, false);
    rig_.EndLayer(1.f, false);
    rig_.Apply();
    for (const ClipEvent* e : due) RaiseAnimationEvent(Owner(), {e->name, e->argument, e->number, clip.get(), {}});
    // Comes last, with playing_ already false, so a handler that calls Play starts the clip again.
    if (ended) finished();
}

}  // namespace hearth

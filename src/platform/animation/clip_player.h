#pragma once
// Plays one clip on its object, without a graph: for props and UI.
//
//     {"type": "ClipPlayer", "clip": "ui/pop", "loop": false}
//     player->finished.Subscribe(this, &Popup::Shown);
//
// It starts from the beginning each time it is enabled (unless playOnEnable is false), raises the clip's events to
// the components on its object once per pass, and `finished` when a clip that does not loop reaches its end.

#include "platform/animation/animation_system.h"
#include "platform/animation/rig.h"
#include "platform/scene/event.h"

#include <memory>
#include <optional>

namespace hearth {

class ClipPlayer : public Animated {
public:
    std::shared_ptr<Clip> clip;
    std::optional<bool> loop;  ///< Unset: the clip's own.
    float speed = 1.f;
    bool playOnEnable = true;
    Event<> finished;

    void Describe(Fields& fields) override {
        fields("clip", clip);
        fields("loop", loop);
        fields("speed", speed);
        fields("playOnEnable", playOnEnable);
        fields("realTime", realTime);
    }

    void Play(float fromSeconds = 0.f);
    /// Holds where it is.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    float Time() const { return time_; }
    /// Shows the pose at that time in the next step, playing or not; skipped events are not raised.
    void SetTime(float seconds);
    bool Loops() const { return loop.value_or(clip && clip->loop); }

    void OnEnable() override;
    void Advance(float seconds) override;

private:
    const Clip* bound_ = nullptr;
    int binding_ = -1;
    Rig rig_;
    float time_ = 0.f;
    bool playing_ = false;
    bool fresh_ = false;
    bool dirty_ = false;  ///< A pose is due even when not playing.
};

}  // namespace hearth

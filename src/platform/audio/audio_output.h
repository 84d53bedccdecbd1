#pragma once
// Sound output: clips uploaded once, a fixed-size pool of sources that play them in 2D or 3D, named mixer groups,
// the listener, and pausing everything. Without a sound device the output plays silently, saying so once in the
// log, and still keeps time: sources "play" for their clip's length, so every query answers as it would with sound.
// Main thread only; call Update once per frame.

#include "platform/audio/sound_clip.h"
#include "platform/base/enum_names.h"
#include "platform/math/types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hearth {

/// An uploaded clip; 0 is none.
using ClipId = std::uint32_t;

/// A named bus; the master group is 0, and every other group feeds a parent.
using MixerGroup = int;
inline constexpr MixerGroup kMasterGroup = 0;
inline constexpr MixerGroup kNoGroup = -1;

/// One play of a clip on a pooled source. A handle outlives its play harmlessly: once the source is reused the old
/// handle reports not playing and ignores changes.
struct SourceHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  ///< 0 is the empty handle.
    bool operator==(const SourceHandle&) const = default;
    explicit operator bool() const { return generation != 0; }
};

enum class Rolloff {
    Linear,       ///< Full volume to minDistance, falling evenly to silence at maxDistance.
    Logarithmic,  ///< minDistance / distance, no quieter past maxDistance.
};

struct Spatial {
    Vec3 position{0.0f};        ///< World position.
    float dopplerLevel = 1.0f;  ///< 0 none, 1 natural pitch shift of moving sources and listener.
    float spread = 0.0f;        ///< Degrees, 0..360: how wide the source sounds; 0 is a point.
    Rolloff rolloff = Rolloff::Linear;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

struct PlayRequest {
    ClipId clip = 0;
    float volume = 1.0f;  ///< 0..1, times the group's volume.
    float pitch = 1.0f;   ///< Playback rate, 0.05..3; 2 is an octave up.
    float delay = 0.0f;   ///< Seconds of unpaused time before it starts (counted by Update, so frame-granular).
    bool loop = false;
    /// 0 most important .. 256 least. When the pool is full, the least important source gives way (the oldest of
    /// them on a tie), but only to a request at least as important.
    int priority = 128;
    MixerGroup group = kMasterGroup;
    std::optional<Spatial> spatial;  ///< None plays in 2D, straight to both ears; 3D needs a mono clip.
};

enum class SampleFormat { Float32, Pcm16 };

struct OutputOptions {
    std::string device;   ///< Empty for the system's default device.
    bool silent = false;  ///< Open no device at all.
    /// Mix into memory instead of a device, read back with RenderOffline: for tests and tools that record sound.
    bool offline = false;
    int sampleRate = 0;   ///< Frames per second; 0 lets the device choose (offline: 44100).
    int maxSources = 32;  ///< Size of the source pool.
};

class AudioOutput {
public:
    explicit AudioOutput(const OutputOptions& options = {});
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// True when sound really goes somewhere (a device, or memory when offline).
    bool HasDevice() const;
    std::string DeviceName() const;  ///< "" when silent.
    int SampleRate() const;
    /// Frames mixed per update of the device, as the device reports it (the request when silent or offline).
    int BufferSamples() const;
    /// Re-initialises the output for a new mixing buffer size, keeping clips, sources and settings. Returns false
    /// when the device refused; the device may round the size or keep its own, which BufferSamples then shows.
    bool Reinitialise(int bufferSamples);

    /// Starts due delayed sources, frees finished ones, and follows 3D sources (doppler, spread). deltaSeconds is
    /// unscaled frame time.
    void Update(float deltaSeconds);

    /// Uploads a clip of one or two channels; 0 for an empty or unusable clip.
    ClipId AddClip(const SoundClip& clip, SampleFormat format = SampleFormat::Float32);
    ClipId AddClipPcm16(std::span<const std::int16_t> samples, int channels, int sampleRate, std::string name = {});
    /// Stops the clip's sources and frees it.
    void RemoveClip(ClipId clip);
    double ClipSeconds(ClipId clip) const;  ///< 0 for none.
    std::string ClipName(ClipId clip) const;

    /// Adds a group under a parent, or returns the existing group of that name.
    MixerGroup AddGroup(std::string_view name, MixerGroup parent = kMasterGroup);
    MixerGroup FindGroup(std::string_view name) const;    ///< kNoGroup when there is none.
    void SetGroupVolume(MixerGroup group, float volume);  ///< 0..1.
    float GroupVolume(MixerGroup group) const;
    void SetGroupMuted(MixerGroup group, bool muted);
    bool GroupMuted(MixerGroup group) const;

    /// Plays a clip; the empty handle when the clip is unknown or the pool is full of more important sources.
    SourceHandle Play(const PlayRequest& request);
    /// True from Play until the clip ends or is stopped; a delayed source and a paused one count as playing.
    bool IsPlaying(SourceHandle source) const;
    ClipId ClipOf(SourceHandle source) const;           ///< 0 when not playing.
    double PlaybackSeconds(SourceHandle source) const;  ///< Position in the clip; 0 while delayed.
    void Stop(SourceHandle source);
    void StopClip(ClipId clip);
    void StopAll();
    void SetVolume(SourceHandle source, float volume);
    void SetPitch(SourceHandle source, float pitch);
    void SetPosition(SourceHandle source, Vec3 position);  ///< 3D sources only.
    int PlayingCount() const;
    int PoolSize() const;  ///< The most sources that play at once.

    void SetListener(Vec3 position, Quat orientation);
    Vec3 ListenerPosition() const;
    /// Pauses every source, and holds new ones silent, until resumed; delays do not count down meanwhile.
    void SetPaused(bool paused);
    bool Paused() const;
    /// The listener hears nothing while muted, but every source goes on unheard: sounds started meanwhile play,
    /// and end when they would, so that unmuting brings back only what still plays, never a burst of held sounds.
    void SetMuted(bool muted);
    bool Muted() const;

    /// Offline outputs: mixes the next frames and returns them as interleaved stereo floats. Empty otherwise.
    std::vector<float> RenderOffline(int frames);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hearth

template <>
struct std::hash<hearth::SourceHandle> {
    std::size_t operator()(const hearth::SourceHandle& h) const noexcept {
        return std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(h.generation) << 32 | h.slot);
    }
};

HEARTH_ENUM_NAMES(hearth::Rolloff, Linear, Logarithmic);

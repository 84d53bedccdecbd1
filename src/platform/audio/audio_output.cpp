/*
 * Plays clips on OpenAL sources drawn from a bounded pool, and keeps the same bookkeeping without
 * a device, so that sounds still advance and end when nothing is heard. Play claims a voice,
 * configures its source, then starts it or leaves it waiting; Update counts down delays, frees
 * finished voices and refreshes doppler and spread, so it has to be called regularly. Clips,
 * groups and voices live in vectors of one Impl, and callers hold indices rather than pointers.
 * OpenAL acts on whichever context is current, so the public methods bind this output's own before
 * touching sources or buffers.
 */
#include "platform/audio/audio_output.h"

#include <alsa/asoundlib.h>
#include <cstdlib>

#include "platform/base/log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace {
// ALSA calls this through a function pointer, so the variadic signature has to match its handler
// type.
void QuietSoundLibrary(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

namespace hearth {
namespace {

// In metres per second, so doppler comes out right when one unit of space is a metre.
constexpr float kSpeedOfSound = 343.3f;
constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 3.0f;
// Priorities run from 0 to this value, and a larger number gives way sooner.
constexpr int kLeastImportant = 256;

// Our space is left-handed with +z forward; the mixer's is right-handed with -z forward.
void ToMixer(Vec3 v, ALfloat out[3]) {
    // Flipping one axis changes the handedness: (1, 2, 3) becomes (1, 2, -3). Positions and
    // directions both have to pass through here, or left, right, front and back would disagree.
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// One loaded clip. A removed clip leaves a blank entry with live false, so the ids of later clips
// do not shift. The buffer stays 0 when there is no device.
struct ClipEntry {
    ALuint buffer = 0;
    double seconds = 0.0;
    int channels = 0;
    std::string name;
    bool live = false;
};

// A node in the volume tree. AddGroup accepts only parents that already exist, so a parent's index
// is lower than its child's and no cycle can form.
struct Group {
    std::string name;
    MixerGroup parent = kNoGroup;
    float volume = 1.0f;
    bool muted = false;
};

// Delayed voices are configured but not yet started. Playing may still name a sound that the mixer
// has finished, until Update or Claim releases it.
enum class VoiceState { Free, Delayed, Playing };

// One slot of the pool. The source is kept when a sound ends and reused by the next one.
struct Voice {
    ALuint source = 0;
    // Raised when Play reuses the slot, so a handle to the previous sound stops matching.
    std::uint32_t generation = 0;
    VoiceState state = VoiceState::Free;
    PlayRequest request;
    float delayLeft = 0.0f;
    std::uint64_t serial = 0;  // order of starts, for "oldest"
    bool started = false;      // the mixer was told to play (false while held by the listener pause)
    // Seconds into the clip, advanced by Update only when there is no device.
    double silentPosition = 0.0;
    // Where the source was at the previous Update, from which its speed is worked out.
    Vec3 lastPosition{0.0f};
    float doppler = 1.0f;
};

using LoopbackOpen = ALCdevice*(ALC_APIENTRY*)(const ALCchar*);
using LoopbackSupported = ALCboolean(ALC_APIENTRY*)(ALCdevice*, ALCsizei, ALCenum, ALCenum);
using LoopbackRender = void(ALC_APIENTRY*)(ALCdevice*, ALCvoid*, ALCsizei);
using DeviceReset = ALCboolean(ALC_APIENTRY*)(ALCdevice*, const ALCint*);

}  // namespace

// The whole state of one output. A null context means silent mode: the OpenAL calls are skipped
// while clips, groups and voices are tracked as usual.
struct AudioOutput::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool offline = false;
    bool hasFloat = false;
    bool hasSpatialize = false;
    bool hasRadius = false;
    LoopbackRender render = nullptr;
    std::string deviceName;
    int sampleRate = 44100;
    int bufferSamples = 1024;
    // The most voices the pool may hold; Claim lowers it when the mixer runs out of sources.
    int maxSources = 32;

    std::vector<ClipEntry> clips;
    // Master sits at index 0 without a parent, which is where the walk in GroupGain ends.
    std::vector<Group> groups{{"Master", kNoGroup, 1.0f, false}};
    std::vector<Voice> voices;
    std::uint64_t serial = 0;
    bool paused = false;
    bool muted = false;
    Vec3 listener{0.0f};
    // The listener's position at the previous Update, for its speed.
    Vec3 lastListener{0.0f};
    Quat listenerOrientation = kIdentity;

    bool Real() const { return context != nullptr; }

    // Several outputs may live at once (a device and an offline recorder); each speaks to its own context.
    void Bind() const {
        // Does nothing in silent mode, so callers need not check first, and skips the switch when
        // the context is already current.
        if (context && alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    // Each failure here returns with context still null, which leaves a working but silent output
    // instead of an error.
    void Open(const OutputOptions& options) {
        maxSources = std::max(1, options.maxSources);
        if (options.silent) {
            log::Info("audio: silent output requested; sound will not be heard");
            return;
        }
        offline = options.offline;
        std::vector<ALCint> attributes;
        if (offline) {
            // These are extension functions, looked up by name before any device exists; if one of
            // them is missing, no offline device is opened.
            auto open = reinterpret_cast<LoopbackOpen>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
            auto supported =
                reinterpret_cast<LoopbackSupported>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
            render = reinterpret_cast<LoopbackRender>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
            sampleRate = options.sampleRate > 0 ? options.sampleRate : 44100;
            device = open && supported && render ? open(nullptr) : nullptr;
            // Stereo float is what RenderOffline allocates for, so a device that cannot deliver it
            // is given up.
            if (device && !supported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
                alcCloseDevice(device);
                device = nullptr;
            }
            // Plain stereo with no head model or limiter, so that what is rendered is what the sources asked for.
            // clang-format off
            attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                          ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                          ALC_FREQUENCY, sampleRate,
                          ALC_HRTF_SOFT, ALC_FALSE,
                          ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE};
            // clang-format on
        } else {
            // The sound library's own complaints about missing cards go nowhere; we say it once, below.
            snd_lib_error_set_handler(QuietSoundLibrary);
            // Set before the device is opened, because OpenAL Soft reads the variable when it
            // starts up. A level already in the environment is kept.
            if (!std::getenv("ALSOFT_LOGLEVEL")) setenv("ALSOFT_LOGLEVEL", "0", 0);
            device = alcOpenDevice(options.device.empty() ? nullptr : options.device.c_str());
            if (options.sampleRate > 0) attributes = {ALC_FREQUENCY, options.sampleRate};
        }
        if (!device) {
            log::Warning("audio: no output device{}; playing silently",
                         options.device.empty() ? std::string() : " \"" + options.device + "\"");
            return;
        }
        // The attribute list ends with a zero. With no sample rate asked for, the list is only
        // that zero and the device keeps its own settings.
        attributes.push_back(0);
        context = alcCreateContext(device, attributes.data());
        if (!context || !alcMakeContextCurrent(context)) {
            log::Warning("audio: the output device would not start; playing silently");
            // The context goes before its device, and both pointers are cleared so that Real()
            // reports silent mode from here on.
            if (context) alcDestroyContext(context);
            alcCloseDevice(device);
            context = nullptr;
            device = nullptr;
            return;
        }
        const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
        deviceName = offline ? "offline" : (name ? name : "default");
        ALCint frequency = 0;
        alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
        // The device may settle on another rate than the one asked for; the frame counts below are
        // worked out from the actual one.
        if (frequency > 0) sampleRate = frequency;
        ReadBufferSize();
        // Extensions can be queried only while a context is current, so this has to follow
        // alcMakeContextCurrent.
        hasFloat = alIsExtensionPresent("AL_EXT_FLOAT32");
        hasSpatialize = alIsExtensionPresent("AL_SOFT_source_spatialize");
        hasRadius = alIsExtensionPresent("AL_EXT_SOURCE_RADIUS");
        // Roll-off is chosen per source, and doppler is computed here per source, since the mixer's is global.
        if (alIsExtensionPresent("AL_EXT_source_distance_model")) alEnable(AL_SOURCE_DISTANCE_MODEL);
        alDopplerFactor(0.0f);
        ApplyListener();
        log::Info("audio: output on \"{}\" at {} Hz, {} frames per update", deviceName, sampleRate, bufferSamples);
    }

    void ReadBufferSize() {
        if (offline) return;
        ALCint refresh = 0;
        alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
        // The device reports updates per second, not frames: 44100 Hz at 43 updates gives 1025
        // frames. The division rounds down.
        if (refresh > 0) bufferSamples = sampleRate / refresh;
    }

    void Close() {
        if (!Real()) return;
        Bind();
        // Sources are deleted before buffers, since OpenAL refuses to delete a buffer that a
        // source still uses.
        for (Voice& v : voices) {
            if (v.source) alDeleteSources(1, &v.source);
        }
        for (ClipEntry& c : clips) {
            if (c.buffer) alDeleteBuffers(1, &c.buffer);
        }
        // A context must not be current when it is destroyed. Another output that is still alive
        // makes its own current again at its next Bind.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
    }

    // Ids are the index plus one, which leaves 0 for "no clip". The pointer is good only until the
    // next clip is added, since the vector may move.
    const ClipEntry* FindClip(ClipId id) const {
        if (id == 0 || id > clips.size() || !clips[id - 1].live) return nullptr;
        return &clips[id - 1];
    }

    // Resolves a handle to its voice, or null when the slot was freed or reused. A sound that has
    // just run out is still found, so callers that care also ask Active.
    Voice* Find(SourceHandle h) {
        if (!h || h.slot >= voices.size()) return nullptr;
        Voice& v = voices[h.slot];
        return v.generation == h.generation && v.state != VoiceState::Free ? &v : nullptr;
    }
    const Voice* Find(SourceHandle h) const { return const_cast<Impl*>(this)->Find(h); }

    // The mixer ends a source by itself; ask it rather than trusting the last Update.
    bool Ended(const Voice& v) const {
        // A reused source still reports stopped from its previous sound, so a voice held back by
        // the pause must not be judged by it. Without a device, Update decides the end from
        // silentPosition.
        if (v.state != VoiceState::Playing || !Real() || !v.started) return false;
        Bind();
        // Starts as stopped, so a query that fails counts the voice as ended rather than holding
        // its slot.
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        return state == AL_STOPPED;
    }
    // Delayed voices count as active, which keeps Claim from taking them as free.
    bool Active(const Voice& v) const { return v.state != VoiceState::Free && !Ended(v); }

    // Multiplies the volumes from the group up to the root: 0.5 inside a group at 0.8 under Master
    // at 1 gives 0.4. One muted group on the way silences everything below it.
    float GroupGain(MixerGroup g) const {
        float gain = 1.0f;
        for (int depth = 0; g >= 0 && g < static_cast<int>(groups.size()) && depth < 64; ++depth) {
            const Group& group = groups[static_cast<std::size_t>(g)];
            if (group.muted) return 0.0f;
            gain *= group.volume;
            g = group.parent;
        }
        return gain;
    }

    void ApplyGain(const Voice& v) const {
        if (!Real()) return;
        // The request keeps the volume as it was given; the clamp applies only to what the mixer
        // receives.
        alSourcef(v.source, AL_GAIN, std::clamp(v.request.volume, 0.0f, 1.0f) * GroupGain(v.request.group));
    }
    void ApplyPitch(const Voice& v) const {
        if (!Real()) return;
        // The limits hold for the product: pitch 2 with doppler 1.2 plays at 2.4, while pitch 2
        // with doppler 2 is held at 3.
        alSourcef(v.source, AL_PITCH, std::clamp(v.request.pitch * v.doppler, kMinPitch, kMaxPitch));
    }

    void ApplyListener() const {
        if (!Real()) return;
        ALfloat position[3], orientation[6];
        ToMixer(listener, position);
        ToMixer(listenerOrientation * kForward, orientation);
        // OpenAL takes six floats here, the forward vector followed by the up vector.
        ToMixer(listenerOrientation * kUp, orientation + 3);
        alListenerfv(AL_POSITION, position);
        alListenerfv(AL_ORIENTATION, orientation);
        // Muting acts on the listener, so the volumes of voices and groups stay as they were for
        // unmuting.
        alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
    }

    void ApplySpread(const Voice& v) const {
        if (!Real() || !hasRadius || !v.request.spatial) return;
        // The mixer widens a source by a radius: up to the distance it subtends 2 asin(r / d); past it the width
        // grows on to all round as 2 pi - pi d / r. Solving for r each frame keeps the asked width as things move.
        const float spread = glm::radians(std::clamp(v.request.spatial->spread, 0.0f, 360.0f));
        const float distance = glm::length(v.request.spatial->position - listener);
        constexpr float pi = glm::pi<float>();
        // At distance 10, a spread of 90 degrees gives 10 sin(45°), about 7.07, and 270 degrees
        // gives 10 pi / (pi / 2) = 20. Both branches give the distance itself at 180 degrees, so
        // the width does not jump there. The lower bound on the divisor avoids dividing by zero at
        // 360 degrees.
        float radius = spread <= pi ? distance * std::sin(spread * 0.5f)
                                    : distance * pi / std::max(2.0f * pi - spread, pi / 1000.0f);
        alSourcef(v.source, AL_SOURCE_RADIUS, std::max(radius, 0.0f));
    }

    // Writes the full set of source settings for either kind of sound, because a reused source
    // still carries those of its previous one. The caller must have filled in request and doppler
    // already.
    void Configure(Voice& v, const ClipEntry& clip) {
        if (!Real()) return;
        ALuint s = v.source;
        // OpenAL rejects a new buffer on a source that is playing or paused.
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, static_cast<ALint>(clip.buffer));
        alSourcei(s, AL_LOOPING, v.request.loop ? AL_TRUE : AL_FALSE);
        if (const std::optional<Spatial>& spatial = v.request.spatial) {
            ALfloat position[3];
            ToMixer(spatial->position, position);
            float minDistance = std::max(spatial->minDistance, 0.001f);
            alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
            alSourcefv(s, AL_POSITION, position);
            // With distances 1 to 11 and the source 6 away, linear gives a gain of 0.5 and inverse
            // gives 1/6. Inverse only levels off at the far distance, while linear reaches zero
            // there.
            alSourcei(s, AL_DISTANCE_MODEL,
                      spatial->rolloff == Rolloff::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
            alSourcef(s, AL_REFERENCE_DISTANCE, minDistance);
            // Kept at or above the near distance, so the clamped range cannot be inverted.
            alSourcef(s, AL_MAX_DISTANCE, std::max(spatial->maxDistance, minDistance));
            alSourcef(s, AL_ROLLOFF_FACTOR, 1.0f);
            if (hasSpatialize) alSourcei(s, AL_SOURCE_SPATIALIZE_SOFT, AL_TRUE);
            ApplySpread(v);
        } else {
            // A sound without a place sits on the listener and ignores distance, so it follows
            // wherever the listener goes.
            const ALfloat zero[3] = {0, 0, 0};
            alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcefv(s, AL_POSITION, zero);
            alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
            if (hasSpatialize) alSourcei(s, AL_SOURCE_SPATIALIZE_SOFT, AL_FALSE);
            // Clears the width that an earlier spatial sound may have left on this source.
            if (hasRadius) alSourcef(s, AL_SOURCE_RADIUS, 0.0f);
        }
        ApplyGain(v);
        ApplyPitch(v);
    }

    void Start(Voice& v) {
        v.state = VoiceState::Playing;
        v.silentPosition = 0.0;
        v.started = false;
        // During a pause the voice becomes Playing but is not started; SetPaused(false) starts it
        // later.
        if (Real() && !paused) {
            alSourcePlay(v.source);
            v.started = true;
        }
    }

    // Frees the slot but keeps its source and generation. Old handles fail on the Free state at
    // first, and on the generation once the slot is used again.
    void Release(Voice& v) {
        if (Real()) {
            alSourceStop(v.source);
            // Detaching the buffer is what lets RemoveClip delete it afterwards.
            alSourcei(v.source, AL_BUFFER, 0);
        }
        v.state = VoiceState::Free;
        v.started = false;
    }

    // A free source, a new one while the pool may grow, or the least important one if it may give way.
    Voice* Claim(int priority) {
        // Asks Active rather than the stored state, so a sound that ended since the last Update
        // frees its slot at once.
        for (Voice& v : voices) {
            if (!Active(v)) {
                if (v.state != VoiceState::Free) Release(v);
                return &v;
            }
        }
        if (static_cast<int>(voices.size()) < maxSources) {
            Voice v;
            if (Real()) {
                // Clears any earlier error, so that the check below speaks only for alGenSources.
                alGetError();
                alGenSources(1, &v.source);
                if (alGetError() != AL_NO_ERROR) v.source = 0;
            }
            if (!Real() || v.source != 0) {
                // Growing the vector may move the voices, so pointers to them must not be kept
                // across a call to Claim; handles store the slot instead.
                voices.push_back(v);
                return &voices.back();
            }
            maxSources = static_cast<int>(voices.size());  // the mixer has no more sources to give
            log::Warning("audio: the mixer gave only {} sources", maxSources);
        }
        // The least important voice gives way; among equals a one-shot before a loop (a loop such as the music would
        // never be started again), then the oldest.
        auto lessWanted = [](const Voice& a, const Voice& b) {
            if (a.request.priority != b.request.priority) return a.request.priority > b.request.priority;
            if (a.request.loop != b.request.loop) return !a.request.loop;
            return a.serial < b.serial;
        };
        Voice* victim = nullptr;
        for (Voice& v : voices)
            if (!victim || lessWanted(v, *victim)) victim = &v;
        // Equal priority is enough to take over: a request at 128 replaces a voice at 128 or 200,
        // but gets null when the least important voice is at 50.
        if (!victim || victim->request.priority < priority) return nullptr;
        Release(*victim);
        return victim;
    }

    // Updates doppler and spread of one voice that has a place. Speeds come from how far listener
    // and source moved since the last Update, measured along the line from source to listener.
    void FollowSpatial(Voice& v, float dt) {
        const Spatial& spatial = *v.request.spatial;
        float doppler = 1.0f;
        if (dt > 0.0f && spatial.dopplerLevel > 0.0f) {
            Vec3 toListener = listener - spatial.position;
            float distance = glm::length(toListener);
            // With both at the same point there is no direction to divide out, so the pitch stays
            // unshifted.
            if (distance > 1e-4f) {
                Vec3 direction = toListener / distance;
                // Keeps speed times level within 0.9 of the speed of sound, so the divisor below
                // never falls under a tenth of it and cannot reach zero or change sign.
                float limit = kSpeedOfSound * 0.9f / spatial.dopplerLevel;
                float listenerSpeed = std::clamp(glm::dot(direction, (listener - lastListener) / dt), -limit, limit);
                float sourceSpeed =
                    std::clamp(glm::dot(direction, (spatial.position - v.lastPosition) / dt), -limit, limit);
                // A source approaching a still listener at 34.33 with level 1 gives 343.3 /
                // 308.97, about 1.11; a listener receding from a still source at that speed gives
                // 0.9.
                doppler = (kSpeedOfSound - spatial.dopplerLevel * listenerSpeed) /
                          (kSpeedOfSound - spatial.dopplerLevel * sourceSpeed);
            }
        }
        v.lastPosition = spatial.position;
        // Compared with the last value sent, not the last one computed, so a slow drift still gets
        // through once it adds up.
        if (std::fabs(doppler - v.doppler) > 1e-4f) {
            v.doppler = doppler;
            ApplyPitch(v);
        }
        if (spatial.spread > 0.0f) ApplySpread(v);
    }
};

// Construction succeeds even when no device opens; HasDevice tells the two cases apart.
AudioOutput::AudioOutput(const OutputOptions& options) : impl_(std::make_unique<Impl>()) { impl_->Open(options); }

AudioOutput::~AudioOutput() { impl_->Close(); }

bool AudioOutput::HasDevice() const { return impl_->Real(); }
std::string AudioOutput::DeviceName() const { return impl_->deviceName; }
int AudioOutput::SampleRate() const { return impl_->sampleRate; }
int AudioOutput::BufferSamples() const { return impl_->bufferSamples; }

// Asks the device for another update size without closing it. Silent and offline outputs only
// remember the number, since no device paces them.
bool AudioOutput::Reinitialise(int bufferSamples) {
    Impl& m = *impl_;
    bufferSamples = std::clamp(bufferSamples, 64, 16384);
    if (!m.Real() || m.offline) {
        m.bufferSamples = bufferSamples;
        return true;
    }
    m.Bind();
    auto reset = reinterpret_cast<DeviceReset>(alcGetProcAddress(m.device, "alcResetDeviceSOFT"));
    if (!reset) {
        log::Warning("audio: this mixer cannot re-initialise its output; keeping {} frames", m.bufferSamples);
        return false;
    }
    // The size is turned into an update rate: 1024 frames at 44100 Hz asks for 43 a second, which
    // reads back as 1025. The floor of 1 covers rates lower than the buffer size.
    const ALCint attributes[] = {ALC_FREQUENCY, m.sampleRate, ALC_REFRESH, std::max(1, m.sampleRate / bufferSamples),
                                 0};
    if (!reset(m.device, attributes)) {
        log::Warning("audio: the output refused a buffer of {} frames", bufferSamples);
        return false;
    }
    m.ReadBufferSize();
    log::Info("audio: asked for {} frames per update, the device uses {}", bufferSamples, m.bufferSamples);
    return true;
}

// Advances the output by one step. Set the listener first, as the engine does, so that doppler and
// spread use this step's position.
void AudioOutput::Update(float deltaSeconds) {
    Impl& m = *impl_;
    m.Bind();
    const float dt = std::max(deltaSeconds, 0.0f);
    for (Voice& v : m.voices) {
        if (v.state == VoiceState::Delayed && !m.paused) {
            // Delays are only as fine as the steps: 0.1 s with steps of 0.04 s starts on the third
            // call.
            v.delayLeft -= dt;
            if (v.delayLeft <= 0.0f) m.Start(v);
        } else if (v.state == VoiceState::Playing) {
            if (m.Ended(v)) {
                m.Release(v);
                // Skips the spatial work below, which must not touch a voice that has just been
                // freed.
                continue;
            }
            // With no mixer to play the clip, its position is advanced here so that the sound
            // still ends on time.
            if (!m.Real() && !m.paused) {
                const ClipEntry* clip = m.FindClip(v.request.clip);
                double length = clip ? clip->seconds : 0.0;
                v.silentPosition += dt * std::clamp(v.request.pitch, kMinPitch, kMaxPitch);
                if (v.request.loop && length > 0.0) {
                    // A loop of 2 s that has reached 2.5 continues at 0.5. A loop with no length
                    // goes to the other branch and is released.
                    v.silentPosition = std::fmod(v.silentPosition, length);
                } else if (v.silentPosition >= length) {
                    m.Release(v);
                    continue;
                }
            }
        }
        if (v.state != VoiceState::Free && v.request.spatial) m.FollowSpatial(v, dt);
    }
    // Stored after the loop, so that all voices in this step measure the same listener movement.
    m.lastListener = m.listener;
}

// Uploads a clip and returns its id, or 0 with a warning when it is unusable or refused. OpenAL
// copies the samples, so the caller's clip may go afterwards.
ClipId AudioOutput::AddClip(const SoundClip& clip, SampleFormat format) {
    Impl& m = *impl_;
    if (clip.channels < 1 || clip.channels > 2 || clip.sampleRate <= 0 || clip.FrameCount() == 0) {
        log::Warning("audio: clip \"{}\" has {} channels and {} frames; not loaded", clip.name, clip.channels,
                     clip.FrameCount());
        return 0;
    }
    // A mixer without float support gets 16-bit samples whichever format was asked for.
    if (format == SampleFormat::Pcm16 || (m.Real() && !m.hasFloat)) {
        std::vector<std::int16_t> pcm = ToPcm16(clip.samples);
        return AddClipPcm16(pcm, clip.channels, clip.sampleRate, clip.name);
    }
    // The length is recorded even without a device, because silent playback relies on it.
    ClipEntry entry{0, clip.Seconds(), clip.channels, clip.name, true};
    if (m.Real()) {
        m.Bind();
        alGetError();
        alGenBuffers(1, &entry.buffer);
        alBufferData(entry.buffer, clip.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                     clip.samples.data(), static_cast<ALsizei>(clip.FrameCount() * clip.channels * sizeof(float)),
                     clip.sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &entry.buffer);
            log::Warning("audio: the mixer refused clip \"{}\"", clip.name);
            return 0;
        }
    }
    m.clips.push_back(std::move(entry));
    return static_cast<ClipId>(m.clips.size());
}

ClipId AudioOutput::AddClipPcm16(std::span<const std::int16_t> samples, int channels, int sampleRate,
                                 std::string name) {
    Impl& m = *impl_;
    // At least one whole frame is needed, so a single sample in a stereo clip is turned down.
    if (channels < 1 || channels > 2 || sampleRate <= 0 || samples.size() < static_cast<std::size_t>(channels)) {
        log::Warning("audio: clip \"{}\" has {} channels and {} samples; not loaded", name, channels, samples.size());
        return 0;
    }
    // An incomplete last frame is dropped: 5 stereo samples make 2 frames, and 4 samples are
    // uploaded.
    std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    ClipEntry entry{0, static_cast<double>(frames) / sampleRate, channels, std::move(name), true};
    if (m.Real()) {
        m.Bind();
        alGetError();
        alGenBuffers(1, &entry.buffer);
        alBufferData(entry.buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(frames * channels * sizeof(std::int16_t)), sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &entry.buffer);
            // Uses entry.name because name was moved into the entry above.
            log::Warning("audio: the mixer refused clip \"{}\"", entry.name);
            return 0;
        }
    }
    m.clips.push_back(std::move(entry));
    return static_cast<ClipId>(m.clips.size());
}

void AudioOutput::RemoveClip(ClipId id) {
    Impl& m = *impl_;
    if (!m.FindClip(id)) return;
    // Voices must let go of the buffer first, or OpenAL would refuse to delete it.
    StopClip(id);
    ClipEntry& clip = m.clips[id - 1];
    if (m.Real()) {
        m.Bind();
        alDeleteBuffers(1, &clip.buffer);
    }
    // The blank entry keeps its place in the list, so this id stays invalid and is not handed out
    // again.
    clip = ClipEntry{};
}

double AudioOutput::ClipSeconds(ClipId id) const {
    const ClipEntry* clip = impl_->FindClip(id);
    return clip ? clip->seconds : 0.0;
}

std::string AudioOutput::ClipName(ClipId id) const {
    const ClipEntry* clip = impl_->FindClip(id);
    return clip ? clip->name : std::string();
}

MixerGroup AudioOutput::AddGroup(std::string_view name, MixerGroup parent) {
    Impl& m = *impl_;
    // Names are unique: asking again returns the existing group and ignores the parent given this
    // time.
    if (MixerGroup existing = FindGroup(name); existing != kNoGroup) return existing;
    if (parent < 0 || parent >= static_cast<int>(m.groups.size())) parent = kMasterGroup;
    m.groups.push_back({std::string(name), parent, 1.0f, false});
    return static_cast<MixerGroup>(m.groups.size() - 1);
}

MixerGroup AudioOutput::FindGroup(std::string_view name) const {
    for (std::size_t i = 0; i < impl_->groups.size(); ++i) {
        if (impl_->groups[i].name == name) return static_cast<MixerGroup>(i);
    }
    return kNoGroup;
}

void AudioOutput::SetGroupVolume(MixerGroup group, float volume) {
    Impl& m = *impl_;
    if (group < 0 || group >= static_cast<int>(m.groups.size())) return;
    m.groups[static_cast<std::size_t>(group)].volume = std::clamp(volume, 0.0f, 1.0f);
    m.Bind();
    // Goes through all busy voices, since those in groups below this one inherit the change too.
    for (const Voice& v : m.voices) {
        if (v.state != VoiceState::Free) m.ApplyGain(v);
    }
}

// The group's own volume, without that of its parents; an unknown group gives 0.
float AudioOutput::GroupVolume(MixerGroup group) const {
    if (group < 0 || group >= static_cast<int>(impl_->groups.size())) return 0.0f;
    return impl_->groups[static_cast<std::size_t>(group)].volume;
}

void AudioOutput::SetGroupMuted(MixerGroup group, bool muted) {
    Impl& m = *impl_;
    if (group < 0 || group >= static_cast<int>(m.groups.size())) return;
    // The volume is left alone, so unmuting returns to the earlier level.
    m.groups[static_cast<std::size_t>(group)].muted = muted;
    m.Bind();
    for (const Voice& v : m.voices) {
        if (v.state != VoiceState::Free) m.ApplyGain(v);
    }
}

bool AudioOutput::GroupMuted(MixerGroup group) const {
    if (group < 0 || group >= static_cast<int>(impl_->groups.size())) return false;
    return impl_->groups[static_cast<std::size_t>(group)].muted;
}

// Starts a sound, or returns an empty handle when the clip is unknown or no voice gives way. A
// request for a missing group goes to the master group.
SourceHandle AudioOutput::Play(const PlayRequest& request) {
    Impl& m = *impl_;
    const ClipEntry* clip = m.FindClip(request.clip);
    if (!clip) return {};
    m.Bind();
    PlayRequest r = request;
    r.priority = std::clamp(r.priority, 0, kLeastImportant);
    if (r.group < 0 || r.group >= static_cast<int>(m.groups.size())) r.group = kMasterGroup;
    Voice* v = m.Claim(r.priority);
    if (!v) return {};
    v->request = r;
    // The counter skips 0 when it wraps around, so a voice in use has a generation of at least 1.
    v->generation = std::max<std::uint32_t>(v->generation + 1, 1);
    v->serial = ++m.serial;
    // Doppler and last position are reset before Configure, which sends the pitch. Starting from
    // the sound's own position keeps the first Update from seeing a jump as speed.
    v->doppler = 1.0f;
    v->lastPosition = r.spatial ? r.spatial->position : Vec3(0.0f);
    m.Configure(*v, *clip);
    if (r.delay > 0.0f) {
        v->state = VoiceState::Delayed;
        v->delayLeft = r.delay;
    } else {
        m.Start(*v);
    }
    // The slot number stays right when the vector later moves its voices.
    return {static_cast<std::uint32_t>(v - m.voices.data()), v->generation};
}

// Also true while the sound waits out its delay or is held by a pause.
bool AudioOutput::IsPlaying(SourceHandle source) const {
    const Voice* v = impl_->Find(source);
    return v && impl_->Active(*v);
}

ClipId AudioOutput::ClipOf(SourceHandle source) const {
    return IsPlaying(source) ? impl_->Find(source)->request.clip : 0;
}

// Position within the clip in seconds; 0 for a sound that is still delayed, has ended or is
// unknown.
double AudioOutput::PlaybackSeconds(SourceHandle source) const {
    const Impl& m = *impl_;
    const Voice* v = m.Find(source);
    if (!v || v->state != VoiceState::Playing || !m.Active(*v)) return 0.0;
    if (!m.Real()) return v->silentPosition;
    m.Bind();
    ALfloat seconds = 0.0f;
    alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioOutput::Stop(SourceHandle source) {
    if (Voice* v = impl_->Find(source)) {
        impl_->Bind();
        impl_->Release(*v);
    }
}

void AudioOutput::StopClip(ClipId clip) {
    impl_->Bind();
    for (Voice& v : impl_->voices) {
        // Delayed voices are included, so none can start on the clip later.
        if (v.state != VoiceState::Free && v.request.clip == clip) impl_->Release(v);
    }
}

void AudioOutput::StopAll() {
    impl_->Bind();
    for (Voice& v : impl_->voices) {
        if (v.state != VoiceState::Free) impl_->Release(v);
    }
}

void AudioOutput::SetVolume(SourceHandle source, float volume) {
    if (Voice* v = impl_->Find(source)) {
        v->request.volume = volume;
        impl_->Bind();
        impl_->ApplyGain(*v);
    }
}

void AudioOutput::SetPitch(SourceHandle source, float pitch) {
    if (Voice* v = impl_->Find(source)) {
        // The doppler factor is stored apart from the request, so a new pitch does not lose it.
        v->request.pitch = pitch;
        impl_->Bind();
        impl_->ApplyPitch(*v);
    }
}

void AudioOutput::SetPosition(SourceHandle source, Vec3 position) {
    Voice* v = impl_->Find(source);
    if (!v || !v->request.spatial) return;
    // Doppler reads the move as speed at the next Update, so a sudden jump shifts the pitch for a
    // moment, within the limit set there.
    v->request.spatial->position = position;
    if (impl_->Real()) {
        impl_->Bind();
        ALfloat p[3];
        ToMixer(position, p);
        alSourcefv(v->source, AL_POSITION, p);
    }
}

int AudioOutput::PlayingCount() const {
    int count = 0;
    for (const Voice& v : impl_->voices) count += impl_->Active(v) ? 1 : 0;
    return count;
}

// The limit on voices, not how many exist so far.
int AudioOutput::PoolSize() const { return impl_->maxSources; }

void AudioOutput::SetListener(Vec3 position, Quat orientation) {
    impl_->listener = position;
    // A quaternion that is not of unit length would distort the forward and up vectors derived
    // from it.
    impl_->listenerOrientation = glm::normalize(orientation);
    impl_->Bind();
    impl_->ApplyListener();
}

Vec3 AudioOutput::ListenerPosition() const { return impl_->listener; }

void AudioOutput::SetPaused(bool paused) {
    Impl& m = *impl_;
    // Needed for more than speed: alSourcePlay restarts a source that is already playing, so a
    // repeated resume would send sounds back to their beginning.
    if (m.paused == paused) return;
    m.paused = paused;
    // Silent playback needs nothing more, as Update reads the flag itself. Delays also stand still
    // there while paused.
    if (!m.Real()) return;
    m.Bind();
    for (Voice& v : m.voices) {
        // A sound that has already run out is skipped, because resuming would play it again from
        // the start.
        if (v.state != VoiceState::Playing || m.Ended(v)) continue;
        if (paused) {
            alSourcePause(v.source);
        } else {
            // Resumes a paused source and starts one that was asked for during the pause.
            alSourcePlay(v.source);
            v.started = true;
        }
    }
}

bool AudioOutput::Paused() const { return impl_->paused; }

// Sounds keep running while muted, so unmuting joins them further on.
void AudioOutput::SetMuted(bool muted) {
    impl_->muted = muted;
    impl_->Bind();
    impl_->ApplyListener();
}

bool AudioOutput::Muted() const { return impl_->muted; }

// Mixes the next stretch into memory. An offline device moves on only by what is rendered, while
// delays and doppler move on with Update, so the caller has to advance both by the same time.
std::vector<float> AudioOutput::RenderOffline(int frames) {
    Impl& m = *impl_;
    if (!m.offline || !m.Real() || frames <= 0) return {};
    m.Bind();
    // Two interleaved floats per frame: 441 frames at 44100 Hz are 10 ms and 882 values.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    m.render(m.device, samples.data(), frames);
    return samples;
}

}  // namespace hearth

/*
 * Turns haptic impulses into timed rumble pulses, sent to an SDL haptic device or to a caller's
 * sink. Play counts the request, looks up the impulse's fixed pattern and sends the pulses due at
 * time zero. Update then advances the pattern's clock and sends the later ones, so it must be
 * called regularly for patterns of several pulses. One pattern runs at a time, and with no output
 * the requests are still counted.
 */
#include "platform/audio/haptics.h"

#include "platform/base/log.h"

#include <SDL.h>

#include <numeric>

namespace hearth {
namespace {

// Light taps are short and weak; rigid ones short and strong (a hard surface), soft ones long and gentle.
constexpr HapticPulse kLight[] = {{0.0f, 0.35f, 20}};
constexpr HapticPulse kMedium[] = {{0.0f, 0.6f, 30}};
constexpr HapticPulse kHeavy[] = {{0.0f, 1.0f, 40}};
constexpr HapticPulse kRigid[] = {{0.0f, 0.85f, 15}};
constexpr HapticPulse kSoft[] = {{0.0f, 0.4f, 50}};
constexpr HapticPulse kSuccess[] = {{0.0f, 0.45f, 30}, {0.12f, 0.8f, 40}};
constexpr HapticPulse kWarning[] = {{0.0f, 0.7f, 40}, {0.15f, 0.5f, 40}};
constexpr HapticPulse kFailure[] = {{0.0f, 0.8f, 40}, {0.1f, 0.8f, 40}, {0.2f, 0.5f, 60}};
constexpr HapticPulse kSelection[] = {{0.0f, 0.2f, 10}};

}  // namespace

std::span<const HapticPulse> PatternOf(HapticImpulse impulse) {
    switch (impulse) {
        case HapticImpulse::Light:
            return kLight;
        case HapticImpulse::Medium:
            return kMedium;
        case HapticImpulse::Heavy:
            return kHeavy;
        case HapticImpulse::Rigid:
            return kRigid;
        case HapticImpulse::Soft:
            return kSoft;
        case HapticImpulse::Success:
            return kSuccess;
        case HapticImpulse::Warning:
            return kWarning;
        case HapticImpulse::Failure:
            return kFailure;
        case HapticImpulse::Selection:
            return kSelection;
    }
    // A value outside the cases gets an empty pattern, which sends nothing.
    return {};
}

std::string_view NameOf(HapticImpulse impulse) {
    constexpr std::string_view kNames[] = {"light",   "medium",  "heavy",   "rigid",    "soft",
                                           "success", "warning", "failure", "selection"};
    // A negative value becomes a huge index here, so the one comparison below rejects both ends.
    auto index = static_cast<std::size_t>(impulse);
    return index < std::size(kNames) ? kNames[index] : "unknown";
}

struct Haptics::Impl {
    SDL_Haptic* device = nullptr;
    std::function<bool(const HapticPulse&)> sink;
    bool sdlStarted = false;
    std::string name;
    std::array<int, kHapticImpulseCount> requested{};
    int pulsesSent = 0;
    // Views one of the constant tables above, so it never dangles. The pattern is finished, or
    // none has begun, when next equals its size.
    std::span<const HapticPulse> pattern;
    std::size_t next = 0;
    float elapsed = 0.0f;

    void Open() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
            log::Info("haptics: unavailable ({}); impulses are only counted", SDL_GetError());
            return;
        }
        // Set only after a successful start, so that the destructor quits the subsystem only if
        // this object started it.
        sdlStarted = true;
        for (int i = 0; i < SDL_NumHaptics() && !device; ++i) {
            SDL_Haptic* candidate = SDL_HapticOpen(i);
            if (!candidate) continue;
            // Takes the first device that both supports and initialises simple rumble; the others
            // are closed again.
            if (SDL_HapticRumbleSupported(candidate) == SDL_TRUE && SDL_HapticRumbleInit(candidate) == 0) {
                device = candidate;
                const char* deviceName = SDL_HapticName(i);
                name = deviceName ? deviceName : "rumble device";
            } else {
                SDL_HapticClose(candidate);
            }
        }
        if (device) {
            log::Info("haptics: rumbling on \"{}\"", name);
        } else {
            log::Info("haptics: no rumble device; impulses are only counted");
        }
    }

    bool Output() const { return device || sink; }

    // Sends every pulse whose time has come, so one long frame may send several at once. Callers
    // check Output first, since without a sink the device is used unchecked.
    void SendDue() {
        while (next < pattern.size() && pattern[next].at <= elapsed) {
            // Advances before sending, so a refused pulse is skipped, not retried, and goes
            // uncounted.
            const HapticPulse& pulse = pattern[next++];
            bool sent =
                sink ? sink(pulse)
                     : SDL_HapticRumblePlay(device, pulse.strength, static_cast<Uint32>(pulse.milliseconds)) == 0;
            if (sent) ++pulsesSent;
        }
    }
};

Haptics::Haptics(bool openDevice) : impl_(std::make_unique<Impl>()) {
    if (openDevice) impl_->Open();
}

Haptics::Haptics(std::function<bool(const HapticPulse&)> sink) : impl_(std::make_unique<Impl>()) {
    impl_->sink = std::move(sink);
}

Haptics::~Haptics() {
    // The device must be closed before its subsystem shuts down.
    if (impl_->device) {
        SDL_HapticRumbleStop(impl_->device);
        SDL_HapticClose(impl_->device);
    }
    if (impl_->sdlStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool Haptics::HasDevice() const { return impl_->device != nullptr; }
std::string Haptics::DeviceName() const { return impl_->name; }

void Haptics::Play(HapticImpulse impulse) {
    Impl& m = *impl_;
    auto index = static_cast<std::size_t>(impulse);
    if (index >= m.requested.size()) return;
    ++m.requested[index];
    if (!m.Output()) return;
    // Replaces any pattern still running; its unsent pulses are dropped.
    m.pattern = PatternOf(impulse);
    m.next = 0;
    m.elapsed = 0.0f;
    m.SendDue();
}

void Haptics::Update(float deltaSeconds) {
    Impl& m = *impl_;
    if (!m.Output() || m.next >= m.pattern.size()) return;
    // Negative time counts as zero. At 60 updates a second, the success pattern's second pulse
    // goes out on the eighth, at about 0.133 s.
    m.elapsed += std::max(deltaSeconds, 0.0f);
    m.SendDue();
}

int Haptics::Requested(HapticImpulse impulse) const {
    auto index = static_cast<std::size_t>(impulse);
    return index < impl_->requested.size() ? impl_->requested[index] : 0;
}

int Haptics::TotalRequested() const { return std::accumulate(impl_->requested.begin(), impl_->requested.end(), 0); }
int Haptics::PulsesSent() const { return impl_->pulsesSent; }

// Leaves a running pattern alone, so its remaining pulses count towards the new total.
void Haptics::ResetCounts() {
    impl_->requested.fill(0);
    impl_->pulsesSent = 0;
}

}  // namespace hearth

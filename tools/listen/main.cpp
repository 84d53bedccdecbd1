// Renders the game's sounds and measures them, so that a sound can be judged before it is heard in play: its length,
// its loudness, how bright it is, whether its edges start and end at silence and whether a loop runs on without a
// seam. Writes WAV files to listen to when asked.
//
//   build/listen sounds                      every Sound and SoundEffect under content/sounds
//   build/listen sounds/effects/clickDown --wav /tmp/wav

#include "core/audio/sound_effect.h"

#include "platform/audio/synth.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/scene/world.h"
#include "platform/sound/sound_asset.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <vector>

using namespace hearth;

namespace {

float Decibels(float level) { return level > 1e-9f ? 20.f * std::log10(level) : -180.f; }

/// The loudest 50 ms: how loud the sound seems, whatever silence surrounds it.
float LoudestRms(const SoundClip& clip) {
    const std::size_t window = static_cast<std::size_t>(clip.sampleRate / 20);
    float best = 0.f;
    for (std::size_t at = 0; at < clip.samples.size(); at += window / 4) {
        std::size_t end = std::min(clip.samples.size(), at + window);
        best = std::max(best, RmsOf(std::span(clip.samples).subspan(at, end - at)));
    }
    return best;
}

void Fft(std::vector<std::complex<float>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const float angle = -2.f * std::numbers::pi_v<float> / static_cast<float>(length);
        const std::complex<float> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<float> w(1.f);
            for (std::size_t k = 0; k < length / 2; ++k, w *= step) {
                std::complex<float> u = a[i + k], v = a[i + k + length / 2] * w;
                a[i + k] = u + v;
                a[i + k + length / 2] = u - v;
            }
        }
    }
}

/// The spectrum's centre of power in Hz: a warm sound sits low, a harsh one high.
float Brightness(const SoundClip& clip) {
    constexpr std::size_t kFrame = 2048;
    double weighted = 0.0, total = 0.0;
    for (std::size_t at = 0; at + kFrame <= std::max(clip.samples.size(), kFrame); at += kFrame / 2) {
        std::vector<std::complex<float>> frame(kFrame);
        for (std::size_t i = 0; i < kFrame; ++i) {
            float hann = 0.5f - 0.5f * std::cos(2.f * std::numbers::pi_v<float> * i / (kFrame - 1));
            frame[i] = at + i < clip.samples.size() ? clip.samples[at + i] * hann : 0.f;
        }
        Fft(frame);
        for (std::size_t k = 1; k < kFrame / 2; ++k) {
            double power = std::norm(frame[k]);
            weighted += power * k * clip.sampleRate / static_cast<double>(kFrame);
            total += power;
        }
    }
    return total > 0.0 ? static_cast<float>(weighted / total) : 0.f;
}

float SteepestStep(const SoundClip& clip) {
    float steepest = 0.f;
    for (std::size_t i = 1; i < clip.samples.size(); ++i)
        steepest = std::max(steepest, std::fabs(clip.samples[i] - clip.samples[i - 1]));
    return steepest;
}

void WriteWav(const std::filesystem::path& path, const SoundClip& clip) {
    std::vector<std::int16_t> pcm = ToPcm16(clip.samples);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVE", 4);
    out.write("fmt ", 4), u32(16), u16(1), u16(1), u32(static_cast<std::uint32_t>(clip.sampleRate));
    u32(static_cast<std::uint32_t>(clip.sampleRate * 2)), u16(2), u16(16);
    out.write("data", 4), u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

/// One line about a sound; false when it clips, or starts or ends on a step.
bool Report(const SoundAsset& sound, float effectVolume, const std::string& wavFolder) {
    SoundClip clip = RenderSound(sound.Recipe());
    const float peak = PeakOf(clip.samples);
    const bool loop = sound.Recipe().loopSeconds > 0.f;
    const float steepest = SteepestStep(clip);
    // An edge must be silent, unless the clip loops: then its end must run on into its start.
    const float edge = clip.samples.empty() ? 0.f
                       : loop               ? std::fabs(clip.samples.back() - clip.samples.front())
                                            : std::max(std::fabs(clip.samples.front()), std::fabs(clip.samples.back()));
    const bool clean = peak <= 0.9f && (loop ? edge <= steepest : edge < 1e-3f);
    fmt::print("{:<44} {:5.2f} s  peak {:6.1f} dB  loud {:6.1f} dB  heard {:6.1f} dB  bright {:5.0f} Hz  {}\n",
               sound.AssetPath(), clip.Seconds(), Decibels(peak), Decibels(LoudestRms(clip)),
               Decibels(LoudestRms(clip) * sound.volume * effectVolume), Brightness(clip),
               clean ? (loop ? "loops cleanly" : "clean") : (loop ? "SEAM" : "STEP AT AN EDGE"));
    if (!wavFolder.empty()) {
        std::string name = sound.AssetPath();
        std::replace(name.begin(), name.end(), '/', '_');
        WriteWav(std::filesystem::path(wavFolder) / (name + ".wav"), clip);
    }
    return clean;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Renders the game's sounds and measures them.");
    std::vector<std::string> paths;
    std::string wavFolder;
    app.add_option("paths", paths, "Sounds, sound effects or folders of them, inside content/")->required();
    app.add_option("--wav", wavFolder, "Folder to write a WAV file of each sound into");
    CLI11_PARSE(app, argc, argv);
    if (!wavFolder.empty()) std::filesystem::create_directories(wavFolder);

    World world;
    Content content(KEL_CONTENT_DIR);
    std::vector<std::shared_ptr<Asset>> assets;
    for (const std::string& path : paths) {
        std::filesystem::path file = std::filesystem::path(KEL_CONTENT_DIR) / path;
        if (std::filesystem::is_directory(file)) {
            for (std::shared_ptr<Asset>& asset : content.LoadAll(path)) assets.push_back(std::move(asset));
        } else if (std::shared_ptr<Asset> asset = content.Load(path)) {
            assets.push_back(std::move(asset));
        }
    }
    bool allClean = content.TakeErrors().empty();
    // Each sound once: through the first effect that plays it (at that effect's volume), else on its own.
    std::set<const Asset*> told;
    for (const std::shared_ptr<Asset>& asset : assets) {
        if (auto effect = std::dynamic_pointer_cast<SoundEffect>(asset)) {
            fmt::print("{} ({} clips, {})\n", effect->AssetPath(), effect->clips.size(), EnumName(effect->mode));
            for (const std::shared_ptr<SoundAsset>& clip : effect->clips)
                if (clip && told.insert(clip.get()).second) allClean &= Report(*clip, effect->volume, wavFolder);
        }
    }
    for (const std::shared_ptr<Asset>& asset : assets)
        if (auto sound = std::dynamic_pointer_cast<SoundAsset>(asset); sound && told.insert(sound.get()).second)
            allClean &= Report(*sound, 1.f, wavFolder);
    return allClean ? 0 : 1;
}

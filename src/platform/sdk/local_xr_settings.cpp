/*
 * Builds the channel's settings in layers: the member defaults, then the packaged file, then the
 * override, each read over the result so far. Describe ties JSON names to members, and ReadOver
 * works on a copy that replaces the settings only once the file has parsed. KindOf then sorts
 * place names by the lists that were loaded.
 */
#include "platform/sdk/local_xr_settings.h"

#include "platform/base/log.h"
#include "platform/content/json_records.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace hearth::sdk {

void LocalXrSettings::Describe(Fields& f) {
    f("interstitials", interstitials);
    f("banner", banner);
    f("boxes", boxes);
    f("videoSeconds", videoSeconds);
    f("interstitialFromLevel", interstitialFromLevel);
    f("supportExit", supportExit);
    f("moreGames", moreGames);
    f("projectId", projectId);
    f("videos", videos);
    f("interstitialPlaces", interstitialPlaces);
    f("bannerPlaces", bannerPlaces);
    f("boxPlaces", boxPlaces);
}

// The lists are searched in a fixed order, so a name in both videos and boxPlaces counts as Video;
// a name in none is Unknown.
XrAdKind LocalXrSettings::KindOf(std::string_view place) const {
    auto in = [place](const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), place) != names.end();
    };
    if (in(videos)) return XrAdKind::Video;
    if (in(interstitialPlaces)) return XrAdKind::Interstitial;
    if (in(bannerPlaces)) return XrAdKind::Banner;
    if (in(boxPlaces)) return XrAdKind::Box;
    return XrAdKind::Unknown;
}

bool LocalXrSettings::ReadOver(const std::filesystem::path& file, LocalXrSettings& settings) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened counts as success and logs nothing here, since either file may
    // be absent.
    if (!in) return true;
    std::ostringstream text;
    text << in.rdbuf();
    // Parsing into a copy keeps a read that fails halfway from leaving settings partly changed.
    LocalXrSettings read = settings;
    std::string error;
    if (!FromJson(text.str(), read, &error, {.strictFields = false})) {
        log::Warning("The channel settings {} cannot be read ({}); they are left out.", file.string(), error);
        return false;
    }
    // A card that could never be closed, or closes before it is seen, is not a setting.
    if (!std::isfinite(read.videoSeconds) || read.videoSeconds < 1.f || read.videoSeconds > 60.f) {
        log::Warning("The channel settings {}: videoSeconds {} is outside 1 to 60; it stays {}.", file.string(),
                     read.videoSeconds, settings.videoSeconds);
        // Only this member falls back, to the earlier layer's value: with 10 packaged and 90 in
        // the override, 10 stays while the override's other members still apply.
        read.videoSeconds = settings.videoSeconds;
    }
    settings = std::move(read);
    return true;
}

LocalXrSettings LocalXrSettings::Load(const std::filesystem::path& packaged, const std::filesystem::path& override) {
    LocalXrSettings settings;
    if (!packaged.empty()) {
        if (!std::filesystem::exists(packaged))
            log::Warning("No channel settings at {}: the defaults hold.", packaged.string());
        ReadOver(packaged, settings);
    }
    if (!override.empty()) ReadOver(override, settings);
    return settings;
}

}  // namespace hearth::sdk

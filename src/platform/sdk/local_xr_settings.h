#pragma once
// The offline channel's own settings: which of its house cards it shows, how long a rewarded card runs, what the
// channel offers (its exit dialog, a more-games page) and which place names it knows as which kind of ad.
//
// The packaged file content/files/channel_settings.json holds the defaults; a channel_settings.json in the data
// folder overrides any of its members. A file that is not valid JSON or holds a wrong type is logged and left out.

#include "platform/scene/fields.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hearth::sdk {

enum class XrAdKind { Unknown, Video, Interstitial, Banner, Box };

struct LocalXrSettings {
    static constexpr const char* kFileName = "channel_settings.json";

    bool interstitials = false;     ///< Full cards between screens.
    bool banner = false;            ///< The strip along the bottom edge.
    bool boxes = true;              ///< Boxes at the rectangles the game gives.
    float videoSeconds = 5.f;       ///< Real seconds before a rewarded card can be closed with its reward.
    int interstitialFromLevel = 3;  ///< The first player level at which the level-policy interstitials show.
    bool supportExit = false;       ///< The channel has an exit dialog of its own (else the game shows its own).
    bool moreGames = true;          ///< The channel has a more-games page.
    std::string projectId;          ///< The channel's project id.
    std::vector<std::string> videos, interstitialPlaces, bannerPlaces, boxPlaces;  ///< Place names by kind.

    void Describe(Fields& f);
    XrAdKind KindOf(std::string_view place) const;

    /// The packaged file, then the override; either may be missing.
    static LocalXrSettings Load(const std::filesystem::path& packaged, const std::filesystem::path& override);
    /// Reads one file's members over `settings`; false (logged) when the file is there but unreadable, which then
    /// changes nothing.
    static bool ReadOver(const std::filesystem::path& file, LocalXrSettings& settings);
};

}  // namespace hearth::sdk

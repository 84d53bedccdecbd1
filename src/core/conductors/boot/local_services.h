#pragma once
// The outside services as every program of the game runs them on this machine: the publisher's SDK on local files
// and the store channel with its house cards, installed before the boot scene and removed at the end. The game, the
// playtest and the preview share this, so that each sees the same texts, switches and ads.

#include "platform/math/types.h"
#include "platform/sdk/local_xr.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hearth {
class Content;
namespace sdk {
class AnalyticsLog;
}
}  // namespace hearth

struct LocalServicesOptions {
    /// Where analytics and the channel's override file live; empty: nowhere (nothing is written).
    std::filesystem::path dataDir;
    /// Empty: the game's own language.
    std::string language;
    std::string channel = hearth::sdk::LocalXrOptions::kDefaultChannel;
    /// Empty: the packaged files/remote_config.json.
    std::filesystem::path remoteConfig;
    /// Empty: the data folder's own override file, when there is a data folder.
    std::filesystem::path channelOverride;
    /// False: only the publisher's texts, started as they are, for pictures (no saved settings, no channel).
    bool full = true;
};

class LocalServices {
public:
    /// Applies the saved service settings and installs both SDKs.
    LocalServices(const hearth::Content& content, const LocalServicesOptions& options);
    /// Uninstalls them.
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

private:
    std::unique_ptr<hearth::sdk::AnalyticsLog> analytics_;
    bool full_ = false;
};

/// "WxH" within [least, most] on both axes, or nothing.
std::optional<hearth::IVec2> ParseWindowSize(std::string_view text, hearth::IVec2 least, hearth::IVec2 most);

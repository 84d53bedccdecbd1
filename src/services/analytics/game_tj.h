#pragma once
// The store channel's analytics: events with nothing, a label, or a map of texts, and the rewarded-video events
// (each also sent as an "ad_video_cp1" pair naming the event and the ad place).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZQ {

struct GameTJ {
    GameTJ() = delete;

    /// A missing or blank label sends the id alone.
    static void CustomEvent(std::string_view eventId, std::optional<std::string_view> label = std::nullopt);
    /// Pairs in order; an empty map sends nothing, and a blank key makes the whole event invalid (logged, not sent).
    /// A missing value counts as the empty text.
    static void CustomEvent(std::string_view eventId,
                            const std::vector<std::pair<std::string, std::optional<std::string>>>& map);

    static void VideoAD_Show(std::string_view adName);
    static void VideoAD_Play(std::string_view adName);
    static void VideoAD_Success(std::string_view adName);
    static void VideoAD_Fail(std::string_view adName);
};

}  // namespace ZQ

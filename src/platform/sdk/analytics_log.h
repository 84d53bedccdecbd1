#pragma once
// Where the local SDKs put the analytics events they are given: one JSON object per line in analytics.jsonl in the
// data folder, in the order they came, each with the device time, the SDK ("publisher" or "channel") and the event:
//
//     {"time":1767000000000,"sdk":"publisher","event":"trackTutorialStep","tutorial":"load_screen","step":"begin_load_game"}

#include "platform/base/json_writer.h"

#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace hearth::sdk {

class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    /// Appends to folder/analytics.jsonl; an empty folder keeps the events in memory only.
    explicit AnalyticsLog(const std::filesystem::path& folder);
    ~AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    /// One event; `fields` adds its members after "event".
    void Write(std::string_view sdk, std::string_view event, const std::function<void(JsonWriter&)>& fields = {});
    /// The latest lines, oldest first (at most a few hundred), for tools and tests.
    const std::deque<std::string>& Recent() const { return recent_; }

private:
    std::FILE* file_ = nullptr;
    std::deque<std::string> recent_;
};

}  // namespace hearth::sdk

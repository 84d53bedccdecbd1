#pragma once
// Where the local SDKs put what the game reports: one JSON object per line in analytics.jsonl in the data folder,
// one line per analytics event or ad request, in the order the game made the calls. Each names the SDK ("QuibKit",
// the publisher's, or "Xr", the store channel's), the call as the game made it and its arguments in order (strings,
// numbers, an enum as its number, maps as objects, an absent optional value as null; handlers are left out), and
// nothing else:
//
//     {"sdk":"QuibKit","call":"trackTutorialStep","args":["load_screen","begin_load_game"]}
//
// The file is bounded: a line that would take it past the limit (4 MB) first moves it to analytics.jsonl.1,
// replacing the one there, and starts a new one; so at most twice the limit is kept, the latest lines always whole.

#include "platform/base/json_writer.h"

#include <cstdint>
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
    static constexpr const char* kOldFileName = "analytics.jsonl.1";
    static constexpr std::uintmax_t kMaxBytes = 4 * 1024 * 1024;

    enum class Sdk { QuibKit, Xr };

    /// Appends to folder/analytics.jsonl; an empty folder keeps the lines in memory only.
    explicit AnalyticsLog(const std::filesystem::path& folder, std::uintmax_t maxBytes = kMaxBytes);
    ~AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    /// One call the game made; `args` writes its arguments, in order, as the values of the "args" array.
    void Write(Sdk sdk, std::string_view call, const std::function<void(JsonWriter&)>& args = {});
    /// The latest lines, oldest first (at most a few hundred), for tools and tests.
    const std::deque<std::string>& Recent() const { return recent_; }

private:
    void Rotate();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::uintmax_t size_ = 0;
    std::FILE* file_ = nullptr;
    std::deque<std::string> recent_;
};

}  // namespace hearth::sdk

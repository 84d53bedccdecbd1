#include "platform/sdk/analytics_log.h"

#include "platform/base/log.h"
#include "platform/scene/world.h"

#include <chrono>

namespace hearth::sdk {

namespace {
constexpr std::size_t kRecent = 500;
Instant DeviceTime() {
    if (World* world = World::TryCurrent()) return world->DeviceNow();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

AnalyticsLog::AnalyticsLog(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    std::filesystem::path path = folder / kFileName;
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) log::Warning("Analytics cannot be written to {}; they are kept for this run only.", path.string());
}

AnalyticsLog::~AnalyticsLog() {
    if (file_) std::fclose(file_);
}

void AnalyticsLog::Write(std::string_view sdk, std::string_view event, const std::function<void(JsonWriter&)>& fields) {
    JsonWriter w;
    w.BeginObject();
    w.Key("time");
    w.Integer(DeviceTime());
    w.Key("sdk");
    w.String(sdk);
    w.Key("event");
    w.String(event);
    if (fields) fields(w);
    w.EndObject();
    if (file_) {
        std::fputs(w.Text().c_str(), file_);
        std::fputc('\n', file_);
        std::fflush(file_);  // a crash must not take the last events with it
    }
    recent_.push_back(w.Text());
    if (recent_.size() > kRecent) recent_.pop_front();
}

}  // namespace hearth::sdk

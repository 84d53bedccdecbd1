/*
 * Writes each reported call as one JSON line to a size-bounded file, and keeps the latest lines in
 * memory. Write builds the line, has Rotate move a full file aside first, appends and flushes, and
 * stores the line in recent_ whether or not a file is open.
 */
#include "platform/sdk/analytics_log.h"

#include "platform/base/log.h"

#include <system_error>

namespace hearth::sdk {

namespace {
constexpr std::size_t kRecent = 500;
}  // namespace

AnalyticsLog::AnalyticsLog(const std::filesystem::path& folder, std::uintmax_t maxBytes) : maxBytes_(maxBytes) {
    if (folder.empty()) return;
    path_ = folder / kFileName;
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) {
        log::Warning("Analytics cannot be written to {}; they are kept for this run only.", path_.string());
        return;
    }
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path_, error);
    // Bytes left by earlier runs count too, so the limit holds across restarts.
    size_ = error ? 0 : size;
}

AnalyticsLog::~AnalyticsLog() {
    if (file_) std::fclose(file_);
}

void AnalyticsLog::Write(Sdk sdk, std::string_view call, const std::function<void(JsonWriter&)>& args) {
    JsonWriter w;
    w.BeginObject();
    w.Key("sdk");
    w.String(sdk == Sdk::QuibKit ? "QuibKit" : "Xr");
    w.Key("call");
    w.String(call);
    w.Key("args");
    w.BeginArray();
    if (args) args(w);
    w.EndArray();
    w.EndObject();
    const std::string& line = w.Text();
    if (file_) {
        // The extra 1 is the newline: at a limit of 100, 90 bytes and a line of 10 make 101 and
        // rotate. An empty file is not rotated, so a line longer than the limit is still written.
        if (size_ > 0 && size_ + line.size() + 1 > maxBytes_) Rotate();
        // Rotate may have failed to reopen the file.
        if (file_) {
            std::fputs(line.c_str(), file_);
            std::fputc('\n', file_);
            std::fflush(file_);  // a crash must not take the last lines with it
            size_ += line.size() + 1;
        }
    }
    recent_.push_back(line);
    if (recent_.size() > kRecent) recent_.pop_front();
}

void AnalyticsLog::Rotate() {
    std::fclose(file_);
    std::error_code error;
    std::filesystem::rename(path_, path_.parent_path() / kOldFileName, error);
    // Without the old file moved aside the log starts again from empty: bounded matters more than old lines.
    if (error)
        log::Warning("Analytics {} cannot be moved aside ({}); it starts again.", path_.string(), error.message());
    file_ = std::fopen(path_.c_str(), "w");
    size_ = 0;
    if (!file_) log::Warning("Analytics cannot be written to {}; they are kept for this run only.", path_.string());
}

}  // namespace hearth::sdk

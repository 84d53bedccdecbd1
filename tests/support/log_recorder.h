#pragma once
// Records every log line while alive, for tests that check what was said.

#include "platform/base/log.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hearth::test {

/// Records every log line while alive.
class LogRecorder {
public:
    LogRecorder() { log::SetListener(&LogRecorder::Receive, this); }
    ~LogRecorder() { log::SetListener(nullptr, nullptr); }
    /// Lines of that level (holding `containing`, when given).
    int Count(log::Level level, std::string_view containing = {}) const {
        int count = 0;
        for (const auto& [lineLevel, text] : lines)
            count += lineLevel == level && text.find(containing) != std::string::npos;
        return count;
    }
    bool Contains(const std::string& text) const {
        for (const auto& line : lines) {
            if (line.second.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::pair<log::Level, std::string>> lines;

private:
    static void Receive(log::Level level, std::string_view message, void* self) {
        static_cast<LogRecorder*>(self)->lines.emplace_back(level, std::string(message));
    }
};

}  // namespace hearth::test

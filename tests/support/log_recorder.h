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
    int Count(log::Level level) const {
        int count = 0;
        for (const auto& line : lines) count += line.first == level;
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

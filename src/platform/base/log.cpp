/*
 * Sends each message to the console, to a log file if one is open, and to a listener if one is
 * set. All of these live in one State, created on first use, which the other functions reach
 * through Get. The loggers are spdlog's single-threaded kind and State has no lock, so calls must
 * not overlap between threads.
 */
#include "platform/base/log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace hearth::log {
namespace {

struct State {
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    int errors = 0;
    Listener listener = nullptr;
    void* listenerContext = nullptr;
};

// A function-local static, so that a message logged while other statics are still being
// initialised finds the console ready.
State& Get() {
    static State state = [] {
        State s;
        s.console = spdlog::stderr_color_st("console");
        s.console->set_pattern("%^%L%$ %v");
        s.console->set_level(spdlog::level::info);
        return s;
    }();
    return state;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

// Errors are counted before any output, so a listener that reads ErrorCount sees the current one
// included. The listener also gets Debug lines, whatever the console's level hides.
void Write(Level level, std::string_view message) {
    State& state = Get();
    if (level == Level::Error) ++state.errors;
    state.console->log(ToSpd(level), message);
    if (state.file && level != Level::Debug) state.file->log(ToSpd(level), message);
    if (state.listener) state.listener(level, message, state.listenerContext);
}

bool OpenFile(const std::string& path, std::size_t maxBytes) {
    try {
        State& state = Get();
        // spdlog throws when a logger's name is already registered, so the old entry has to go
        // before the file can be opened a second time.
        spdlog::drop("file");
        state.file = spdlog::rotating_logger_st("file", path, maxBytes, 1);
        state.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        // Info lines may wait in the buffer; a warning or an error writes them out along with
        // itself.
        state.file->flush_on(spdlog::level::warn);
        return true;
    } catch (const spdlog::spdlog_ex& error) {
        // Cleared before the warning is written, so that it goes to the console and the listener
        // and not to a previously opened file.
        Get().file.reset();
        Write(Level::Warning, fmt::format("Cannot open the log file {}: {}", path, error.what()));
        return false;
    }
}

int ErrorCount() { return Get().errors; }
void ResetErrorCount() { Get().errors = 0; }
void SetConsoleLevel(Level level) { Get().console->set_level(ToSpd(level)); }

void SetListener(Listener listener, void* context) {
    Get().listener = listener;
    Get().listenerContext = context;
}

}  // namespace hearth::log

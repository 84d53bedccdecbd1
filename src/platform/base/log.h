#pragma once
// The one log of the program: console, and a size-bounded file once the data folder is known.
// Errors are counted, so that tools can tell whether a run logged any.

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace hearth::log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Also write to this file, rotated at maxBytes (one old copy kept). Returns false when it cannot be opened.
bool OpenFile(const std::string& path, std::size_t maxBytes = 2 * 1024 * 1024);
/// Errors logged since start or the last reset.
int ErrorCount();
void ResetErrorCount();
/// Lowest level printed to the console (the file takes Info and above).
void SetConsoleLevel(Level level);

/// Receives every line written; for the debug console's log page and for tests. One listener at a time.
using Listener = void (*)(Level level, std::string_view message, void* context);
void SetListener(Listener listener, void* context);

}  // namespace hearth::log

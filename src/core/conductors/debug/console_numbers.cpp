/*
 * Reads numbers typed into the console, accepting only text that is one whole number apart from
 * blanks around it.
 */
#include "core/conductors/debug/console_numbers.h"

#include <charconv>
#include <cmath>

namespace {
template <class T>
std::optional<T> Read(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t"), end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) return std::nullopt;
    T value{};
    auto [at, error] = std::from_chars(text.data() + begin, text.data() + end + 1, value);
    // Parsing must stop exactly at the last non-blank character: " 12 " gives 12, "12x" and "1 2"
    // give none.
    if (error != std::errc() || at != text.data() + end + 1) return std::nullopt;
    return value;
}
}  // namespace

std::optional<float> ReadConsoleNumber(const std::string& text) {
    std::optional<float> value = Read<float>(text);
    // from_chars accepts "inf" and "nan", which are refused here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> ReadConsoleWhole(const std::string& text) { return Read<int>(text); }

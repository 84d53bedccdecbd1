#pragma once
// Names of enum values, for content files and messages: HEARTH_ENUM_NAMES(ns::Mood, Happy, Sad), at global scope,
// in the header that defines the enum (every file that reads the enum must see its names).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hearth {

template <class E>
struct EnumNames {
    static constexpr bool kNamed = false;
};

namespace detail {
template <class E>
std::vector<std::pair<std::string, E>> ZipEnumNames(const char* text, const E* values, std::size_t count) {
    std::vector<std::pair<std::string, E>> out;
    std::string name;
    std::size_t i = 0;
    for (const char* p = text;; ++p) {
        if (*p == ',' || *p == '\0') {
            if (i < count) out.emplace_back(name, values[i++]);
            name.clear();
            if (*p == '\0') break;
        } else if (*p != ' ' && *p != '\n' && *p != '\t') {
            name += *p;
        }
    }
    return out;
}
}  // namespace detail

/// Names the values of an enum for content and messages: HEARTH_ENUM_NAMES(game::Mood, Happy, Sad). Global scope.
#define HEARTH_ENUM_NAMES(E, ...)                                                                      \
    template <>                                                                                        \
    struct hearth::EnumNames<E> {                                                                      \
        static constexpr bool kNamed = true;                                                           \
        static const std::vector<std::pair<std::string, E>>& Get() {                                   \
            using enum E;                                                                              \
            static const E values[] = {__VA_ARGS__};                                                   \
            static const auto table = ::hearth::detail::ZipEnumNames<E>(#__VA_ARGS__, values,          \
                                                                        sizeof(values) / sizeof(E)); \
            return table;                                                                              \
        }                                                                                              \
    }

template <class E>
std::string EnumName(E value) {
    if constexpr (EnumNames<E>::kNamed) {
        for (const auto& [name, v] : EnumNames<E>::Get())
            if (v == value) return name;
    }
    return std::to_string(static_cast<long long>(value));
}

template <class E>
bool ParseEnum(std::string_view text, E& out) {
    if constexpr (EnumNames<E>::kNamed) {
        for (const auto& [name, v] : EnumNames<E>::Get())
            if (name == text) {
                out = v;
                return true;
            }
    }
    return false;
}

}  // namespace hearth

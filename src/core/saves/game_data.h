#pragma once
// Plain typed saved entries: one-shot flags and a few other keys, kept as bare numbers or texts rather than as
// saved values' JSON. Flags are stored as the integers 1 and 0.

#include "platform/base/text.h"
#include "platform/base/log.h"
#include "platform/content/json_records.h"

#include <string>
#include <string_view>

namespace ZQ {

struct GameData {
    GameData() = delete;

    static int GetInt(std::string_view name, int defaultValue = 0);
    static void SetInt(std::string_view name, int value);
    static bool GetBool(std::string_view name, bool defaultValue = false);
    static void SetBool(std::string_view name, bool value);
    static float GetFloat(std::string_view name, float defaultValue = 0.f);
    static void SetFloat(std::string_view name, float value);
    static std::string GetString(std::string_view name, std::string_view defaultValue = {});
    static void SetString(std::string_view name, std::string_view value);
    /// Deletes every key and writes the store to disk.
    static void DeleteAll();

    /// The record stored as JSON under the key; a new T when the text is empty, blank or unreadable (logged).
    template <class T>
    static T LoadData(std::string_view dataKey, T& data) {
        data = T{};
        std::string text = GetString(dataKey);
        if (!hearth::IsBlank(text)) {
            std::string error;
            T read{};
            if (hearth::FromJson(text, read, &error, kJson))
                data = std::move(read);
            else
                hearth::log::Warning("The saved record '{}' cannot be read ({}); a new one is used.", dataKey, error);
        }
        return data;
    }
    template <class T>
    static void SaveData(std::string_view dataKey, const T& data) {
        SetString(dataKey, hearth::ToJson(data, kJson));
    }

private:
    static inline const hearth::JsonOptions kJson{.enumsAsNumbers = true, .strictFields = false};
};

}  // namespace ZQ

#pragma once
// One saved value bound to one key of the settings store, kept there as compact JSON:
//
//     {"m_Version":"1.2","m_Value":250}
//
// The text is read once, when the value is made; from then on the value in memory is the truth and the store is only
// written. Assigning Value saves at once (even the same value); a list or record changed in place is saved by
// calling Save afterwards. A missing, empty or unreadable text gives the default, and nothing is written back.

#include "core/saves/save_store.h"

#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/content/json_records.h"
#include "platform/scene/event.h"
#include "platform/scene/fields.h"
#include "platform/storage/settings_store.h"

#include <string>
#include <utility>

class IPlayerPrefsData {
public:
    virtual ~IPlayerPrefsData() = default;
    virtual void Save() = 0;
    virtual void Dispose() = 0;
};

/// A hook that may rewrite a stored text before it is read.
class IDataResolver {
public:
    virtual ~IDataResolver() = default;
    virtual bool Resolve(const std::string& raw, std::string& fixed) = 0;
};

namespace saved_value {
/// Saved values write enumerations as their numbers and pass over members they do not know (another version's).
inline const hearth::JsonOptions kJson{.enumsAsNumbers = true, .strictFields = false};

/// The stored object: the version that saved it, then the value.
template <class T>
struct Stored {
    std::string m_Version;
    T m_Value{};
    void Describe(hearth::Fields& fields) {
        fields("m_Version", m_Version);
        fields("m_Value", m_Value);
    }
};
}  // namespace saved_value

template <class T>
class PlayerPrefsData : public IPlayerPrefsData {
public:
    /// Unbound: no key, the type's zero value. Saving it writes nothing.
    PlayerPrefsData() = default;

    PlayerPrefsData(std::string key, T defaultValue) : m_Key(std::move(key)) {
        Load(SaveStore().GetText(m_Key), std::move(defaultValue));
    }

    /// As above, but a resolver may first rewrite the stored text; an empty text then gives the type's zero value.
    PlayerPrefsData(std::string key, IDataResolver* dataResolver)
        : m_Key(std::move(key)), m_DataResolver(dataResolver) {
        std::string text = SaveStore().GetText(m_Key);
        std::string fixed;
        if (m_DataResolver && m_DataResolver->Resolve(text, fixed)) {
            hearth::log::Info("Resolved from: {} to: {}", text, fixed);
            text = std::move(fixed);
        }
        Load(text, T{});
    }

    PlayerPrefsData(PlayerPrefsData&&) = default;
    PlayerPrefsData& operator=(PlayerPrefsData&&) = default;

    const T& Value() const { return m_Value; }
    /// For changing a list or record in place; call Save afterwards.
    T& Value() { return m_Value; }
    void SetValue(T value) {
        m_Value = std::move(value);
        Save();
    }
    PlayerPrefsData& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }
    operator const T&() const { return m_Value; }  // NOLINT: reads as the value wherever a T is expected

    const std::string& Version() const { return m_Version; }
    const std::string& Key() const { return m_Key; }

    void Save() override {
        m_Version = hearth::app::Version();
        saved_value::Stored<T> stored{m_Version, m_Value};
        std::string text = hearth::ToJson(stored, saved_value::kJson);
        hearth::log::Info("Save:  v. {0} {1} = {2}", m_Version, m_Key, hearth::ToJson(m_Value, saved_value::kJson));
        if (m_Key.empty()) return;
        SaveStore().SetText(m_Key, text);
        OnChange(m_Value);
    }

    /// Forgets the value: the zero value in memory and an empty text in the store, so that the next load gives the
    /// default. Raises nothing.
    void Dispose() override {
        m_Value = T{};
        if (!m_Key.empty()) SaveStore().SetText(m_Key, "");
    }

    /// Raised after every save, with the value.
    hearth::Event<const T&> OnChange;

private:
    void Load(const std::string& text, T defaultValue) {
        m_Value = std::move(defaultValue);
        if (text.empty()) return;
        saved_value::Stored<T> stored{{}, m_Value};
        std::string error;
        if (hearth::FromJson(text, stored, &error, saved_value::kJson)) {
            m_Value = std::move(stored.m_Value);
        } else {
            hearth::log::Warning("The saved value '{}' cannot be read ({}); it starts from its default.", m_Key, error);
        }
    }

    std::string m_Version;
    T m_Value{};
    std::string m_Key;
    IDataResolver* m_DataResolver = nullptr;
};

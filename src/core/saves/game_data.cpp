/*
 * Passes typed reads and writes by name to the store behind SaveStore(), with bools laid over the
 * integer pair.
 */
#include "core/saves/game_data.h"

#include "core/saves/save_store.h"

#include "platform/storage/settings_store.h"

namespace ZQ {

int GameData::GetInt(std::string_view name, int defaultValue) {
    return static_cast<int>(SaveStore().GetInt(name, defaultValue));
}
void GameData::SetInt(std::string_view name, int value) { SaveStore().SetInt(name, value); }

// Only a stored 1 reads as true: a stored 2 gives false even when defaultValue is true, since the
// default stands in only for a missing entry.
bool GameData::GetBool(std::string_view name, bool defaultValue) { return GetInt(name, defaultValue ? 1 : 0) == 1; }
void GameData::SetBool(std::string_view name, bool value) { SetInt(name, value ? 1 : 0); }

float GameData::GetFloat(std::string_view name, float defaultValue) {
    return static_cast<float>(SaveStore().GetReal(name, defaultValue));
}
void GameData::SetFloat(std::string_view name, float value) { SaveStore().SetReal(name, value); }

std::string GameData::GetString(std::string_view name, std::string_view defaultValue) {
    return SaveStore().GetText(name, defaultValue);
}
void GameData::SetString(std::string_view name, std::string_view value) { SaveStore().SetText(name, value); }

void GameData::DeleteAll() {
    hearth::SettingsStore& store = SaveStore();
    store.DeleteAll();
    // The setters above don't commit; this is the one place here that does.
    store.Commit();
}

}  // namespace ZQ

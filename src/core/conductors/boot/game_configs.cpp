/*
 * Turns the text of the channel file into a GameConfigs record, with Describe tying each JSON key
 * to its field; blank text is turned away before the reader sees it.
 */
#include "core/conductors/boot/game_configs.h"

#include "platform/base/text.h"
#include "platform/base/log.h"
#include "platform/content/json_records.h"

namespace ZQ {

void GameConfigs::Describe(hearth::Fields& f) {
    f("initCoin", initCoin);
    f("initGems", initGems);
    f("iconPush", iconPush);
    f("videoPush", videoPush);
    f("allUnlock", allUnlock);
    f("wxLogin", wxLogin);
    f("skipAd", skipAd);
    f("tool", tool);
    f("email", email);
}

std::optional<GameConfigs> ParseGameConfigs(std::string_view text) {
    if (hearth::IsBlank(text)) {
        hearth::log::Info("get gameconfig fail");
        return std::nullopt;
    }
    hearth::log::Info("get gameconfig text: {}", text);
    GameConfigs configs;
    std::string error;
    // A failed read gives nothing instead of the partly filled record, so onLoadedGameConfig keeps
    // the configs it already holds.
    if (!hearth::FromJson(text, configs, &error, {.strictFields = false})) {
        hearth::log::Warning("gameconfig.json cannot be read ({}); its defaults are used.", error);
        return std::nullopt;
    }
    return configs;
}

}  // namespace ZQ

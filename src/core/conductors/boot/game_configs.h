#pragma once
// The channel file "gameconfig.json" packaged with each edition of the game: first-run grants and test switches.

#include "platform/scene/fields.h"

#include <optional>
#include <string>
#include <string_view>

namespace ZQ {

struct GameConfigs {
    int initCoin = 0;        ///< First-run money, granted when above 0.
    int initGems = 0;        ///< First-run crystals, granted when above 0.
    bool iconPush = false;   ///< The channel's cross-promotion icon may show.
    bool videoPush = true;   ///< The channel's cross-promotion video may show.
    bool allUnlock = false;  ///< On the first run every catalogue item becomes owned.
    bool wxLogin = false;
    bool skipAd = false;  ///< Rewarded videos count as watched without showing.
    bool tool = false;    ///< Test mode.
    std::string email;    ///< The support address behind the start screen's mail button.

    void Describe(hearth::Fields& f);
};

/// The record in a channel file's text: none, with the reason logged, when the text is empty, blank or unreadable,
/// so that the defaults hold and start-up goes on.
std::optional<GameConfigs> ParseGameConfigs(std::string_view text);

}  // namespace ZQ

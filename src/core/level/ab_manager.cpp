/*
 * Settles the variant once in Setup: a forced value from the settings store wins, otherwise the
 * remote number picks the flag, and any number outside 1 to 4 gives A.
 */
#include "core/level/ab_manager.h"

#include "core/saves/game_data.h"

#include "platform/sdk/quibkit.h"

HEARTH_COMPONENT(ABManager);

int ABManager::DebugVersion() { return ZQ::GameData::GetInt(DEBUG_VERSION_KEY, 0); }
void ABManager::DebugVersion(int value) { ZQ::GameData::SetInt(DEBUG_VERSION_KEY, value); }

void ABManager::Setup() {
    if (int forced = DebugVersion(); forced > 0) {
        version = static_cast<ABVersion>(forced);
        // Zeroed as soon as it is taken, so the forcing lasts one run. The stored number is the
        // flag itself: a forced 4 means C, while a remote 4 means E.
        DebugVersion(0);
        return;
    }
    version = ABVersion::A;
    switch (QuibKit::gameConfig().ABVerison) {
        case 1:
            version = ABVersion::B;
            break;
        case 2:
            version = ABVersion::C;
            break;
        case 3:
            version = ABVersion::D;
            break;
        case 4:
            version = ABVersion::E;
            break;
        default:
            break;
    }
}

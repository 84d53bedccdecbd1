#pragma once
// The A/B variant of this run: which of a level's stages are played. Stages name the variants they run in as flags;
// the remote configuration picks the variant, and the debug console may force one for the next run.

#include "core/singleton.h"

#include "platform/base/enum_names.h"

enum class ABVersion : int { A = 1, B = 2, C = 4, D = 8, E = 16 };

/// Whether a stage with `stage` flags runs in `running`: the stage holds every bit of the running variant.
constexpr bool RunsIn(ABVersion stage, ABVersion running) {
    return (static_cast<int>(stage) & static_cast<int>(running)) == static_cast<int>(running);
}

class ABManager : public Singleton<ABManager> {
public:
    static constexpr const char* DEBUG_VERSION_KEY = "DebugVersion";

    /// A forced variant (above 0) holds for this run only; otherwise the remote variant 0..4 gives A..E.
    void Setup() override;
    ABVersion Version() const { return version; }

    /// The variant forced for the next run (0: none), kept in the settings store.
    static int DebugVersion();
    static void DebugVersion(int value);

    ABVersion version = ABVersion::A;
};

HEARTH_ENUM_NAMES(ABVersion, A, B, C, D, E);

#pragma once
// The contract of one stage of a level. A level asset lists its stages in play order as stage descriptors (rolling,
// cutting, serving...); the level cycle prepares them along the scenery, then runs one at a time. A stage ends
// itself by calling GameCycle::ToNextPhase exactly once.
//
//     {"type": "RollingPhaseData", "version": ["A", "B"], "phase": "stations/rolling/stage"}

#include "core/level/ab_manager.h"

#include "platform/base/enum_names.h"
#include "platform/content/content.h"
#include "platform/scene/fields.h"

#include <memory>

class LevelData;

class GamePhase : public hearth::Record {
public:
    void Describe(hearth::Fields& fields) override;

    /// Starts the stage's play: its objects, its input, its HUD.
    virtual void Execute() = 0;
    /// Removes what the stage made for this level; before the next level is prepared and before a restart.
    virtual void Clear() = 0;
    /// Lays the stage's parts out along the scenery grid, once per level, before the level starts.
    virtual void Prepare(LevelData& levelData) = 0;

    /// The variants in which the stage runs.
    ABVersion version = ABVersion::A;
    std::shared_ptr<hearth::Template> phase;
};

/// Which station a scored part of the order comes from.
enum class OrderPhaseType : int {
    Rolling = 0,
    Cutting = 1,
    Sprinkling = 2,
    FishSlice = 3,
    FishCleaning = 4,
    Wok = 5,
    Nigiri = 6,
    Noodles = 7,
    NigiriSurving = 8,
    Rubbing = 9,
    Kettle = 10,
    Plates = 11,
    Salat = 12,
    Sauce = 13,
};

/// A stage's part of the order result, read when the result shows.
class IOrder {
public:
    virtual ~IOrder() = default;
    /// Whether the result counts toward the customer's satisfaction.
    virtual bool IsAccount() = 0;
    virtual OrderPhaseType PhaseType() = 0;
    /// 0 to 100.
    virtual int GetResult() = 0;
};

HEARTH_ENUM_NAMES(OrderPhaseType, Rolling, Cutting, Sprinkling, FishSlice, FishCleaning, Wok, Nigiri, Noodles,
                  NigiriSurving, Rubbing, Kettle, Plates, Salat, Sauce);

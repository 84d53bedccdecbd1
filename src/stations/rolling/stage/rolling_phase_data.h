#pragma once
// The rolling stage of a roll level. Its descriptor, in the level's stage list, lays the track's scenery when the
// level is prepared, makes the stage when it runs and removes it when cleared; the controller makes the roll owner,
// the speed system and the roll order, shows the rolling HUD and its progress bar, and ends the stage when the roll
// passes the track's end.
//
//     {"type": "RollingPhaseData", "phase": "stations/rolling/rolling_stage", "levelObject": "...track...",
//      "rollSkin": "stations/rolling/roll/skins/white_rice",
//      "_goodIngredients": [{"_ingredientType": "Rice", "_length": 12}], "_badIngredients": ["Foil"]}

#include "core/items/ingredient_types.h"
#include "core/level/game_phase.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>
#include <vector>

namespace hearth {
class Template;
}

class LevelObject;
class PhaseProgressBar;
class PlayerRoll;
class RollOrder;
class ScreenRollGameplay;
class XSystem;

namespace Phases::Rolling {
class RollingPhase;
}

class RollingPhaseData : public GamePhase {
public:
    /// One order line: the rolled length of one ingredient that completes it.
    struct GoodIngredient {
        IngredientTypes _ingredientType = IngredientTypes::Rice;
        float _length = 1.f;
        IngredientTypes IngredientType() const { return _ingredientType; }
        float Length() const { return _length; }
        void Describe(hearth::Fields& fields) {
            fields("_ingredientType", _ingredientType);
            fields("_length", _length);
        }
    };

    void Describe(hearth::Fields& fields) override;
    void Execute() override;
    void Clear() override;
    void Prepare(LevelData& levelData) override;
    void LaunchPhase();
    void LaunchLevelObject();

    const std::shared_ptr<hearth::Template>& RollSkin() const { return rollSkin; }
    LevelObject* GetLevelObject() const;
    Phases::Rolling::RollingPhase* RollingPhase() const;
    PlayerRoll* GetPlayerRoll() const;
    XSystem* GetXSystem() const;
    RollOrder* GetRollOrder() const;
    const std::vector<GoodIngredient>& GoodIngredients() const { return _goodIngredients; }
    const std::vector<IngredientTypes>& BadIngredients() const { return _badIngredients; }
    bool IsBonus() const { return _isBonus; }
    bool IsShowOrderField() const { return !_isBonus; }
    bool HaveOrder() const { return true; }

    std::shared_ptr<hearth::Template> levelObject;  ///< The track template.
    std::shared_ptr<hearth::Template> rollSkin;
    bool _isBonus = false;
    bool _haveOrder = true;
    std::vector<GoodIngredient> _goodIngredients;
    std::vector<IngredientTypes> _badIngredients;
    hearth::Handle<Phases::Rolling::RollingPhase> _rollingPhase;
    hearth::Handle<LevelObject> _levelObject;
    int curentPosition = 0;

private:
    hearth::Handle<hearth::Object> stageObject_;
};

namespace Phases::Rolling {

class RollingPhase : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void LateUpdate() override;

    void Launch();
    void LaunchOrder(RollingPhaseData& descriptor);
    void ActivateProgressBar(ScreenRollGameplay& screen);
    void ActivateKeysStash(ScreenRollGameplay& screen);
    void DeactivateKeyStash();
    void CheckForFinish();

    PlayerRoll* GetPlayerRoll() const;
    XSystem* GetXSystem() const;
    RollOrder* GetRollOrder() const;
    bool IsCompleted() const { return _isCompleted; }
    PhaseProgressBar* GetPhaseProgressBar() const;

    std::shared_ptr<hearth::Template> playerRollTemplate;
    std::shared_ptr<hearth::Template> xSystemTemplate;
    std::shared_ptr<hearth::Template> progressBarTemplate;
    hearth::Handle<PlayerRoll> _playerRoll;
    hearth::Handle<XSystem> _xSystem;
    hearth::Handle<RollOrder> _rollOrder;
    bool _isCompleted = false;
    hearth::Handle<PhaseProgressBar> _phaseProgressBar;
    /// The descriptor that made the stage; the level asset owns it.
    RollingPhaseData* descriptor = nullptr;

private:
    hearth::Routine ActivatintProgressFeatures();
};

}  // namespace Phases::Rolling

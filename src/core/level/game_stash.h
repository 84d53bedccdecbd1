#pragma once
// What one stage of a level hands to the next: the cut pieces, the dish being finished. Nothing empties these
// between levels except the stages that own them.

#include "core/level/person_emotion.h"

#include "platform/scene/handle.h"

#include <memory>
#include <vector>

namespace hearth {
class Object;
class Template;
}  // namespace hearth

class PlayerRoll;

struct GameStash {
    GameStash() = delete;

    /// The roll owner of the rolling stage, for the track's result, the blades and the cutting stage.
    static inline hearth::Handle<::PlayerRoll> PlayerRoll;

    /// The cut roll pieces, for serving and sprinkling.
    static inline std::vector<hearth::Handle<hearth::Object>> RollsOnPlate;
    /// The dish being finished; handed to the customer at the level's end.
    static inline hearth::Handle<hearth::Object> FinishDish;
    /// How the customer takes the dish; the stations set it, the customer's mood puts it back to Default.
    static inline PersonEmotionType PersonFinishEmotion = PersonEmotionType::Default;
    /// The template of the dish's special effect, chosen by the items that bring one (the higher order wins); the
    /// customer who eats makes a copy, and the copy empties the slot when it goes.
    static inline std::shared_ptr<hearth::Template> MainEffect;
};

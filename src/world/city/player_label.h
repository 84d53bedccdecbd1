#pragma once
// One row of the leaderboard: place, name and level, in the look of its rank.

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

#include <memory>
#include <string>

class PlayerLabel : public hearth::Component {
public:
    enum class State { Default = 0, You = 1, First = 2, Second = 3 };
    /// Where the place number sits in the plain badge and in the prize badges.
    static constexpr float kPlainPlaceY = 0.2f;
    static constexpr float kPrizePlaceY = 14.7f;

    void Describe(hearth::Fields& fields) override;

    void SetPlaceNumber(int place);
    void SetName(const std::string& name);
    void SetLevel(int level);
    void SetPlayerId(int id) { playerId_ = id; }
    void SetState(State state);
    void DisableAllElements();
    void SetDefaultState();
    void SetYouState();
    void SetFirstState();
    void SetSecondState();
    /// The look of a 0-based rank: First, Second for the next two, then You for the player and Default otherwise.
    static State StateFor(int rank, bool isPlayer);

    int PlayerId() const { return playerId_; }
    int PlaceNumber() const { return placeNumber_; }
    State CurrentState() const { return currentState; }
    hearth::ui::Label* PlayerName() const { return playerNameText.Get(); }

    hearth::Handle<hearth::ui::Label> placeNumberText;
    hearth::Handle<hearth::ui::Label> playerNameText;
    hearth::Handle<hearth::ui::Label> levelText;
    hearth::Handle<hearth::ui::Image> labelImage;
    std::shared_ptr<hearth::ui::Sprite> defaultLabelSprite;
    std::shared_ptr<hearth::ui::Sprite> youLabelSprite;
    std::shared_ptr<hearth::ui::Sprite> firstLabelSprite;
    std::shared_ptr<hearth::ui::Sprite> secondLabelSprite;
    hearth::Color defaultLabelColor{1.f};
    hearth::Handle<hearth::Object> placeNumberLabel;
    hearth::Handle<hearth::Object> firstPlaceNumberLabel;
    hearth::Handle<hearth::Object> secondPlaceNumberLabel;
    hearth::Color defaultLevelColor{1.f};
    hearth::Color youLevelColor{1.f};
    hearth::Color prizePlaceLevelColor{1.f};
    hearth::Color defaultNameColor{1.f};
    hearth::Color youNameColor{1.f};
    hearth::Color prizePlaceNameColor{1.f};
    State currentState = State::Default;

private:
    int playerId_ = 0;
    int placeNumber_ = 0;
};

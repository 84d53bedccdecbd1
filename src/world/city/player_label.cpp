/*
 * Shows one leaderboard row by writing its number, name and level into text labels and painting it
 * in the look of its rank. StateFor turns a rank into a state and SetState applies that state to
 * the sprite, colours, badge and height of the place text. Place and look are set separately: a
 * caller showing a row at a new rank must write both, since neither follows from the other.
 * Widgets are reached through handles tested before use, so a row with some parts unset still
 * shows the rest.
 */
#include "world/city/player_label.h"

#include "core/screens/localization_text.h"

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

#include <string>

HEARTH_COMPONENT(PlayerLabel);

void PlayerLabel::Describe(hearth::Fields& fields) {
    fields("placeNumberText", placeNumberText);
    fields("playerNameText", playerNameText);
    fields("levelText", levelText);
    fields("labelImage", labelImage);
    fields("defaultLabelSprite", defaultLabelSprite);
    fields("youLabelSprite", youLabelSprite);
    fields("firstLabelSprite", firstLabelSprite);
    fields("secondLabelSprite", secondLabelSprite);
    fields("defaultLabelColor", defaultLabelColor);
    fields("placeNumberLabel", placeNumberLabel);
    fields("firstPlaceNumberLabel", firstPlaceNumberLabel);
    fields("secondPlaceNumberLabel", secondPlaceNumberLabel);
    fields("defaultLevelColor", defaultLevelColor);
    fields("youLevelColor", youLevelColor);
    fields("prizePlaceLevelColor", prizePlaceLevelColor);
    fields("defaultNameColor", defaultNameColor);
    fields("youNameColor", youNameColor);
    fields("prizePlaceNameColor", prizePlaceNameColor);
}

// The number is kept even with no text bound, because PlayersView reads it back as the start of
// the next move and count.
void PlayerLabel::SetPlaceNumber(int place) {
    placeNumber_ = place;
    if (hearth::ui::Label* text = placeNumberText.Get()) text->SetText(std::to_string(place));
}

void PlayerLabel::SetName(const std::string& name) {
    if (hearth::ui::Label* text = playerNameText.Get()) text->SetText(name);
}

// Prints the level as given. PlayersView has already turned a stored 4.7 into 5 by truncating and
// adding 1.
void PlayerLabel::SetLevel(int level) {
    hearth::ui::Label* text = levelText.Get();
    if (!text) return;
    const std::string number = std::to_string(level);
    // A keyed label frames the number in the running language; without a key it reads as the Chinese does.
    if (LocalizationText* localized = text->Owner().Get<LocalizationText>())
        localized->SetContext({number});
    else
        text->SetText(FormatComposite("{0}级", {number}));
}

// Rank is tested before isPlayer, so the player's own row in the top three takes a prize look:
// ranks 0, 1 and 2 give First, Second and Second, and rank 3 gives You or Default.
PlayerLabel::State PlayerLabel::StateFor(int rank, bool isPlayer) {
    if (rank == 0) return State::First;
    if (rank <= 2) return State::Second;
    return isPlayer ? State::You : State::Default;
}

// All three badges go off, so SetState has just one to switch on and the badge of the former look
// does not linger.
void PlayerLabel::DisableAllElements() {
    for (hearth::Handle<hearth::Object>* badge : {&placeNumberLabel, &firstPlaceNumberLabel, &secondPlaceNumberLabel})
        if (hearth::Object* object = badge->Get()) object->SetActive(false);
}

void PlayerLabel::SetState(State state) {
    currentState = state;
    DisableAllElements();
    std::shared_ptr<hearth::ui::Sprite> sprite;
    // labelColor keeps this value except in Default, the one state with a label colour of its own.
    hearth::Color labelColor(1.f), levelColor, nameColor;
    hearth::Object* badge = nullptr;
    float placeY = kPlainPlaceY;
    switch (state) {
        case State::Default:
            sprite = defaultLabelSprite;
            labelColor = defaultLabelColor;
            badge = placeNumberLabel.Get();
            levelColor = defaultLevelColor;
            nameColor = defaultNameColor;
            break;
        case State::You:
            sprite = youLabelSprite;
            badge = placeNumberLabel.Get();
            levelColor = youLevelColor;
            nameColor = youNameColor;
            break;
        case State::First:
        case State::Second:
            sprite = state == State::First ? firstLabelSprite : secondLabelSprite;
            badge = state == State::First ? firstPlaceNumberLabel.Get() : secondPlaceNumberLabel.Get();
            levelColor = prizePlaceLevelColor;
            nameColor = prizePlaceNameColor;
            placeY = kPrizePlaceY;
            break;
    }
    if (hearth::ui::Image* image = labelImage.Get()) {
        image->sprite = sprite;
        image->color = labelColor;
    }
    if (badge) badge->SetActive(true);
    if (hearth::ui::Label* level = levelText.Get()) level->color = levelColor;
    if (hearth::ui::Label* name = playerNameText.Get()) name->color = nameColor;
    // Only the height changes; x is read back and kept. It is rewritten at every state change,
    // otherwise a row dropping out of the top three would keep the prize height of 14.7 instead of
    // 0.2.
    if (hearth::ui::Label* place = placeNumberText.Get())
        if (hearth::ui::RectTransform* rect = place->Owner().Get<hearth::ui::RectTransform>())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, placeY});
}

void PlayerLabel::SetDefaultState() { SetState(State::Default); }
void PlayerLabel::SetYouState() { SetState(State::You); }
void PlayerLabel::SetFirstState() { SetState(State::First); }
void PlayerLabel::SetSecondState() { SetState(State::Second); }

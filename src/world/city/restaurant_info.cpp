#include "world/city/restaurant_info.h"

#include "world/city/leader_board_system.h"

#include "core/screens/localization_text.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"

#include <cmath>
#include <string>

HEARTH_COMPONENT(RestaurantInfo);

void RestaurantInfo::Describe(hearth::Fields& fields) {
    fields("_nickName", _nickName);
    fields("_level", _level);
    fields("_ratingPlace", _ratingPlace);
    fields("_myNicknameColor", _myNicknameColor);
    fields("_rankImage", _rankImage);
    fields("_rankSprites", _rankSprites);
    fields("_topImage", _topImage);
    fields("_ratingObject", _ratingObject);
}

void RestaurantInfo::Awake() {
    const hearth::Vec3 scale = Owner().LocalScale();
    Owner().SetLocalScale(0.f);
    Owner().Scale(scale, 0.3f).Ease(hearth::Easing::OutBack);
}

std::size_t RestaurantInfo::RankSpriteIndex(int place) {
    if (place == 0) return 0;
    return place <= 2 ? 1 : 2;
}

int RestaurantInfo::ShownLevel(float level) { return static_cast<int>(level + 1.f); }

void RestaurantInfo::Setup(const IdlePlayer& player, int place) {
    if (hearth::ui::Label* nick = _nickName.Get()) {
        if (player.id == 0) {
            nick->SetText(LeaderBoardSystem::kPlayerNickname);
            nick->color = _myNicknameColor;
        } else {
            nick->SetText(player.nickname);
        }
    }
    if (hearth::ui::Label* level = _level.Get()) {
        const std::string shown = std::to_string(ShownLevel(player.level));
        // A label with a text key frames the number in the running language ("5级").
        if (LocalizationText* text = level->Owner().Get<LocalizationText>())
            text->SetContext({shown});
        else
            level->SetText(shown);
    }
    const std::size_t sprite = RankSpriteIndex(place);
    if (hearth::ui::Image* rank = _rankImage.Get(); rank && sprite < _rankSprites.size())
        rank->sprite = _rankSprites[sprite];
    if (hearth::ui::Label* rating = _ratingPlace.Get()) rating->SetText(std::to_string(place + 1));
}

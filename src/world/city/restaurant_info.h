#pragma once
// The label floating over a restaurant of the city: nickname, level, place and a rank badge.

#include "core/saves/player_data.h"

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class RestaurantInfo : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    /// Pops in from nothing.
    void Awake() override;

    void Setup(const IdlePlayer& player, int place);
    /// The badge of a 0-based place: the first sprite for the leader, the second for the next two, else the third.
    static std::size_t RankSpriteIndex(int place);
    /// The level as the city shows it: the whole part of one above the stored level.
    static int ShownLevel(float level);
    /// The name as it fits `width` by `measure` (the width a text takes): whole, or cut at a code point with an
    /// ellipsis after it. Names never shrink below the game's smallest text, so a long one is cut instead.
    static std::string ShortenToFit(const std::string& name, float width,
                                    const std::function<float(std::string_view)>& measure);
    /// The name laid out for a box `width` wide and two lines high: whole on one line; else broken in two lines
    /// that each fit, at a word's start (a capital after a small letter, a change between Latin and Chinese) when
    /// one serves, the halves as even as can be; else cut on one line as `ShortenToFit` does.
    static std::string FitInTwoLines(const std::string& name, float width,
                                     const std::function<float(std::string_view)>& measure);

    hearth::Handle<hearth::ui::Label> _nickName;
    hearth::Handle<hearth::ui::Label> _level;
    hearth::Handle<hearth::ui::Label> _ratingPlace;
    hearth::Color _myNicknameColor{1.f, 0.85f, 0.2f, 1.f};
    hearth::Handle<hearth::ui::Image> _rankImage;
    std::vector<std::shared_ptr<hearth::ui::Sprite>> _rankSprites;
    /// The name box's width: a longer nickname is broken over its two lines, or cut to it. The box is not laid out yet
    /// when the label is filled.
    float _nameWidth = 0.f;
    hearth::Handle<hearth::ui::Image> _topImage;   ///< Kept by the template; the label does not use it.
    hearth::Handle<hearth::Object> _ratingObject;  ///< Kept by the template; the label does not use it.
};

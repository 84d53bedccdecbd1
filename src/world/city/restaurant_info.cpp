/*
 * Fills the label over a restaurant with nickname, level, rank picture and place, and pops it in
 * when it awakes. Most of the work is fitting the name: SetFitted supplies a way to measure text,
 * FitInTwoLines keeps the name whole or breaks it once, and ShortenToFit cuts it when no break
 * fits. The fitting functions take the measure as a parameter, so they need no running UI.
 */
#include "world/city/restaurant_info.h"

#include "world/city/leader_board_system.h"

#include "core/screens/localization_text.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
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
    fields("_nameWidth", _nameWidth);
    fields("_topImage", _topImage);
    fields("_ratingObject", _ratingObject);
}

void RestaurantInfo::Awake() {
    // The scale set on the object is remembered before it is zeroed, so the pop ends at that size
    // and not at a fixed one.
    const hearth::Vec3 scale = Owner().LocalScale();
    Owner().SetLocalScale(0.f);
    Owner().Scale(scale, 0.3f).Ease(hearth::Easing::OutBack);
}

// Takes a 0-based place: 0 gives sprite 0, places 1 and 2 share sprite 1, and the rest use sprite
// 2.
std::size_t RestaurantInfo::RankSpriteIndex(int place) {
    if (place == 0) return 0;
    return place <= 2 ? 1 : 2;
}

int RestaurantInfo::ShownLevel(float level) { return static_cast<int>(level + 1.f); }

// Drops one code point at a time and measures again with the ellipsis attached. For "你好", three
// bytes go in the first round, leaving "你…". When not even one character fits, the ellipsis is
// returned alone, whatever its width.
std::string RestaurantInfo::ShortenToFit(const std::string& name, float width,
                                         const std::function<float(std::string_view)>& measure) {
    if (measure(name) <= width) return name;
    static constexpr std::string_view kEllipsis = "\u2026";
    std::string cut = name;
    while (!cut.empty()) {
        // One whole code point off the end: its continuation bytes, then its lead byte.
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
        if (!cut.empty()) cut.pop_back();
        if (cut.empty()) break;
        const std::string shown = cut + std::string(kEllipsis);
        if (measure(shown) <= width) return shown;
    }
    return std::string(kEllipsis);
}

namespace {
bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool IsAscii(unsigned char c) { return c < 0x80; }
}  // namespace

std::string RestaurantInfo::FitInTwoLines(const std::string& name, float width,
                                          const std::function<float(std::string_view)>& measure) {
    if (measure(name) <= width) return name;
    // Every code point boundary inside the name: where the halves both fit, the most even, a word's start first.
    std::size_t best = 0;
    // Means something only once best is above 0, which is why the comparison below tests best
    // first.
    float bestWidest = 0.f;
    bool bestAtWord = false;
    for (std::size_t i = 1; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // A continuation byte is no boundary; breaking there would split a character and leave
        // invalid UTF-8 in both halves.
        if ((c & 0xC0) == 0x80) continue;
        // Steps back to the lead byte of the character before the break, so that its kind can be
        // compared with that of the next one.
        std::size_t previous = i - 1;
        while (previous > 0 && (static_cast<unsigned char>(name[previous]) & 0xC0) == 0x80) --previous;
        const auto p = static_cast<unsigned char>(name[previous]);
        // A word starts where lower case meets upper case, as in "Tom|Cooking", or where ASCII
        // meets other script, as in "Tom|小厨".
        const bool atWord = (IsLower(p) && IsUpper(c)) || IsAscii(p) != IsAscii(c);
        const float widest =
            std::max(measure(std::string_view(name).substr(0, i)), measure(std::string_view(name).substr(i)));
        if (widest > width) continue;
        // A word start beats evenness. At 10 units a character and a width of 70, "TomCooking"
        // breaks after "Tom" with a widest half of 70, although breaking after "TomCo" would give
        // 50. Between equals the narrower wins, and on a tie the earlier.
        const bool better = best == 0 || (atWord && !bestAtWord) || (atWord == bestAtWord && widest < bestWidest);
        if (better) {
            best = i;
            bestWidest = widest;
            bestAtWord = atWord;
        }
    }
    // Offset 0 is not a candidate, so it can stand for no fitting break.
    if (best == 0) return ShortenToFit(name, width, measure);
    return name.substr(0, best) + "\n" + name.substr(best);
}

namespace {
/// The label's text, broken over two lines or cut, to `width` at the label's smallest size.
void SetFitted(hearth::ui::Label& label, const std::string& text, float width) {
    hearth::ui::UiSystem* ui = hearth::ui::UiSystem::Current();
    hearth::ui::TextLayoutService* layout = ui ? ui->TextLayout() : nullptr;
    // With nothing to measure by, or no width set, the name goes in whole.
    if (!layout || width <= 0.f) {
        label.SetText(text);
        return;
    }
    hearth::ui::TextBox box;
    // Measured unwrapped at the smallest size, so a name is broken or cut only when even that size
    // is too wide for one line.
    box.font = label.font;
    box.fontSize = label.minSize;
    box.alignment = label.alignment;
    box.wrap = false;
    label.SetText(
        RestaurantInfo::FitInTwoLines(text, width, [&](std::string_view s) { return layout->Measure(s, box).size.x; }));
}
}  // namespace

void RestaurantInfo::Setup(const IdlePlayer& player, int place) {
    if (hearth::ui::Label* nick = _nickName.Get()) {
        // The player's entry shows the fixed nickname in its own colour, ignoring the stored name
        // and skipping the fitting.
        if (player.id == 0) {
            nick->SetText(LeaderBoardSystem::kPlayerNickname);
            nick->color = _myNicknameColor;
        } else {
            SetFitted(*nick, player.nickname, _nameWidth);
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
    // With fewer sprites than the index needs, the image keeps the one it has.
    if (hearth::ui::Image* rank = _rankImage.Get(); rank && sprite < _rankSprites.size())
        rank->sprite = _rankSprites[sprite];
    if (hearth::ui::Label* rating = _ratingPlace.Get()) rating->SetText(std::to_string(place + 1));
}

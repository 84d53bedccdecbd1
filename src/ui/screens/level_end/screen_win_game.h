#pragma once
// The photo-post win screen: a picture of the finished dish posted under a random nickname, likes counting up to
// what the award pack for the level's stars gives, a comment, and the profit the post earns. Next pays the profit
// once, flies its coins to the screen's wallet and goes on to the progress screen.

#include "core/screens/localization_text.h"
#include "core/screens/screen_element.h"

#include "platform/content/content.h"
#include "platform/motion/tween.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

#include <memory>
#include <string>
#include <vector>

class ScreenWinGame : public hearth::Component, public IScreenElement {
public:
    /// What a post earns for a number of stars. Comments are text keys.
    struct AwardPack {
        int starsToReceive = 0;
        int minLikesCount = 0;
        int maxLikesCount = 0;
        int profitCount = 0;  ///< Money paid.
        std::vector<std::string> commentsPack;
        std::vector<std::shared_ptr<hearth::ui::Sprite>> emojies;
        int LikesCount = 0;  ///< Chosen when the pack is taken.
        void Describe(hearth::Fields& f) {
            f("starsToReceive", starsToReceive);
            f("minLikesCount", minLikesCount);
            f("maxLikesCount", maxLikesCount);
            f("profitCount", profitCount);
            f("commentsPack", commentsPack);
            f("emojies", emojies);
        }
    };
    static constexpr int kMoneyIcons = 10;
    static constexpr const char* kPhotoTexture = "win_game_photo";

    void Describe(hearth::Fields& fields) override;
    /// Wires the next button and makes the coin icons, once.
    void OnEnable() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    /// Pays the post's profit (once per showing) and goes on to the progress screen.
    void OnNext();
    /// The pack for that many stars, or the first one; none without packs.
    const AwardPack* PackFor(int stars) const;

    hearth::Handle<hearth::ui::Image> background;
    hearth::Handle<hearth::ui::RectTransform> levelRibbon;
    hearth::Handle<LocalizationText> levelText;
    hearth::Handle<LocalizationText> titleText;
    hearth::Color _completedColor{1.f};
    hearth::Color _failedColor{1.f};
    hearth::Handle<hearth::ui::Button> nextButton;
    std::shared_ptr<hearth::ui::Sprite> _spriteButtonNext;
    std::shared_ptr<hearth::ui::Sprite> _spriteButtonRestart;
    std::shared_ptr<hearth::Template> moneyIconTemplate;
    hearth::Handle<hearth::ui::RectTransform> moneyIconWallet;
    hearth::Handle<hearth::ui::RectTransform> moneyIconProfit;
    hearth::Handle<LocalizationText> nicknameText;
    hearth::Handle<LocalizationText> commentText;
    hearth::Handle<hearth::ui::Label> likesCountText;
    hearth::Handle<hearth::ui::Label> profitText;
    hearth::Handle<hearth::ui::Label> moneyCountText;
    hearth::Handle<hearth::ui::RectTransform> postPanel;
    hearth::Handle<hearth::ui::RectTransform> profitPanel;
    hearth::Handle<hearth::ui::RawImage> photoRawImage;
    hearth::Handle<hearth::ui::RectTransform> photoFrame;
    hearth::Handle<hearth::ui::RectTransform> likeButton;
    hearth::Handle<hearth::ui::Image> flashImage;
    std::vector<std::string> nicknames;  ///< Text keys.
    std::vector<AwardPack> awardPacks;
    std::vector<hearth::Handle<hearth::ParticleEffect>> likeParticles;

    std::vector<hearth::Handle<hearth::ui::Image>> moneyIcons;
    AwardPack awardPack;

private:
    hearth::Routine TakePhoto();
    hearth::Routine ShowPost();
    void AddToMoneyLabel(int amount);

    bool wired_ = false;
    bool paid_ = false;
    hearth::TweenHandle leave_;
    int shownMoney_ = 0;
    std::vector<hearth::Vec2> likeStarts_;  ///< Where each like flies from, as content places it.
};

/*
 * Plays the win screen as a social post with a photo, a like count and a profit, then pays the
 * player. Show resets what an earlier showing left and starts two routines: TakePhoto fills the
 * picture, and ShowPost picks the award pack and animates the post up to the next button. OnNext
 * pays that pack's profit once, sends coins to the wallet and schedules the move to the progress
 * screen. The sum on the label, shownMoney_, is counted apart from the player's money, so it can
 * climb as coins land.
 */
#include "ui/screens/level_end/screen_win_game.h"

#include "ui/buttons/anchored_move.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"
#include "core/camera/eye.h"
#include "core/conductors/level/runtime.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/screen/ui_presenter.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tweens.h"

#include <fmt/format.h>

#include <algorithm>

HEARTH_COMPONENT(ScreenWinGame);

namespace {
constexpr const char* COMPLETED_TEXT_KEY = "win_completed";
constexpr const char* VIP_GUEST_TEXT_KEY = "win_vip_guest";
constexpr const char* LEVEL_TEXT_KEY = "win_level";
constexpr float kButtonShownY = 171.f;
constexpr float kButtonHiddenY = -400.f;

// Gives a random entry, or null for an empty list, so callers must check. The upper bound is left
// out: three entries give index 0, 1 or 2. The pointer leads into the list itself and holds only
// while the list is unchanged.
template <class T>
const T* Pick(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(hearth::Rng().Range(0, static_cast<int>(list.size())))];
}

hearth::Vec3 WorldCentre(const hearth::ui::RectTransform& rect) {
    std::array<hearth::Vec3, 4> corners = rect.WorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (0, 0) and (4, 2) give
    // (2, 1).
    return (corners[0] + corners[2]) * 0.5f;
}
}  // namespace

void ScreenWinGame::Describe(hearth::Fields& f) {
    f("background", background);
    f("levelRibbon", levelRibbon);
    f("levelText", levelText);
    f("titleText", titleText);
    f("_completedColor", _completedColor);
    f("_failedColor", _failedColor);
    f("nextButton", nextButton);
    f("_spriteButtonNext", _spriteButtonNext);
    f("_spriteButtonRestart", _spriteButtonRestart);
    f("moneyIconTemplate", moneyIconTemplate);
    f("moneyIconWallet", moneyIconWallet);
    f("moneyIconProfit", moneyIconProfit);
    f("nicknameText", nicknameText);
    f("commentText", commentText);
    f("likesCountText", likesCountText);
    f("profitText", profitText);
    f("moneyCountText", moneyCountText);
    f("postPanel", postPanel);
    f("profitPanel", profitPanel);
    f("photoRawImage", photoRawImage);
    f("photoFrame", photoFrame);
    f("likeButton", likeButton);
    f("flashImage", flashImage);
    f("nicknames", nicknames);
    f("awardPacks", awardPacks);
    f("likeParticles", likeParticles);
}

// One-time setup: the button's subscription, the hearts' resting places and the coin pool. Running
// it again would subscribe twice and add more coins.
void ScreenWinGame::OnEnable() {
    if (wired_) return;
    wired_ = true;
    if (nextButton) nextButton->onClick.Subscribe(this, &ScreenWinGame::OnNext);
    for (const hearth::Handle<hearth::ParticleEffect>& like : likeParticles) {
        hearth::ui::RectTransform* rect = like ? like->Owner().Get<hearth::ui::RectTransform>() : nullptr;
        // A missing heart still gets an entry, which keeps likeStarts_ and likeParticles in step;
        // ShowPost reads both with the same index.
        likeStarts_.push_back(rect ? rect->AnchoredPosition() : hearth::Vec2(0.f));
    }
    if (!moneyIconTemplate) return;
    for (int i = 0; i < kMoneyIcons; ++i) {
        hearth::Handle<hearth::Object> icon = moneyIconTemplate->Instantiate(OwnerHandle());
        if (!icon) continue;
        // Coins are made once and stay off until OnNext sends them out; each payment reuses them.
        icon->SetActive(false);
        moneyIcons.emplace_back(icon->Get<hearth::ui::Image>());
    }
}

// Looks for an exact star count and falls back to the first pack. With packs for 1, 2 and 3 stars
// in that order, 0 stars gives the 1-star pack. Null comes back only when there are no packs.
const ScreenWinGame::AwardPack* ScreenWinGame::PackFor(int stars) const {
    auto found = std::find_if(awardPacks.begin(), awardPacks.end(),
                              [stars](const AwardPack& pack) { return pack.starsToReceive == stars; });
    if (found != awardPacks.end()) return &*found;
    return awardPacks.empty() ? nullptr : &awardPacks.front();
}

void ScreenWinGame::Show(bool) {
    paid_ = false;
    // What an earlier showing left on its way (its coins, its move on) must not reach this one.
    leave_.Kill();
    for (const hearth::Handle<hearth::ui::Image>& icon : moneyIcons)
        if (icon) {
            // A coin still in flight would add its share to the new showing's label when it
            // landed.
            hearth::tween::Kill(icon->OwnerHandle());
            icon->Owner().SetActive(false);
        }
    PlayerData& player = PlayerData::Instance();
    shownMoney_ = player.money.Value();
    // Adding 0 writes the starting balance to the label without changing it.
    AddToMoneyLabel(0);
    if (nextButton) nextButton->interactable = true;
    // The old picture stays hidden until TakePhoto has a new one.
    if (photoRawImage) photoRawImage->Owner().SetActive(false);
    Owner().SetActive(true);
    StartRoutine(TakePhoto());
    if (titleText) {
        titleText->SetKey(COMPLETED_TEXT_KEY);
        if (hearth::ui::Label* label = titleText->Label()) label->color = _completedColor;
    }
    if (nextButton && _spriteButtonNext)
        if (auto* face = nextButton->Owner().Get<hearth::ui::Image>()) face->sprite = _spriteButtonNext;
    if (levelText) {
        std::shared_ptr<LevelData> level = Runtime::Instance().CurrentLevelData();
        // A missing level counts as a usual one and shows the level number.
        if (level && level->RewardLevel()) {
            levelText->SetContext({});
            levelText->SetKey(VIP_GUEST_TEXT_KEY);
        } else {
            levelText->SetContext({fmt::format("{}", player.usualLevel.Value())});
            levelText->SetKey(LEVEL_TEXT_KEY);
        }
    }
    StartRoutine(ShowPost());
}

void ScreenWinGame::Hide(bool) {
    leave_.Kill();  // a screen gone elsewhere must not be pulled on to the progress screen
    Owner().SetActive(false);
}

// Takes a snapshot as wide as the photo frame and shows a band of it on the post. Each early exit
// leaves the photo switched off, as Show set it.
hearth::Routine ScreenWinGame::TakePhoto() {
    co_await hearth::EndOfFrame();
    hearth::ui::UiSystem* ui = hearth::ui::UiSystem::Current();
    hearth::UiPresenter* presenter = hearth::UiPresenter::Current();
    if (!photoFrame || !photoRawImage || !ui || !presenter) co_return;  // nothing draws in this run
    // The frame in window pixels: the snapshot is as wide as it.
    float pixelsPerUnit = ui->WindowSize().x / std::max(1.f, ui->ScreenSize().x);
    // Its own size, not its bounds on screen: the post is still growing in and turned while the picture is taken.
    hearth::Rect frame = photoFrame->ScreenRect();
    hearth::Vec2 size = photoFrame->Size();
    // Converts screen units to window pixels. With a window 1080 pixels wide and a screen of 540
    // units the factor is 2, so a frame of 300 by 200 units asks for 600 by 400 pixels.
    hearth::Rect pixels{frame.x * pixelsPerUnit, frame.y * pixelsPerUnit, size.x * pixelsPerUnit,
                        size.y * pixelsPerUnit};
    std::shared_ptr<hearth::Texture> picture = Eye::Instance().TakeSnapshot(pixels);
    if (!picture) co_return;
    // The image refers to the picture by name, so the texture is registered under that name before
    // the image is given it.
    presenter->SetTexture(kPhotoTexture, picture);
    photoRawImage->texture = kPhotoTexture;
    // The picture is as wide as the frame and as tall as the camera makes it: a band of it is shown at the frame's
    // height rather than letting a portrait picture run over the post.
    float width = static_cast<float>(picture->Width()), height = static_cast<float>(picture->Height());
    // For a picture of 600 by 1200 pixels and a frame 400 high, shown is 400 and band is one
    // third. The band then starts at 0.6 - 0.167 = 0.433, inside the limit of 0.667. A picture no
    // taller than the frame gives band 1 and start 0, the whole picture.
    float shown = std::min(height, pixels.height);
    float band = height > 0.f ? shown / height : 1.f;
    // A band a little above the middle: the guest's face and the counter in front of it.
    photoRawImage->uvRect = hearth::Rect{0.f, std::clamp(0.6f - band * 0.5f, 0.f, 1.f - band), 1.f, band};
    if (auto* rect = photoRawImage->Owner().Get<hearth::ui::RectTransform>()) {
        // Back from pixels to units: 600 by 400 at factor 2 is 300 by 200.
        rect->SetSizeDelta(hearth::Vec2(width, shown) / pixelsPerUnit);
        rect->SetAnchoredPosition(photoFrame->AnchoredPosition() + hearth::Vec2(0.f, 150.f));
    }
    photoRawImage->Owner().SetActive(true);
}

// Sets the start state and picks the award before the first wait, then plays the post, the hearts
// with the like count, the profit and the button in that order. Awaited steps hold back the next
// one; the others overlap.
hearth::Routine ScreenWinGame::ShowPost() {
    if (background) background->color.a = 0.f;
    if (levelRibbon) levelRibbon->Owner().SetLocalScale(0.f);
    if (nextButton)
        if (auto* rect = nextButton->Owner().Get<hearth::ui::RectTransform>())
            rect->SetAnchoredPosition({0.f, kButtonHiddenY});
    if (profitPanel) profitPanel->Owner().SetActive(false);
    if (const std::string* nickname = Pick(nicknames); nickname && nicknameText) nicknameText->SetKey(*nickname);
    // A copy, so the like count can be written into it while awardPacks stays as it was. OnNext
    // later pays from this same copy.
    if (const AwardPack* pack = PackFor(Runtime::Instance().RewardStars)) awardPack = *pack;
    // The 1 is added because the range leaves out its upper end: 100 and 150 give 100 to 150.
    // Equal or reversed limits give the minimum.
    awardPack.LikesCount = awardPack.minLikesCount >= awardPack.maxLikesCount
                               ? awardPack.minLikesCount
                               : hearth::Rng().Range(awardPack.minLikesCount, awardPack.maxLikesCount + 1);
    if (likesCountText) likesCountText->text = "0";
    if (profitText) profitText->text = fmt::format("+{}", awardPack.profitCount);
    if (const std::string* comment = Pick(awardPack.commentsPack); comment && commentText) commentText->SetKey(*comment);

    if (flashImage) {
        flashImage->color.a = 1.f;
        hearth::ui::FadeAlpha(*flashImage, 0.f, 0.5f).Ease(hearth::Easing::InOutFlash);
    }
    if (background) hearth::ui::FadeAlpha(*background, 1.f, 0.3f);
    if (postPanel) {
        hearth::Object& post = postPanel->Owner();
        // The post drops from double size to its own while it turns to 5 degrees. Both take 0.5 s,
        // so waiting for the scale covers the turn too.
        post.SetLocalScale(2.f);
        post.SetLocalEulerAngles({0.f, 0.f, 0.f});
        post.RotateLocal({0.f, 0.f, 5.f}, 0.5f);
        Brevano::AudioManager::PlaySfx(&Sounds::whooshMedium);
        co_await post.Scale(1.f, 0.5f).Ease(hearth::Easing::OutBack);
    }

    if (levelRibbon) levelRibbon->Owner().Scale(1.f, 0.3f);
    for (std::size_t i = 0; i < likeParticles.size(); ++i) {
        const hearth::Handle<hearth::ParticleEffect>& like = likeParticles[i];
        if (!like) continue;
        hearth::Object& heart = like->Owner();
        if (auto* image = heart.Get<hearth::ui::Image>())
            if (const auto* emoji = Pick(awardPack.emojies)) image->sprite = *emoji;
        // The last flight left the heart on the like button, so it goes back to its resting place
        // first.
        if (auto* rect = heart.Get<hearth::ui::RectTransform>()) rect->SetAnchoredPosition(likeStarts_[i]);
        heart.SetActive(true);
        if (likeButton) {
            hearth::Handle<hearth::Object> flying = heart.Self();
            hearth::Handle<hearth::ui::RectTransform> target = likeButton;
            // Hearts leave 0.08 s apart: the one at index 5 starts after 0.4 s and lands at 1 s.
            heart.Move(WorldCentre(*likeButton), 0.6f)
                .Delay(0.08f * static_cast<float>(i))
                .Ease(hearth::Easing::InQuad)
                .OnComplete([flying, target] {
                    if (flying) flying->SetActive(false);  // taken in by the heart, which beats once
                    Brevano::AudioManager::PlaySfx(&Sounds::positiveEmoji);
                    if (target) {
                        // Hearts land 0.08 s apart but a beat lasts 0.25 s, so the beat under way
                        // is ended before the next one starts.
                        hearth::tween::Kill(target->OwnerHandle(), true);
                        target->Owner().PunchScale(hearth::Vec3(0.25f), 0.25f, 6, 1.f);
                    }
                });
        }
        like->PlayFromStart();
    }
    hearth::Handle<hearth::ui::Label> likes = likesCountText;
    // Counts up from 0 in 1 s while the hearts fly. The cast drops fractions, so 37.9 shows as 37,
    // and the exact total is written once the count is over.
    co_await hearth::tween::Value(0.f, static_cast<float>(awardPack.LikesCount), 1.f, [likes](float value) {
                  if (likes) likes->text = fmt::format("{}", static_cast<int>(value));
              }).Target(OwnerHandle());
    if (likes) likes->text = fmt::format("{}", awardPack.LikesCount);

    if (profitPanel) {
        profitPanel->Owner().SetActive(true);
        profitPanel->Owner().SetLocalScale(1.f);
        Brevano::AudioManager::PlaySfx(&Sounds::unlockDefault);
        co_await profitPanel->Owner().PunchScale(hearth::Vec3(1.f / 3.f), 0.5f, 5, 1.f);
    }
    if (nextButton)
        if (auto* rect = nextButton->Owner().Get<hearth::ui::RectTransform>())
            MoveAnchored(*rect, {rect->AnchoredPosition().x, kButtonShownY}, 0.2f);
}

// Changes the displayed sum only; the player's money is raised in OnNext.
void ScreenWinGame::AddToMoneyLabel(int amount) {
    shownMoney_ += amount;
    if (moneyCountText) moneyCountText->text = fmt::format("{}", shownMoney_);
}

// Pays first and animates afterwards, so the payment does not depend on coins landing or on the
// screen staying open.
void ScreenWinGame::OnNext() {
    if (paid_) return;  // one payment per showing, whatever taps still arrive
    paid_ = true;
    VibrationInitiator::Instance().QuickVibrate();
    PlayerData& player = PlayerData::Instance();
    player.money = player.money.Value() + awardPack.profitCount;
    if (nextButton) nextButton->interactable = false;
    // A whole-number part of the profit, which each coin adds to the label as it lands. The
    // player's money has already received the full sum.
    int share = awardPack.profitCount / kMoneyIcons;
    Brevano::AudioManager::PlaySfx(&Sounds::moneySpawn);
    hearth::Handle<ScreenWinGame> self(this);
    for (const hearth::Handle<hearth::ui::Image>& icon : moneyIcons) {
        if (!icon || !moneyIconProfit) continue;
        hearth::Object& coin = icon->Owner();
        hearth::tween::Kill(coin.Self());
        coin.SetPosition(WorldCentre(*moneyIconProfit));
        coin.SetLocalScale(1.f);
        coin.SetActive(true);
        // Coins first scatter to random points at most 100 units from the profit icon, then fly to
        // the wallet.
        hearth::Vec2 spread = hearth::Rng().InsideUnitCircle() * 100.f;
        hearth::Handle<hearth::Object> coinHandle = coin.Self();
        float delay = hearth::Rng().Range(0.f, 0.3f);
        // The second flight is started by the first one's end. The longest trip is 0.5 s out, a
        // wait of up to 0.3 s and 0.8 s to the wallet, 1.6 s in all.
        coin.Move(coin.Position() + hearth::Vec3(spread, 0.f), 0.5f)
            .Ease(hearth::Easing::OutQuint)
            .OnComplete([self, coinHandle, delay, share] {
                // Screen, coin or wallet may be gone when the scatter ends, so all three are
                // checked again.
                if (!self || !coinHandle || !self->moneyIconWallet) return;
                coinHandle->Move(WorldCentre(*self->moneyIconWallet), 0.8f)
                    .Delay(delay)
                    .Ease(hearth::Easing::InOutSine)
                    .OnComplete([self, coinHandle, share] {
                        if (coinHandle) coinHandle->SetActive(false);
                        Brevano::AudioManager::PlaySfx(&Sounds::updateCash);
                        if (self) self->AddToMoneyLabel(share);
                    });
            });
    }
    // The 1.7 s delay outlasts the longest coin trip of 1.6 s, so the coins land before the screen
    // changes. A longer flight needs a longer delay here. The handle is kept so that Show and Hide
    // can cancel the move.
    leave_ = hearth::tween::DelayedCall(1.7f, [] { UIScreens::Instance().GoToScreen(TypeScreen::GAME_PROGRESS, false); })
        .Target(OwnerHandle());
}

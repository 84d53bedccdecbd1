/*
 * Stands between the game and Xr::ADManager: requests pass the saved no-ad flag, the test switches
 * or the level policy where these apply, then go to the channel by place name. A video runs
 * through a readiness test, the open call and one finishing callback that reports the result, runs
 * the registered handlers and answers the caller. The two boxes first work out a rectangle with y
 * counted down from the top. The cross-promotion box also keeps a wish flag and a count of pending
 * restores, so a hide that will be restored must be paired with a restore.
 */
#include "services/ads/ad.h"

#include "services/ads/ad_hutui.h"
#include "services/ads/ad_names.h"
#include "services/analytics/game_tj.h"

#include "core/conductors/boot/game_test.h"
#include "core/saves/game_data.h"

#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/xr.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace ZQ {

namespace {

// Puts the statics of AD back to their header defaults; a static added there needs its line here
// too.
HEARTH_STATIC_RESET([] {
    AD::eventVideoComplete.clear();
    AD::haveOpenedBanner = false;
    AD::isShowing = false;
    AD::deepWillRestore = 0;
    AD::isLoadMsgOpened = false;
    AD::screenRate169 = 16.f / 9.f;
});

/// The channel's logs spell flags the way its tools read them.
const char* Flag(bool value) { return value ? "True" : "False"; }

void OpenPlaqueNow(std::string_view adName) {
    Xr::ADManager::Instance().OpenAd(adName, [](bool) {});
}

}  // namespace

// A save without the entry reads as 0, so ads stay on until 1 is stored.
bool AD::haveNoAD() { return GameData::GetInt("haveNoAD", 0) == 1; }
void AD::haveNoAD(bool value) { GameData::SetInt("haveNoAD", value ? 1 : 0); }

// ---- rewarded videos

bool AD::IsVideoReady(std::string_view adName, bool isForUI) {
    bool ready = GameTest::isSkipVideoAd || Xr::ADManager::Instance().IsAdReady(adName);
    // Comes after the first answer so that it wins in both directions: it can make a video unready
    // even while videos are skipped.
    if (GameTest::isEnabled && GameTest::useDebugAdReady) ready = GameTest::debugAdReady;
    hearth::log::Info("=========> AD {} isReady = {}", adName, Flag(ready));
    if (isForUI && ready) GameTJ::VideoAD_Show(adName);
    return ready;
}

void AD::OpenVideo(std::string_view adName, std::function<void(bool)> onPlayed) {
    GameTJ::VideoAD_Play(adName);
    // The name is copied into the callback because the view's text may be gone by the time the
    // channel answers.
    auto finish = [name = std::string(adName), onPlayed = std::move(onPlayed)](bool played) {
        hearth::log::Info("=========> AD {} isPlayed = {}", name, Flag(played));
        if (played) {
            GameTJ::VideoAD_Success(name);
            // A copy: a handler may register or drop handlers.
            std::vector<VideoCompleteHandler> handlers = eventVideoComplete;
            // A handler dropped during this round still runs in it, and one added waits for the
            // next played video.
            for (VideoCompleteHandler handler : handlers) {
                // A handler that throws a std::exception is logged and passed over, so the others
                // and onPlayed still run.
                try {
                    handler();
                } catch (const std::exception& error) {
                    hearth::log::Error("EXCPTION : {}", error.what());
                }
            }
        } else {
            GameTJ::VideoAD_Fail(name);
        }
        if (onPlayed) onPlayed(played);
    };
    // With videos skipped, onPlayed runs before OpenVideo returns, so callers must have their
    // state ready before the call.
    if (GameTest::isSkipVideoAd)
        finish(true);
    else
        Xr::ADManager::Instance().OpenAd(adName, std::move(finish));
}

void AD::ReadyThenOpenVideo(std::string_view adName, std::function<void(bool)> onPlayed,
                            std::function<void()> onNotReady) {
    if (IsVideoReady(adName, true))
        OpenVideo(adName, std::move(onPlayed));
    else if (onNotReady)
        onNotReady();
}

void AD::RegEventVideoComplete(VideoCompleteHandler handler, bool multi) {
    if (!handler) return;
    // Takes out one earlier entry only: a handler added twice with multi and then once without is
    // still listed twice.
    if (!multi) UnRegEventVideoComplete(handler);
    eventVideoComplete.push_back(handler);
}

void AD::UnRegEventVideoComplete(VideoCompleteHandler handler) {
    // Removes the first match; a handler that was never registered changes nothing.
    auto found = std::find(eventVideoComplete.begin(), eventVideoComplete.end(), handler);
    if (found != eventVideoComplete.end()) eventVideoComplete.erase(found);
}

// ---- interstitials

void AD::OpenPlaque(std::string_view adName) {
    if (adName.empty() || haveNoAD()) return;
    hearth::log::Info("=========> OpenPlaque {}", adName);
    if (GameTest::isSkipPlaqueAd) return;
    OpenPlaqueNow(adName);
}

void AD::OpenPlaqueByLevel(std::string_view adName, int level) {
    hearth::log::Info("=========> OpenPlaqueByLevel {}, level {}", adName, level);
    // The tests run left to right, so the channel's policy is asked only for a level from 0 and a
    // named place. The default level of -1 opens nothing.
    if (level < 0 || adName.empty() || haveNoAD() || !Xr::ADManager::Instance().IsAdBeOpenInLevel(adName, level))
        return;
    hearth::log::Info("=========> OpenPlaque {}, level {}", adName, level);
    OpenPlaqueNow(adName);
}

void AD::ClosePlaque(std::string_view adName) {
    if (adName.empty()) return;
    hearth::log::Info("=========> ClosePlaque {}", adName);
    Xr::ADManager::Instance().CloseAd(adName);
}

void AD::CloseAD(std::string_view adName) {
    if (!adName.empty()) Xr::ADManager::Instance().CloseAd(adName);
}

// ---- banner

void AD::OpenBanner() {
    // The flag makes repeated calls harmless; CloseBanner must clear it before a banner can be
    // opened again.
    if (haveNoAD() || haveOpenedBanner) return;
    Xr::ADManager::Instance().OpenAd(AdNames::Banner);
    haveOpenedBanner = true;
}

void AD::CloseBanner() {
    haveOpenedBanner = false;
    Xr::ADManager::Instance().CloseAd(AdNames::Banner);
}

// ---- load-message box

AdBox AD::LoadMsgBox(int screenWidth, int screenHeight, float rate, bool lowerOffset) {
    // On 1080 x 1920 with rate 1 the size is 1080 - 40 = 1040, x is 20 and y is 1920 - 1040 - 20 =
    // 860; the lower offset adds 130, giving 990.
    int w = screenWidth;
    const int h = screenHeight;
    const float r = static_cast<float>(h) / static_cast<float>(w);
    const float reference = screenRate169;
    // Height limits a wide screen: 1600 x 1600 counts as 900 wide, so rate 1 gives a size of 860.
    if (reference > r) w = static_cast<int>(std::nearbyint(static_cast<float>(h) / reference));
    // A taller screen adds its extra ratio to a rate below 1: at 1000 x 2000, 0.5 becomes about
    // 0.722 and the size 682. The clamp below keeps the sum from passing the full width.
    if (rate < 1.f && r > reference) rate += r - reference;
    const int size = static_cast<int>(std::floor(std::clamp(rate, 0.f, 1.f) * static_cast<float>(w) - 40.f));
    int y = h - size - 20;
    if (lowerOffset) y += static_cast<int>(std::floor(static_cast<float>(size) * 0.125f));
    // Centres on the real screen width, since w may have been narrowed above.
    const int x = (screenWidth - size) / 2;
    return {static_cast<float>(size), static_cast<float>(size),        static_cast<float>(x),
            static_cast<float>(y),    static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
}

void AD::OpenLoadMsg(float rate) {
    hearth::log::Info("=========> AD OpenLoadMsg");
    // Used as the window size when there is no current UI system.
    hearth::Vec2 window{540.f, 960.f};
    if (hearth::ui::UiSystem* ui = hearth::ui::UiSystem::Current()) window = ui->WindowSize();
    // Only Android hosts know of the lower offset.
    bool lowerOffset = hearth::app::Platform() == "Android" && Xr::AndroidBridge::CallFun("IsAD2");
    AdBox box = LoadMsgBox(static_cast<int>(window.x), static_cast<int>(window.y), rate, lowerOffset);
    Xr::ADManager::Instance().OpenAdYs(AdNames::LoadMsg, box.width, box.height, box.x, box.y, box.winSizeW,
                                       box.winSizeH);
    isLoadMsgOpened = true;
}

void AD::CloseLoadMsg() {
    hearth::log::Info("=========> AD CloseLoadMsg");
    Xr::ADManager::Instance().CloseAd(AdNames::LoadMsg);
    isLoadMsgOpened = false;
}

// ---- cross-promotion box

void AD::ShowHutui() {
    hearth::log::Info("=========> ShowHutui        deepWillRestore:{}", deepWillRestore);
    // Set before the count is tested, so a box asked for under a dialog is remembered and
    // RestoreHutui can open it.
    isShowing = true;
    if (deepWillRestore > 0) return;  // the last restore opens it
    hearth::World* world = hearth::World::TryCurrent();
    AdHutui* marker = world ? world->FindFirst<AdHutui>() : nullptr;
    hearth::ui::RectTransform* rect = marker ? marker->Get<hearth::ui::RectTransform>() : nullptr;
    if (!rect) {
        // Without a marker that has a rectangle there is nowhere to lay the box, so the wish is
        // dropped and a later restore does not try again.
        HideHutui(false);
        return;
    }
    OpenHutui(*rect, marker->screen.Get());
}

void AD::HideHutui(bool willRestore) {
    hearth::log::Info("=========> HideHutui        willRestore:{} deepWillRestore:{}", Flag(willRestore),
                      deepWillRestore);
    if (willRestore) {
        // Counts nested dialogs: two hides make 2, the first restore leaves 1 and opens nothing,
        // the second reaches 0 and reopens the box.
        deepWillRestore += 1;
    } else {
        deepWillRestore = 0;
        isShowing = false;
    }
    CloseHutui();
}

void AD::RestoreHutui() {
    hearth::log::Info("=========> RestoreHutui     deepWillRestore:{}", deepWillRestore);
    // Stops at 0, so a surplus restore cannot make the count negative and upset later hides.
    if (deepWillRestore > 0) deepWillRestore -= 1;
    if (isShowing && deepWillRestore == 0) ShowHutui();
}

AdBox AD::HutuiBox(hearth::Rect rect, hearth::Rect root) {
    // Flips y from up to down. With a root from (-270, -480) sized 540 x 960 and a rect from
    // (-100, -50) sized 200 x 100, x is -100 + 270 = 170 and y is 480 - 50 = 430.
    return {rect.width, rect.height, rect.x - root.x, root.Max().y - rect.Max().y, root.width, root.height};
}

void AD::OpenHutui(const hearth::ui::RectTransform& rect, const hearth::ui::RectTransform* rootRect) {
    const hearth::ui::RectTransform* root = rootRect;
    if (!root) {
        root = &rect;
        while (hearth::ui::RectTransform* parent = root->ParentRect().Get()) root = parent;
    }
    // The rectangle's bounds in the root's space.
    hearth::Vec2 low{0.f}, high{0.f};
    bool first = true;
    for (const hearth::Vec3& corner : rect.WorldCorners()) {
        hearth::Vec3 local = root->Owner().InverseTransformPoint(corner);
        hearth::Vec2 point{local.x, local.y};
        // The first corner starts both bounds; starting from the zero vector would stretch them to
        // the root's origin.
        low = first ? point : glm::min(low, point);
        high = first ? point : glm::max(high, point);
        first = false;
    }
    hearth::Rect bounds{low.x, low.y, high.x - low.x, high.y - low.y};
    AdBox box = HutuiBox(bounds, root->LocalRect());
    // The size is the rectangle's own; the bounds in the root's space only place the corner.
    box.width = rect.Size().x;
    box.height = rect.Size().y;
    OpenHutui(box.x, box.y, box.width, box.height, box.winSizeW, box.winSizeH);
}

void AD::OpenHutui(float x, float y, float width, float height, float winSizeW, float winSizeH) {
    hearth::log::Info("=========> AD OpenHutui");
    Xr::ADManager::Instance().OpenAdYs(AdNames::Hutui, width, height, x, y, winSizeW, winSizeH);
}

void AD::CloseHutui() {
    hearth::log::Info("=========> AD CloseHutui");
    Xr::ADManager::Instance().CloseAd(AdNames::Hutui);
}

}  // namespace ZQ

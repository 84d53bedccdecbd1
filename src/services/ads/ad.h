#pragma once
// The one door to the store channel's advertising: rewarded videos by place name (a readiness test, showing with a
// played / not-played answer, and the combined call most callers use), interstitials, the banner, the native box
// laid under dialogs and the cross-promotion box laid over a marked screen area. Every video asked for or played is
// reported to the channel's analytics.
//
//     ZQ::AD::ReadyThenOpenVideo(ZQ::AdNames::Video_GetTips, [](bool played) { ... }, [] { /* none ready */ });
//
// The "haveNoAD" saved integer (1) stops interstitials and the banner, never rewarded videos or the boxes.

#include "platform/math/shapes.h"

#include <functional>
#include <string_view>
#include <vector>

namespace hearth::ui {
class RectTransform;
}

namespace ZQ {

/// A box ad's rectangle: its size, its top-left corner from the window's left and top edges, and the window's size,
/// all in one unit.
struct AdBox {
    float width = 0.f, height = 0.f, x = 0.f, y = 0.f, winSizeW = 0.f, winSizeH = 0.f;
    bool operator==(const AdBox&) const = default;
};

struct AD {
    AD() = delete;

    using VideoCompleteHandler = void (*)();

    // ---- rewarded videos
    /// Ready at once while test mode skips videos, else the channel's answer; a debug override in test mode wins.
    /// A ready answer for the UI counts as a video shown to the player.
    static bool IsVideoReady(std::string_view adName, bool isForUI = true);
    /// Shows the video; onPlayed (required) learns whether it was watched to its reward, after the after-video
    /// handlers when it was.
    static void OpenVideo(std::string_view adName, std::function<void(bool played)> onPlayed);
    /// Tests for the UI and shows when ready. When none is ready only onNotReady runs, and without it nothing at
    /// all is called back: a caller that waits for the answer must give it.
    static void ReadyThenOpenVideo(std::string_view adName, std::function<void(bool played)> onPlayed,
                                   std::function<void()> onNotReady = {});
    /// Adds a handler run after every played video; without multi, one earlier registration of it goes first.
    static void RegEventVideoComplete(VideoCompleteHandler handler, bool multi);
    static void UnRegEventVideoComplete(VideoCompleteHandler handler);

    // ---- interstitials: the caller goes on at once, nothing waits for them
    static void OpenPlaque(std::string_view adName);
    /// Only at a level (from 0) that the channel's ad policy allows for the place.
    static void OpenPlaqueByLevel(std::string_view adName, int level = -1);
    static void ClosePlaque(std::string_view adName);
    static void CloseAD(std::string_view adName);

    // ---- the banner: opened once until closed
    static void OpenBanner();
    static void CloseBanner();
    static bool isBannerShowing() { return haveOpenedBanner; }

    // ---- the native box under dialogs, a square of window pixels
    static void OpenLoadMsg(float rate = 1.f);
    static void CloseLoadMsg();
    /// Where the box goes on a screen of that many pixels: a square of `rate` of the width (of a 16:9 slice of a
    /// wider screen; grown on a taller one), centred, 20 pixels above the bottom; a host that asks for it
    /// (`lowerOffset`) moves it down by an eighth of its size.
    static AdBox LoadMsgBox(int screenWidth, int screenHeight, float rate, bool lowerOffset);

    // ---- the cross-promotion box over the screen's marked area, hidden under dialogs
    /// Wants the box; opens it now unless dialogs still hide it.
    static void ShowHutui();
    /// Closes the box; with willRestore a dialog covers it and will restore it, without it the wish is dropped
    /// along with every pending restore.
    static void HideHutui(bool willRestore);
    /// Undoes one hide; the last one reopens the box if it is still wanted.
    static void RestoreHutui();
    /// Opens the box over a rectangle, placed in its root's space (the outermost UI rectangle above it when none).
    static void OpenHutui(const hearth::ui::RectTransform& rect, const hearth::ui::RectTransform* rootRect);
    static void OpenHutui(float x, float y, float width, float height, float winSizeW, float winSizeH);
    static void CloseHutui();
    /// The box over `rect` given both bounds in the root's space (y up): its top-left corner from the root's
    /// top-left, and the root as the window.
    static AdBox HutuiBox(hearth::Rect rect, hearth::Rect root);

    /// The saved "haveNoAD" integer is 1.
    static bool haveNoAD();
    static void haveNoAD(bool value);

    static inline std::vector<VideoCompleteHandler> eventVideoComplete;
    static inline bool haveOpenedBanner = false;
    static inline bool isShowing = false;   ///< The cross-promotion box is wanted.
    static inline int deepWillRestore = 0;  ///< Hides still waiting for their restore.
    static inline bool isLoadMsgOpened = false;
    static inline float screenRate169 = 16.f / 9.f;  ///< Height over width of the box's reference screen.
};

}  // namespace ZQ

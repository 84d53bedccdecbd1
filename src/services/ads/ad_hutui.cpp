/*
 * Carries the scene side of cross-promotion: AD::ShowHutui looks up the marker for its rectangle
 * and root, while the icon and video items combine a caller's wish with their own config flag and
 * pass both to the shared ShowPushItem.
 */
#include "services/ads/ad_hutui.h"

#include "core/conductors/boot/game_ctrl.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/sdk/xr.h"

namespace ZQ {

HEARTH_COMPONENT_NAMED(AdHutui, "ZQ.AdHutui");
HEARTH_COMPONENT_NAMED(AdHutuiIcon, "ZQ.AdHutuiIcon");
HEARTH_COMPONENT_NAMED(AdHutuiVideo, "ZQ.AdHutuiVideo");

void AdHutui::Describe(hearth::Fields& f) {
    f("screen", screen);
    f("hutuiVideo", hutuiVideo);
    f("hutuiIcon", hutuiIcon);
}

// Calls the derived class's override, which reads the game config, so GameCtrl must be usable by
// then.
void AdHutuiItem::Awake() { SetVisible(false); }

// Switches the whole object, whereas SetVisible touches only the push item.
void AdHutuiItem::SetEnable(bool isEnable) { Owner().SetActive(isEnable); }

void AdHutuiItem::ShowPushItem(bool isShow, bool allowed) {
    // The item set in the scene, else the first one found on the object or below.
    if (!pushItem) pushItem = Owner().GetInChildren<Xr::PushItem>(true);
    if (Xr::PushItem* item = pushItem.Get()) item->SetVisible(allowed && isShow);
}

void AdHutuiIcon::SetVisible(bool isShow) {
    // Read on every call, so a changed flag shows at the next SetVisible.
    bool iconPush = GameCtrl::inst().gameConfigs().iconPush;
    hearth::log::Info("MyHutuiIcon SetVisible {}, iconPush={}", isShow ? "True" : "False", iconPush ? "True" : "False");
    ShowPushItem(isShow, iconPush);
}

void AdHutuiVideo::SetVisible(bool isShow) {
    bool videoPush = GameCtrl::inst().gameConfigs().videoPush;
    hearth::log::Info("MyHutuiVideo SetVisible {}, videoPush={}", isShow ? "True" : "False",
                      videoPush ? "True" : "False");
    ShowPushItem(isShow, videoPush);
}

}  // namespace ZQ

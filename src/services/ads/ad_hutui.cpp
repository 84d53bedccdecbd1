#include "services/ads/ad_hutui.h"

#include "core/conductors/boot/game_ctrl.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/sdk/xr.h"

namespace ZQ {

HEARTH_COMPONENT_NAMED(AdHutui, "ZQ.AdHutui");
HEARTH_COMPONENT_NAMED(AdHutuiIcon, "ZQ.AdHutuiIcon");
HEARTH_COMPONENT_NAMED(AdHutuiVideo, "ZQ.AdHutuiVideo");

namespace {
/// The item set in the scene, else the first one found on the object or below.
Xr::PushItem* FindPushItem(hearth::Component& owner, hearth::Handle<Xr::PushItem>& item) {
    if (!item) item = owner.Owner().GetInChildren<Xr::PushItem>(true);
    return item.Get();
}
}  // namespace

void AdHutui::Describe(hearth::Fields& f) {
    f("screen", screen);
    f("hutuiVideo", hutuiVideo);
    f("hutuiIcon", hutuiIcon);
}

void AdHutuiIcon::Awake() {
    FindPushItem(*this, pushItem);
    SetVisible(false);
}

void AdHutuiIcon::SetVisible(bool isShow) {
    bool iconPush = GameCtrl::inst().gameConfigs().iconPush;
    hearth::log::Info("MyHutuiIcon SetVisible {}, iconPush={}", isShow ? "True" : "False", iconPush ? "True" : "False");
    if (Xr::PushItem* item = FindPushItem(*this, pushItem)) item->SetVisible(iconPush && isShow);
}

void AdHutuiIcon::SetEnable(bool isEnable) { Owner().SetActive(isEnable); }

void AdHutuiVideo::Awake() {
    FindPushItem(*this, pushItem);
    SetVisible(false);
}

void AdHutuiVideo::SetVisible(bool isShow) {
    bool videoPush = GameCtrl::inst().gameConfigs().videoPush;
    hearth::log::Info("MyHutuiVideo SetVisible {}, videoPush={}", isShow ? "True" : "False",
                      videoPush ? "True" : "False");
    if (Xr::PushItem* item = FindPushItem(*this, pushItem)) item->SetVisible(videoPush && isShow);
}

void AdHutuiVideo::SetEnable(bool isEnable) { Owner().SetActive(isEnable); }

}  // namespace ZQ

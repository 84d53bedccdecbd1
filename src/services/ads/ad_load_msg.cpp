/*
 * Prepares a rectangle's image at Awake, then opens and closes the channel's native ad over it,
 * with isOpened deciding whether a close is sent.
 */
#include "services/ads/ad_load_msg.h"

#include "services/ads/ad_names.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/xr.h"

#include <string>
#include <typeinfo>

namespace ZQ {

HEARTH_COMPONENT_NAMED(AdLoadMsg, "ZQ.AdLoadMsg");

void AdLoadMsg::Describe(hearth::Fields& f) {
    f("adRect", adRect);
    f("isOpened", isOpened);
}

void AdLoadMsg::Awake() {
    if (!adRect) return;
    hearth::ui::Image* image = adRect->Get<hearth::ui::Image>();
    // Adds an image when the rectangle has none, so img is set whenever adRect is.
    if (!image) image = &adRect->Owner().Add<hearth::ui::Image>();
    img = image;
    img->SetEnabled(false);
}

void AdLoadMsg::OnDisable() { CloseAd(); }

void AdLoadMsg::ShowAd(const hearth::Component* objFrom) {
    isOpened = true;
    std::string from = objFrom ? hearth::detail::Demangle(typeid(*objFrom).name()) : std::string();
    // Turns a C++ scope into dots for the log: ZQ::AdLoadMsg becomes ZQ.AdLoadMsg.
    for (std::size_t at = from.find("::"); at != std::string::npos; at = from.find("::", at)) from.replace(at, 2, ".");
    hearth::log::Info("调用原生广告 - {}", from);
    if (adRect) Xr::ADManager::Instance().OpenNativeAd(*adRect, AdNames::LoadMsg);
    if (img) img->SetEnabled(false);
}

void AdLoadMsg::CloseAd() {
    // Keeps OnDisable from closing again after an explicit close; AD::OpenLoadMsg uses the same ad
    // name, so a stray close could hit its box.
    if (!isOpened) return;
    hearth::log::Info("关闭原生广告");
    Xr::ADManager::Instance().CloseAd(AdNames::LoadMsg);
    if (img) img->SetEnabled(false);
    isOpened = false;
}

}  // namespace ZQ

/*
 * Passes the calls of several small managers to one owned channel backend, which they all share
 * through the file-level pointer. The managers keep no state of their own; their singletons exist
 * only to be called through. Without a backend, queries answer false or empty, commands do
 * nothing, and calls with a handler still answer it, with failure. Two parts differ: leaving the
 * application has a fallback of its own, and PushItem works on scene objects without asking the
 * backend.
 */
#include "platform/sdk/xr.h"

#include "platform/app/application.h"
#include "platform/base/statics.h"
#include "platform/scene/object.h"

#include <utility>

namespace Xr {

namespace {
std::unique_ptr<ChannelBackend> installed;
HEARTH_STATIC_RESET([] { installed.reset(); });
}  // namespace

// Ownership passes both ways: the backend is taken over and the former one, or null, is handed to
// the caller.
std::unique_ptr<ChannelBackend> Install(std::unique_ptr<ChannelBackend> backend) {
    return std::exchange(installed, std::move(backend));
}
ChannelBackend* Backend() { return installed.get(); }

std::string CoreManager::GetChannel() { return installed ? installed->GetChannel() : std::string(); }
std::string CoreManager::GetPrjid() { return installed ? installed->GetPrjid() : std::string(); }
void CoreManager::OpenPrivacyPolicy() {
    if (installed) installed->OpenPrivacyPolicy();
}
void CoreManager::OpenUserAgreementByWeb() {
    if (installed) installed->OpenUserAgreementByWeb();
}

// Created on first use; it has no data, so replacing the backend needs no change here.
ADManager& ADManager::Instance() {
    static ADManager manager;
    return manager;
}
bool ADManager::IsAdReady(std::string_view place) { return installed && installed->IsAdReady(place); }
// Without a backend the handler runs inside this call, before it returns, so the caller must have
// its own state ready first. An empty handler is skipped, since calling an empty std::function
// throws.
void ADManager::OpenAd(std::string_view place, PlayedHandler handler) {
    if (installed)
        installed->OpenAd(place, std::move(handler));
    else if (handler)
        handler(false);  // no channel, no video: not played
}
bool ADManager::IsAdBeOpenInLevel(std::string_view place, int level) {
    return installed && installed->IsAdBeOpenInLevel(place, level);
}
void ADManager::CloseAd(std::string_view place) {
    if (installed) installed->CloseAd(place);
}
void ADManager::OpenAdYs(std::string_view place, float width, float height, float x, float y, float winSizeW,
                         float winSizeH) {
    if (installed) installed->OpenAdYs(place, width, height, x, y, winSizeW, winSizeH);
}
void ADManager::OpenNativeAd(const hearth::ui::RectTransform& rect, std::string_view place) {
    if (installed) installed->OpenNativeAd(rect, place);
}

bool PayManager::IsSupportExit() { return installed && installed->IsSupportExit(); }
void PayManager::OpenExitGame() {
    if (installed) installed->OpenExitGame();
}
bool PayManager::IsMoreGameBtn() { return installed && installed->IsMoreGameBtn(); }
void PayManager::OpenMoreGame() {
    if (installed) installed->OpenMoreGame();
}

// Follows the same rule as OpenAd: one branch takes the handler, so it is never both moved to the
// backend and called here.
void SocialManager::Login(int kind, std::function<void(bool)> handler) {
    if (installed)
        installed->Login(kind, std::move(handler));
    else if (handler)
        handler(false);
}
// On failure without a backend the text is an empty string, so the handler should look at the flag
// first.
void SocialManager::GetUserInfo(int kind, std::function<void(bool, const std::string&)> handler) {
    if (installed)
        installed->GetUserInfo(kind, std::move(handler));
    else if (handler)
        handler(false, std::string());
}

TjManager& TjManager::Instance() {
    static TjManager manager;
    return manager;
}
void TjManager::TJCustomEvent(std::string_view eventId) {
    if (installed) installed->TJCustomEvent(eventId);
}
void TjManager::TJCustomEvent(std::string_view eventId, std::string_view label) {
    if (installed) installed->TJCustomEvent(eventId, label);
}
void TjManager::TJCustomEvent(std::string_view eventId, const std::map<std::string, std::string>& values) {
    if (installed) installed->TJCustomEvent(eventId, values);
}

// The only command here with a substitute: without a backend the application quits by itself. With
// one, ending the program is left wholly to the backend and Quit is not called.
void ToolManager::ApplicationExit() {
    if (installed)
        installed->ApplicationExit();
    else
        hearth::app::Quit();
}

// False covers a missing backend as well as a backend that answers false.
bool AndroidBridge::CallFun(std::string_view name, const std::vector<std::string>& arguments) {
    return installed && installed->CallFun(name, arguments);
}

HEARTH_COMPONENT_NAMED(PushItem, "Xr.PushItem");

// Switches the direct children and not the owner, so the object carrying this component keeps its
// own active state. The wish is remembered even when there are no children yet; a child added
// later is not touched until the next call.
void PushItem::SetVisible(bool visible) {
    visible_ = visible;
    // A child handle can be empty, so each is tested before use.
    for (const hearth::Handle<hearth::Object>& child : Owner().Children())
        if (child) child->SetActive(visible);
}

}  // namespace Xr

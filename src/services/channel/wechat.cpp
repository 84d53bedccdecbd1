/*
 * Holds the signed-in user in memory, backed by a record in protected storage that is read at the
 * first query. A login asks the channel to sign in, then asks for the user's record, and success
 * or failure both end in onLoginDone, which runs the waiting handler. An empty userInfo means
 * signed out.
 */
#include "services/channel/wechat.h"

#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/base/text.h"
#include "platform/content/json_records.h"
#include "platform/sdk/xr.h"
#include "platform/storage/protected_store.h"

namespace ZQ {

namespace {

constexpr int kLoginKind = 1;

std::optional<WechatUserInfo> userInfo;
bool loaded = false;
/// The channel is asked once per login: a second Login while it answers only replaces the handler.
bool loginAsked = false;

HEARTH_STATIC_RESET([] {
    userInfo.reset();
    loaded = false;
    loginAsked = false;
    Wechat::onWxLogined = nullptr;
});

/// A user signed in on an earlier run is signed in now.
void EnsureLoaded() {
    if (loaded) return;
    // Set before the read, so an unreadable record is tried and warned about once, not at each
    // query.
    loaded = true;
    std::string stored = Wechat::strUserInfo();
    if (hearth::IsBlank(stored)) return;
    userInfo = Wechat::ParseUserInfo(stored);
    if (!userInfo) hearth::log::Warning("The stored sign-in record cannot be read; the player is signed out.");
}

void onLoginDone() {
    // The flag is cleared and the handler taken out before it runs, so a handler that calls Login
    // again can start a new request, and the handler it sets is not wiped afterwards.
    loginAsked = false;
    std::function<void()> handler = std::move(Wechat::onWxLogined);
    Wechat::onWxLogined = nullptr;
    if (handler) handler();
}

void onWechatUserInfoGot(bool success, const std::string& text) {
    if (success && !hearth::IsBlank(text)) {
        if (std::optional<WechatUserInfo> read = Wechat::ParseUserInfo(text)) {
            hearth::app::Secrets().Store(Wechat::kStoreKey, text);
            userInfo = std::move(read);
        } else {
            hearth::log::Warning("The channel's sign-in record cannot be read; the player stays signed out.");
        }
    }
    onLoginDone();
}

void onWechatLogin(bool success) {
    if (!success) {
        // A refused sign-in joins the common end, so the flag is cleared and the handler still
        // runs.
        onWechatUserInfoGot(false, {});
        return;
    }
    Xr::SocialManager::GetUserInfo(kLoginKind, onWechatUserInfoGot);
}

}  // namespace

std::optional<WechatUserInfo> Wechat::ParseUserInfo(std::string_view text) {
    WechatUserInfo read;
    std::string error;
    // The error is not passed on: it could quote the token.
    if (!hearth::FromJson(text, read, &error, {.strictFields = false}) || hearth::IsBlank(read.openid))
        return std::nullopt;
    return read;
}

void Wechat::Login(std::function<void()> onLogined) {
    EnsureLoaded();
    // Stored before the tests below: onLoginDone takes the handler from this field, and a login
    // already under way will find the new one there.
    onWxLogined = std::move(onLogined);
    if (isLogined()) {
        onLoginDone();
        return;
    }
    if (loginAsked) return;
    // Set before the channel is called: if the answer came during the call, setting it afterwards
    // would leave it on and block later logins.
    loginAsked = true;
    Xr::SocialManager::Login(kLoginKind, onWechatLogin);
}

bool Wechat::isLogined() {
    EnsureLoaded();
    return userInfo.has_value();
}

const std::optional<WechatUserInfo>& Wechat::UserInfo() {
    EnsureLoaded();
    return userInfo;
}

std::string Wechat::strUserInfo() { return hearth::app::Secrets().Lookup(kStoreKey).value_or(std::string()); }

void Wechat::strUserInfo(std::string_view text) {
    // Loading first matters for a blank text: the old record is already in memory when the stored
    // one is cleared, so the player stays signed in for this run.
    EnsureLoaded();
    if (hearth::IsBlank(text)) {
        hearth::app::Secrets().Clear(kStoreKey);
        return;
    }
    std::optional<WechatUserInfo> read = ParseUserInfo(text);
    if (!read) {
        hearth::log::Warning("A sign-in record that cannot be read was given; the player is signed out.");
        hearth::app::Secrets().Clear(kStoreKey);
        userInfo.reset();
        return;
    }
    hearth::app::Secrets().Store(kStoreKey, text);
    userInfo = std::move(read);
}

}  // namespace ZQ

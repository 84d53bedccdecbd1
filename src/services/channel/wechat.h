#pragma once
// Social login through the channel. The user record the channel returns is kept between runs in the system's
// protected storage (never in the settings store, a file or the log), so a player signed in on an earlier run
// is still signed in. A record that cannot be read counts as signed out and is not kept.

#include "platform/scene/fields.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ZQ {

struct WechatUserInfo {
    std::string openid;
    std::string accesstoken;  ///< A secret: never logged.

    void Describe(hearth::Fields& f) {
        f("openid", openid);
        f("accesstoken", accesstoken);
    }
};

struct Wechat {
    Wechat() = delete;

    /// The protected-storage name of the record.
    static constexpr const char* kStoreKey = "wechat_userinfo";

    /// Runs onLogined once the login is over, at once when already signed in; it reads the outcome from isLogined.
    /// A second call while one is under way replaces the handler.
    static void Login(std::function<void()> onLogined);
    static bool isLogined();
    static const std::optional<WechatUserInfo>& UserInfo();

    /// The stored record's text, empty when there is none.
    static std::string strUserInfo();
    /// Keeps a record and signs in with it; an unreadable one signs out and is dropped; a blank one clears the
    /// stored record alone.
    static void strUserInfo(std::string_view text);

    /// The record in a text: a JSON object with a non-empty `openid` (and, mostly, `accesstoken`).
    static std::optional<WechatUserInfo> ParseUserInfo(std::string_view text);

    static inline std::function<void()> onWxLogined;
};

}  // namespace ZQ

// The channel's small services: the social login and its kept record, the name filter, and the more-games button.

#include "services/channel/btn_more_game.h"
#include "services/channel/forbidden_words.h"
#include "services/channel/wechat.h"

#include "support/log_recorder.h"
#include "support/quiet_channel.h"

#include "platform/app/application.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/xr.h"
#include "platform/storage/protected_store.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

/// A channel whose login a test answers by hand.
struct SocialChannel : hearth::testing::QuietChannel {
    std::vector<std::string> calls;
    // The handlers are kept and not called, so a login stays pending until the test answers it.
    // Both are empty until the matching request has come in.
    std::function<void(bool)> login;
    std::function<void(bool, const std::string&)> userInfo;
    bool moreGames = false;
    void Login(int kind, std::function<void(bool)> handler) override {
        calls.push_back("Login " + std::to_string(kind));
        login = std::move(handler);
    }
    void GetUserInfo(int kind, std::function<void(bool, const std::string&)> handler) override {
        calls.push_back("GetUserInfo " + std::to_string(kind));
        userInfo = std::move(handler);
    }
    bool IsMoreGameBtn() const override { return moreGames; }
    void OpenMoreGame() override { calls.push_back("OpenMoreGame"); }
};

// The token's text doubles as the needle for the log checks: it must turn up in no line, whatever
// the login's outcome.
constexpr const char* kRecord = R"({"openid":"o-42","accesstoken":"tok-SECRET","nickname":"Mo"})";

class WechatTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test, hence before any SetUp touches the store. The last
    // argument of 1 replaces an address the environment already has.
    static void SetUpTestSuite() {
        // Secrets stay in memory: the tests never reach a real keyring.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kelbrindo-test-bus", 1);
    }
    void SetUp() override {
        hearth::app::Secrets().Clear(ZQ::Wechat::kStoreKey);
        auto made = std::make_unique<SocialChannel>();
        // Taken before the move, which leaves `made` empty; Xr owns the channel from then on and
        // this pointer merely watches it.
        channel = made.get();
        Xr::Install(std::move(made));
    }
    void TearDown() override { Xr::Install(nullptr); }
    /// Reads the kept record anew, as the next run would.
    static void NextRun() { hearth::statics::ResetAll(); }

    SocialChannel* channel = nullptr;
    hearth::test::LogRecorder log;
    int done = 0;
};

TEST_F(WechatTest, ALoginKeepsTheRecordForTheNextRunWhichCountsAsLoggedIn) {
    EXPECT_FALSE(ZQ::Wechat::isLogined());
    ZQ::Wechat::Login([&] { ++done; });
    ZQ::Wechat::Login([&] { done += 10; });  // replaces the first handler
    channel->login(true);
    EXPECT_EQ(channel->calls, (std::vector<std::string>{"Login 1", "GetUserInfo 1"}));  // the channel asked once
    // A granted login alone finishes nothing: the handler waits for the user info, because the
    // record comes from there.
    EXPECT_EQ(done, 0);
    channel->userInfo(true, kRecord);
    // Ten, not one or eleven: the replaced handler is never run.
    EXPECT_EQ(done, 10);
    ASSERT_TRUE(ZQ::Wechat::isLogined());
    EXPECT_EQ(ZQ::Wechat::UserInfo()->openid, "o-42");
    EXPECT_EQ(ZQ::Wechat::UserInfo()->accesstoken, "tok-SECRET");
    EXPECT_EQ(ZQ::Wechat::strUserInfo(), kRecord);

    NextRun();
    // The pointer has to be fetched again, as it still refers to the channel of the run before.
    Xr::Install(std::make_unique<SocialChannel>());
    channel = static_cast<SocialChannel*>(Xr::Backend());
    EXPECT_TRUE(ZQ::Wechat::isLogined());
    // Already logged in, so the handler runs inside the call, 10 + 1 = 11, and the channel is not
    // asked at all.
    ZQ::Wechat::Login([&] { ++done; });
    EXPECT_EQ(done, 11) << "at once";
    EXPECT_TRUE(channel->calls.empty());
    for (const auto& [level, line] : log.lines) EXPECT_EQ(line.find("tok-SECRET"), std::string::npos) << line;
}

TEST_F(WechatTest, FailedOrUnreadableAnswersLeaveThePlayerLoggedOutAndStillAnswer) {
    // One row per way a login can go wrong, from the refusal to a record of the wrong type. "No
    // user info" carries a perfectly good record with a failed flag, so the flag alone must be
    // enough to reject it.
    struct Case {
        const char* name;
        bool loginOk, infoOk;
        std::string text;
    } cases[] = {
        {"login refused", false, false, ""},
        {"no user info", true, false, kRecord},
        {"blank user info", true, true, "  "},
        {"not JSON", true, true, "openid=o-42&accesstoken=tok-SECRET"},
        {"not an object", true, true, R"(["o-42"])"},
        {"no openid", true, true, R"({"accesstoken":"tok-SECRET"})"},
        {"wrong type", true, true, R"({"openid":42,"accesstoken":"tok-SECRET"})"},
    };
    for (const Case& c : cases) {
        done = 0;
        ZQ::Wechat::Login([&] { ++done; });
        channel->login(c.loginOk);
        // After a refusal no user info is requested. In the first case the stored handler is still
        // empty, and calling an empty std::function throws.
        if (c.loginOk) channel->userInfo(c.infoOk, c.text);
        // The handler runs exactly once on failure too, so a caller waiting for the login is not
        // left hanging.
        EXPECT_EQ(done, 1) << c.name;
        EXPECT_FALSE(ZQ::Wechat::isLogined()) << c.name;
        EXPECT_EQ(ZQ::Wechat::strUserInfo(), "") << c.name << ": nothing kept";
    }
    for (const auto& [level, line] : log.lines) EXPECT_EQ(line.find("tok-SECRET"), std::string::npos) << line;
}

TEST_F(WechatTest, WritingTheRecordReadsItAndAnUnreadableOneLogsOut) {
    ZQ::Wechat::strUserInfo(kRecord);
    EXPECT_TRUE(ZQ::Wechat::isLogined());
    // Text that cannot be parsed also throws out the good record before it: the getter returns
    // nothing afterwards, not the older text.
    ZQ::Wechat::strUserInfo("{not json");
    EXPECT_FALSE(ZQ::Wechat::isLogined());
    EXPECT_EQ(ZQ::Wechat::strUserInfo(), "");

    // Goes round the setter, which would have refused this text, so the parsing has to fail on the
    // read that follows the reset.
    hearth::app::Secrets().Store(ZQ::Wechat::kStoreKey, "{broken");  // as an older version might have left it
    NextRun();
    EXPECT_FALSE(ZQ::Wechat::isLogined());
    for (const auto& [level, line] : log.lines) EXPECT_EQ(line.find("tok-SECRET"), std::string::npos) << line;
}

TEST(ForbiddenWords, ListLinesSplitOnIdeographicCommasWithoutWhiteSpace) {
    // The bytes E3 80 81 are the ideographic comma and E3 80 80 the ideographic space. Lines end
    // both with and without a carriage return, and one is blank.
    std::string text =
        "-- names of staff\n\nab\xE3\x80\x81"
        "c d\xE3\x80\x81\xE3\x80\x81 \xE3\x80\x81\r\n"
        "  --not a comment\n\xE7\xAE\xA1\xE7\x90\x86\xE3\x80\x80\xE5\x91\x98";  // 管理　员
    // "c d" closes up to "cd", and the empty or blank pieces between the commas vanish. Two dashes
    // make a comment only at the very start of a line: the indented ones stay, as a word without
    // its spaces.
    EXPECT_EQ(ZQ::ForbiddenWords::ParseWords(text),
              (std::vector<std::string>{"ab", "cd", "--notacomment", "\xE7\xAE\xA1\xE7\x90\x86\xE5\x91\x98"}));
}

TEST(ForbiddenWords, ANameHoldingAnEntryIsForbiddenWhateverItsCaseAndSpaces) {
    // Filled by hand, so the expectations below rest on these three entries and not on the
    // packaged list.
    ZQ::ForbiddenWords::words = {"ab", "\xE5\xAE\xA2\xE6\x9C\x8D", "\xD0\xB1"};  // 客服, б
    // Names are lowered and lose their white space before the search: "xAB y" becomes "xaby",
    // which holds "ab", while "ba" has the letters in the wrong order. The no-break space row is
    // written as two literals because "b" is a hex digit and would otherwise be read into the
    // escape before it.
    struct Case {
        const char* name;
        bool forbidden;
    } cases[] = {
        {"xAB y", true},
        {"a b", true},
        {"A\tB", true},
        {"ba", false},
        {"", false},
        {"Chef", false},
        {"\xE5\xAE\xA2 \xE6\x9C\x8D\xE5\xB0\x8F\xE5\x88\x9A", true},  // 客 服小刚
        {"a\xC2\xA0" "b", true},                                    // a no-break space
        {"\xEF\xBC\xA1\xEF\xBC\xA2", false},                       // full-width ＡＢ is another word
        {"\xD0\x91", true},                                          // Б
        {"\xFF\xFE", false},                                         // broken bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZQ::ForbiddenWords::isForbidden(c.name), c.forbidden) << c.name;
        // A forbidden name turns into four stars whatever its length; any other comes back
        // untouched, broken bytes included.
        EXPECT_EQ(ZQ::ForbiddenWords::CheckedName(c.name), c.forbidden ? "****" : c.name) << c.name;
    }
}

TEST(ForbiddenWords, ThePackagedListLoadsOnceAtTheFirstTest) {
    // Has to exist before the first name is tested, since that is when the list is read.
    hearth::Content content(KEL_CONTENT_DIR);
    EXPECT_TRUE(ZQ::ForbiddenWords::words.empty());
    EXPECT_TRUE(ZQ::ForbiddenWords::isForbidden("Admin Kelly"));
    std::size_t count = ZQ::ForbiddenWords::words.size();
    EXPECT_GT(count, 10u);
    // A second load must not append the list again, so the count stays as it was.
    ZQ::ForbiddenWords::Load();
    EXPECT_EQ(ZQ::ForbiddenWords::words.size(), count);
    EXPECT_FALSE(ZQ::ForbiddenWords::isForbidden("Sushi Mei"));
}

TEST(BtnMoreGame, StaysOnlyWhereTheChannelHasAMoreGamesPage) {
    for (bool offered : {false, true}) {
        auto made = std::make_unique<SocialChannel>();
        made->moreGames = offered;
        SocialChannel* channel = made.get();
        Xr::Install(std::move(made));
        hearth::World world;
        // Made inactive so that the rectangle and the button are in place before BtnMoreGame wakes
        // up.
        hearth::Handle<hearth::Object> object = world.CreateInactive("More games");
        object->Add<hearth::ui::RectTransform>();
        hearth::ui::Button& button = object->Add<hearth::ui::Button>();
        object->Add<ZQ::BtnMoreGame>();
        object->SetActive(true);
        // Gives the object a frame in which to go away.
        world.Tick();
        // A handle turns false once its object is destroyed, so this tells whether the button
        // survived.
        EXPECT_EQ(static_cast<bool>(object), offered);
        if (offered) {
            // `button` is a plain reference into the object, usable only in the round where the
            // object is still there.
            button.Click();
            EXPECT_EQ(channel->calls, (std::vector<std::string>{"OpenMoreGame"}));
        }
        Xr::Install(nullptr);
    }
}

}  // namespace

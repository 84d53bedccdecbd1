// What reaches the channel's analytics, and in which order.

#include "services/analytics/game_tj.h"
#include "services/analytics/tj.h"

#include "support/log_recorder.h"
#include "support/quiet_channel.h"

#include "platform/base/log.h"
#include "platform/sdk/xr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

/// Writes down the channel's analytics calls.
struct RecordingChannel : hearth::testing::QuietChannel {
    // Borrowed from the fixture, which must outlive any call made on this channel.
    std::vector<std::string>* sent;
    explicit RecordingChannel(std::vector<std::string>* log) : sent(log) {}
    // The three overloads write different shapes into one list, so a single comparison shows both
    // the order of the calls and which overload carried them.
    void TJCustomEvent(std::string_view id) override { sent->push_back(std::string(id)); }
    void TJCustomEvent(std::string_view id, std::string_view label) override {
        sent->push_back(std::string(id) + " - " + std::string(label));
    }
    void TJCustomEvent(std::string_view id, const std::map<std::string, std::string>& values) override {
        std::string text = std::string(id) + " {";
        // The map hands out its pairs sorted by key, and no separator goes between them: an empty
        // "a" and a "b" of 2 come out as "a:b:2".
        for (const auto& [key, value] : values) text += key + ":" + value;
        sent->push_back(text + "}");
    }
};

class GameTJTest : public ::testing::Test {
protected:
    void SetUp() override { Xr::Install(std::make_unique<RecordingChannel>(&sent)); }
    /// Whether this exact line was logged.
    bool Logged(std::string_view text) const {
        return std::any_of(log_.lines.begin(), log_.lines.end(), [&](const auto& line) { return line.second == text; });
    }
    hearth::test::LogRecorder log_;
    std::vector<std::string> sent;
};

TEST_F(GameTJTest, LabelsAndMapsAreSentAsGivenAndBadMapsAreDropped) {
    TJ::AppHomeShow();
    // A label of nothing but spaces counts as no label, so the channel gets the bare "shop".
    ZQ::GameTJ::CustomEvent("shop", std::string_view("  "));
    ZQ::GameTJ::CustomEvent("shop", std::string_view("knife"));
    ZQ::GameTJ::CustomEvent("map", std::vector<std::pair<std::string, std::optional<std::string>>>{});
    EXPECT_EQ(log_.lines.size(), 3u);  // the empty map said nothing
    // An empty key drops the whole map before it reaches the channel; the log line is its one
    // trace.
    ZQ::GameTJ::CustomEvent("map", {{"", std::string("x")}});
    // A missing value does not drop the map: it travels as empty text, under its key.
    ZQ::GameTJ::CustomEvent("map", {{"a", std::nullopt}, {"b", std::string("2")}});
    EXPECT_EQ(sent, (std::vector<std::string>{"app_home_show", "shop", "shop - knife", "map {a:b:2}"}));
    EXPECT_EQ(log_.lines.front().second, "=======> CustomEvent app_home_show - ");
    EXPECT_TRUE(Logged("=======> [Invliad] CustomEvent map - :x"));
    EXPECT_TRUE(Logged("=======> CustomEvent map - a:,b:2"));
}

TEST_F(GameTJTest, AVideoSendsItsEventsInOrder) {
    ZQ::GameTJ::VideoAD_Show("ad_reward_x3");
    ZQ::GameTJ::VideoAD_Play("ad_reward_x3");
    // A bar pushed by the test itself, so the expected list shows where one call's events end and
    // the next one's begin.
    sent.push_back("|");
    // The labels go out as completed, then finish, but the maps the other way round.
    ZQ::GameTJ::VideoAD_Success("ad_reward_x3");
    sent.push_back("|");
    // A failed video still reports its finish; what it lacks is the completed pair.
    ZQ::GameTJ::VideoAD_Fail("ad_reward_x3");
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "onVideoShow - ad_reward_x3", "ad_video_cp1 {onVideoShow:ad_reward_x3}",
                        "onVideoPlay - ad_reward_x3", "ad_video_cp1 {onVideoPlay:ad_reward_x3}", "|",
                        "onVideoCompleted - ad_reward_x3", "onVideoFinish - ad_reward_x3",
                        "ad_video_cp1 {onVideoFinish:ad_reward_x3}", "ad_video_cp1 {onVideoCompleted:ad_reward_x3}",
                        "|", "onVideoFinish - ad_reward_x3", "ad_video_cp1 {onVideoFinish:ad_reward_x3}"}));
}

}  // namespace

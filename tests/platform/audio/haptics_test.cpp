/*
 * Checks haptic requests without needing hardware: requests are counted even with no device, and
 * pulses go to a callback that records them against a hand-driven clock. Play sends a pattern's
 * first pulse itself and Update sends the rest as time passes, so the timing test steps Update in
 * small slices.
 */
#include "platform/audio/haptics.h"

#include <gtest/gtest.h>

using namespace hearth;

TEST(Haptics, WithoutADeviceRequestsAreCountedOnly) {
    for (bool open : {false, true}) {
        Haptics haptics(open);
        // Skips the whole test, since real pulses would break the zero count below.
        if (haptics.HasDevice()) GTEST_SKIP() << "this machine has a rumble device";
        EXPECT_EQ(haptics.DeviceName(), "");
        haptics.Play(HapticImpulse::Light);
        haptics.Play(HapticImpulse::Light);
        haptics.Play(HapticImpulse::Success);
        haptics.Play(static_cast<HapticImpulse>(kHapticImpulseCount));  // out of range: ignored
        haptics.Update(1.0f);
        EXPECT_EQ(haptics.Requested(HapticImpulse::Light), 2);
        EXPECT_EQ(haptics.Requested(HapticImpulse::Success), 1);
        EXPECT_EQ(haptics.Requested(HapticImpulse::Failure), 0);
        EXPECT_EQ(haptics.TotalRequested(), 3);
        EXPECT_EQ(haptics.PulsesSent(), 0);
        haptics.ResetCounts();
        EXPECT_EQ(haptics.TotalRequested(), 0);
    }
}

TEST(Haptics, PatternsPlayOnTimeAndANewOneReplacesTheOld) {
    std::vector<std::pair<float, float>> felt;  // (time, strength)
    float now = 0.0f;
    // Captures the clock by reference, so advance must move it before calling Update for the
    // stamps to be right.
    Haptics haptics([&](const HapticPulse& pulse) {
        felt.emplace_back(now, pulse.strength);
        return true;
    });
    auto advance = [&](float seconds) {
        // The small slack keeps float rounding from adding an extra step.
        for (float end = now + seconds; now < end - 1e-6f;) {
            now += 0.01f;
            haptics.Update(0.01f);
        }
    };
    haptics.Play(HapticImpulse::Success);
    ASSERT_EQ(felt.size(), 1u);  // the first pulse goes out with the request
    advance(0.5f);
    auto success = PatternOf(HapticImpulse::Success);
    ASSERT_EQ(felt.size(), success.size());
    for (std::size_t i = 0; i < felt.size(); ++i) {
        // A pulse can be late by up to one 0.01 s step: one due at 0.075 would go out at 0.08.
        EXPECT_NEAR(felt[i].first, success[i].at, 0.0101f);
        EXPECT_EQ(felt[i].second, success[i].strength);
    }

    felt.clear();
    haptics.Play(HapticImpulse::Failure);
    advance(0.05f);
    haptics.Play(HapticImpulse::Light);  // cuts the failure rhythm short
    advance(0.5f);
    // One pulse from each pattern: Failure's second was still to come after 0.05 s and must not
    // arrive later.
    ASSERT_EQ(felt.size(), 2u);
    EXPECT_EQ(felt[1].second, PatternOf(HapticImpulse::Light)[0].strength);
    EXPECT_EQ(haptics.PulsesSent(), static_cast<int>(success.size()) + 2);
    // The interrupted request still counts.
    EXPECT_EQ(haptics.TotalRequested(), 3);
}

TEST(Haptics, PatternsAreShortAndInOrder) {
    for (int i = 0; i < kHapticImpulseCount; ++i) {
        auto impulse = static_cast<HapticImpulse>(i);
        SCOPED_TRACE(NameOf(impulse));
        auto pattern = PatternOf(impulse);
        ASSERT_FALSE(pattern.empty());
        EXPECT_EQ(pattern.front().at, 0.0f);  // felt at once, not a frame later
        for (std::size_t p = 0; p < pattern.size(); ++p) {
            EXPECT_GT(pattern[p].strength, 0.0f);
            EXPECT_LE(pattern[p].strength, 1.0f);
            // Start times are in seconds, lengths in milliseconds: after a 30 ms pulse at 0.1, the
            // next may start at 0.13.
            if (p > 0) EXPECT_GE(pattern[p].at, pattern[p - 1].at + pattern[p - 1].milliseconds / 1000.0f);
        }
        EXPECT_LT(pattern.back().at + pattern.back().milliseconds / 1000.0f, 0.4f);
    }
    EXPECT_EQ(NameOf(static_cast<HapticImpulse>(99)), "unknown");
}

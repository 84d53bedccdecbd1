/*
 * Holds the funnel's names as compile-time strings, so that a mistyped constant fails to build
 * instead of being sent as a new step. GameInit passes them in pairs to trackTutorialStep, a
 * screen and then a step.
 */
#pragma once
// Step names for the publisher's tutorial funnel. The boot sends the first, sixth and seventh; the rest are the
// funnel's vocabulary.

struct QuibKitTutorial {
    // The first argument of both calls the boot makes.
    static constexpr const char* LOAD_SCREEN = "load_screen";
    static constexpr const char* START_SCREEN = "start_screen";
    static constexpr const char* END_SCREEN = "end_screen";
    static constexpr const char* GIFT_SCREEN = "gift_screen";
    static constexpr const char* ROAD_MAP_SCREEN = "road_map_screen";
    // Sent as SceneSwitch begins, before the first-run grants and the scene load.
    static constexpr const char* BEGIN_LOAD_GAME = "begin_load_game";
    // Sent once the SDK is up and the bar has filled, just before the scene may activate.
    static constexpr const char* END_LOAD_GAME = "end_load_game";
    // From here on the _0 is part of the text itself, so another number would need its own
    // constant.
    static constexpr const char* TAP_ON_START_LEVEL_0 = "tap_on_start_level_0";
    static constexpr const char* LAUNCH_LEVEL_0 = "launch_level_0";
    static constexpr const char* TUTORIAL_ROLL_0 = "tutorial_roll_0";
    static constexpr const char* LAUNCH_ROLL_SLICE_STAGE_0 = "launch_roll_slice_stage_0";
    static constexpr const char* LAUNCH_ROLL_RATE_STAGE_0 = "launch_roll_rate_stage_0";
    static constexpr const char* TUTORIAL_SMILE_0 = "tutorial_smile_0";
    static constexpr const char* TAP_SMILE_0 = "tap_smile_0";
    static constexpr const char* TAP_CLAIM_0 = "tap_claim_0";
    static constexpr const char* TAP_LOSE_IT_0 = "tap_lose_it_0";
    static constexpr const char* BEGIN_AD_INTERSTIAL_0 = "begin_ad_interstial_0";
    static constexpr const char* END_AD_INTERSTIAL_0 = "end_ad_interstial_0";
    static constexpr const char* BEGIN_AD_REWARD_0 = "begin_ad_reward_0";
    static constexpr const char* END_AD_REWARD_0 = "end_ad_reward_0";
    static constexpr const char* SHOW_GIFT_0 = "show_gift_0";
    static constexpr const char* BEGIN_OPEN_GIFT_0 = "begin_open_gift_0";
    static constexpr const char* END_OPEN_GIFT_0 = "end_open_gift_0";
    static constexpr const char* COLLECT_GIFT_0 = "collect_gift_0";
};

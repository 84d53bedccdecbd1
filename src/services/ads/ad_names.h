#pragma once
// The channel's names of the game's ads, one per place that asks for one. Callers may pass the texts themselves;
// these are the shared vocabulary.

namespace ZQ {

struct AdNames {
    AdNames() = delete;

    // Rewarded videos.
    static constexpr const char* Video_OfflineMultiReward = "out_vozu";      ///< Offline income, multiplied.
    static constexpr const char* Video_UnlockTiaoliao = "add_energy_vozu";   ///< Reward foods and decorators.
    static constexpr const char* Video_GetTips = "coin_vozu";                ///< The tip jar on the table.
    static constexpr const char* Video_UseSpecialPan = "dj_vozu";            ///< A reward plate.
    static constexpr const char* Video_ResultMultiReward = "double_vozu";    ///< The order money, multiplied.
    static constexpr const char* Video_GetMoreTips = "extra_vozu";           ///< The tip-jar payout, raised.
    static constexpr const char* Video_CollectNew = "skin_vozu";             ///< A progress or reward item.
    static constexpr const char* Video_OpenGift = "gift_vozu";               ///< A present.
    static constexpr const char* Video_UnlockBonusStage = "mission_vozu";    ///< A reward level.
    static constexpr const char* Video_FreeMoney = "gold_vozu";              ///< The room's money button.
    static constexpr const char* Video_UpgradeDinnerRoom = "level_up_vozu";  ///< A room item upgrade.
    static constexpr const char* Video_GetMoreKeys = "box_vozu";             ///< More loot-box keys.
    static constexpr const char* Video_UnlockKnife = "buff_vozu";            ///< A knife in the shop.
    static constexpr const char* Video_UnlockNewPlate = "upgrade_dj_vozu";   ///< A plate in the shop.

    // Interstitials.
    static constexpr const char* Plaque_ExitGame = "exit_game";
    static constexpr const char* Plaque_LevelWin = "level_win";  ///< Only at levels the channel's policy allows.
    static constexpr const char* Plaque_Pause = "pause";
    static constexpr const char* Plaque_GiftContinue = "game_in";

    // Boxes and the banner.
    static constexpr const char* LoadMsg = "load_msg";  ///< The native box under dialogs.
    static constexpr const char* Hutui = "mini_video";  ///< The cross-promotion box.
    static constexpr const char* Banner = "banner";
};

}  // namespace ZQ

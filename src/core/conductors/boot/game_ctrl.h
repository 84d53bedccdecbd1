#pragma once
// The edition's controller, one for the whole run: loads the channel file, sets the test switches, and looks up the
// network time (the first time service to answer with a readable Date header wins), and answers the back key.

#include "core/conductors/boot/game_configs.h"
#include "core/conductors/boot/game_test.h"
#include "core/singleton.h"

#include "platform/math/types.h"
#include "platform/scene/routine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZQ {

/// What reading a packaged file gave: the data, or why there is none.
struct StreamingAsset {
    std::string location;
    std::optional<std::string> data;
    std::string error;
};

class GameCtrl : public SingletonGameObject<GameCtrl> {
public:
    /// What the back key runs when the channel has no exit dialog of its own.
    static inline std::function<void()> OnEscapeKey;
    static constexpr const char* gameConfigPath = "gameconfig.json";
    static constexpr int DATE_DETECT_TIMEOUT = 5;
    /// Whether a time service has answered.
    static inline bool hasDetectDateTime = false;
    /// The device clock (or, once known, the network clock) at the start of the run.
    static inline hearth::Instant datetimeStart = 0;
    /// The time services, asked side by side; a setting, empty unless configured.
    static inline std::vector<std::string> dateUrls;
    /// The address of the built-in support text (a setting of the build).
    static inline std::string supportEmail;
    static inline bool isFirstLoaded = false;
    static inline std::function<void()> onFirstLoaded;

    void Awake() override;
    /// The back key: the channel's own exit dialog when it has one, else OnEscapeKey.
    void Update() override;

    /// Runs onLoaded once the first load (channel file and switches) is done: later, or at once when it is.
    void LoadGame(std::function<void()> onLoaded);
    void LoadGameConfigs(std::function<void()> callback);
    /// Reads a file packaged with the game; the callback gets its data, or nothing when it cannot be read. An empty
    /// path does nothing.
    void LoadStreamingAsset(std::string path, std::function<void(std::optional<std::string>)> callback);
    void LoadStreamingAsset(std::string path, std::function<void(const StreamingAsset&)> callback);

    const GameConfigs& gameConfigs() const { return gameConfigs_; }
    void gameConfigs(GameConfigs configs) { gameConfigs_ = std::move(configs); }

    /// The test switches from the channel's id and project id and the channel file.
    void ApplySwitches(std::string_view channel, std::string_view projectId);

    /// The network time now when one is known, else the device clock.
    static hearth::Instant GetTimeNow();
    static bool TryGetTimeNow(hearth::Instant& time);
    static hearth::Instant GetTimeToday();
    static bool TryGetTimeToday(hearth::Instant& time);
    /// Tells an Android host the phone's time; nothing on other platforms.
    static void ShokePhoneTime(std::int64_t milliSeconds);
    /// A state the game's logic cannot go on from: logged, and game time stops.
    static void OnGameException(std::string_view msg);

private:
    void onLoadedGameConfig(std::optional<std::string> text);
    void onGameConfigLoaded();
    void GetDateTimeFromNet();
    hearth::Routine tryGetDateTimeFromNet();
    void requestDateTime(std::string url);
    hearth::Routine coStreamingAsset(std::string path, std::function<void(const StreamingAsset&)> callback);

    GameConfigs gameConfigs_;
    std::function<void()> handlerLoadedGameConfig;
};

}  // namespace ZQ

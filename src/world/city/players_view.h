#pragma once
// The leaderboard's rows in a scrolled list. Built once; every later showing moves the rows to their new places, the
// player's row drawn above the others while they pass, and the list follows the player's row.

#include "core/audio/sound_effect.h"
#include "core/saves/player_data.h"

#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include <memory>
#include <vector>

class PlayerLabel;

class PlayersView : public hearth::Component {
public:
    /// How far the player's row sits from the top of the view, and how tall the view is.
    static constexpr float kRowOffset = 400.f;
    static constexpr float kViewHeight = 860.f;
    /// Room below the last row.
    static constexpr float kContentPadding = 40.f;
    /// Places a row moves in a second, and its longest move.
    static constexpr float kPlacesPerSecond = 6.f;
    static constexpr float kMaxMoveSeconds = 2.f;

    void Describe(hearth::Fields& fields) override;
    /// A board put away mid-reorder (its routines end with it) settles every row at once where the reorder takes it.
    void OnDisable() override;

    void CreatePlayers();
    void DeletePlayers();
    void SnapToLabel(int labelId, float time, float delay);
    void UpdatePlayersPosition();
    void EnableYouLabelCanvasOverride(bool enable);
    void UpdateLabelsInfo();
    bool isPlayerLabelsCreated() const { return isPlayerLabelsCreated_; }

    /// Seconds a row takes from its old 1-based place to its new 0-based rank.
    static float MoveSeconds(int oldPlace, int newRank);
    /// The content's scroll for rows that far down in content that tall.
    static float ScrollFor(float rowsAbove, float contentSizeY);

    /// The labels in hierarchy order.
    std::vector<PlayerLabel*> Labels() const;
    float ContentSizeY() const { return contentSizeY; }

    std::shared_ptr<hearth::Template> playerLabelTemplate;
    hearth::Handle<hearth::ui::RectTransform> contentRT;
    float transitionDuration = 2.f;
    float transitionDelay = 0.5f;
    std::shared_ptr<SoundEffect> moveSound;  ///< Rows passing each other.

private:
    hearth::Routine Reordering();
    hearth::Routine LabelsInfo();
    static float RowHeight(const PlayerLabel& label);
    static void ApplyLook(PlayerLabel& label, int rank, const IdlePlayer& player);

    void Settle();
    /// The row's place, level and look at its rank.
    static void ShowAt(PlayerLabel& label, int rank, const IdlePlayer& player);

    bool isPlayerLabelsCreated_ = false;
    bool reordering_ = false;  ///< Rows are in their new parents and still moving or counting.
    hearth::Handle<hearth::ui::Canvas> youLabelCanvas;
    float contentSizeY = 0.f;
};

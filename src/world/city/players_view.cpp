/*
 * Lists the leaderboard as rows that stay where they are, each holding one label, and reorders it
 * by moving labels between rows. GetPlayers supplies the order: an index in it is a 0-based rank,
 * and labels are matched to players by id, 0 being the player. CreatePlayers builds the rows;
 * after that Reordering slides the labels while LabelsInfo counts their place numbers, both timed
 * by transitionDelay and transitionDuration. If the view is disabled midway, Settle jumps to the
 * end state those two routines would have reached.
 */
#include "world/city/players_view.h"

#include "world/city/leader_board_system.h"
#include "world/city/player_label.h"

#include "platform/base/log.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

HEARTH_COMPONENT(PlayersView);

void PlayersView::Describe(hearth::Fields& fields) {
    fields("playerLabelTemplate", playerLabelTemplate);
    fields("contentRT", contentRT);
    fields("transitionDuration", transitionDuration);
    fields("transitionDelay", transitionDelay);
    fields("moveSound", moveSound);
}

// From place 10 to rank 3 a row passes |10 - 1 - 3| = 6 places and takes 1 second. From place 30
// it would pass 26 and need over 4 seconds, so it is held to 2.
float PlayersView::MoveSeconds(int oldPlace, int newRank) {
    return std::clamp(static_cast<float>(std::abs(oldPlace - 1 - newRank)) / kPlacesPerSecond, 0.f, kMaxMoveSeconds);
}

// Keeps kRowOffset of list visible above the row. In content 2000 tall, 300 above gives 0, 1000
// gives 600, and 1800 would give 1400 but stops at 1140, where the last row meets the bottom of
// the view.
float PlayersView::ScrollFor(float rowsAbove, float contentSizeY) {
    const float y = rowsAbove - kRowOffset;
    if (y < 0.f) return 0.f;
    return std::min(y, contentSizeY - kViewHeight);
}

// The height belongs to the parent row, not to the label. A label with no parent, or whose parent
// has no rect, counts as 0.
float PlayersView::RowHeight(const PlayerLabel& label) {
    hearth::Handle<hearth::Object> row = label.Owner().Parent();
    hearth::ui::RectTransform* rect = row ? row->Get<hearth::ui::RectTransform>() : nullptr;
    return rect ? rect->SizeDelta().y : 0.f;
}

std::vector<PlayerLabel*> PlayersView::Labels() const {
    std::vector<PlayerLabel*> labels = Owner().GetAllInChildren<PlayerLabel>(true);
    // CreatePlayers deletes the old rows and measures the new ones in the same call, so without
    // this filter the outgoing rows could be added to the scroll or matched by id.
    std::erase_if(labels, [](PlayerLabel* label) { return label->Owner().IsDestroying(); });  // rows being deleted
    return labels;
}

void PlayersView::ApplyLook(PlayerLabel& label, int rank, const IdlePlayer& player) {
    label.SetState(PlayerLabel::StateFor(rank, player.id == 0));
}

void PlayersView::DeletePlayers() {
    hearth::World& world = hearth::World::Current();
    for (const hearth::Handle<hearth::Object>& child : Owner().Children())
        if (child) world.Destroy(child);
    youLabelCanvas = {};
    // CreatePlayers adds to this row by row, so it has to start again from zero.
    contentSizeY = 0.f;
    isPlayerLabelsCreated_ = false;
}

void PlayersView::CreatePlayers() {
    DeletePlayers();
    // Without a template the list stays empty and the created flag stays false.
    if (!playerLabelTemplate) return;
    const std::vector<IdlePlayer> players = LeaderBoardSystem::Instance().GetPlayers();
    for (std::size_t i = 0; i < players.size(); ++i) {
        const IdlePlayer& player = players[i];
        hearth::Handle<hearth::Object> row = playerLabelTemplate->Instantiate(OwnerHandle());
        PlayerLabel* label = row ? row->GetInChildren<PlayerLabel>(true) : nullptr;
        if (!label) continue;
        const int rank = static_cast<int>(i);
        label->SetPlayerId(player.id);
        label->SetPlaceNumber(rank + 1);
        label->SetName(player.nickname);
        label->SetLevel(static_cast<int>(player.level) + 1);
        const PlayerLabel::State state = PlayerLabel::StateFor(rank, player.id == 0);
        label->SetState(state);
        // A player in the top three has a prize state and gets no canvas here;
        // EnableYouLabelCanvasOverride adds it when first needed.
        if (state == PlayerLabel::State::You)
            youLabelCanvas = hearth::Handle<hearth::ui::Canvas>(&label->Owner().GetOrAdd<hearth::ui::Canvas>());
        contentSizeY += RowHeight(*label);
    }
    if (hearth::ui::RectTransform* content = contentRT.Get())
        content->SetSizeDelta({content->SizeDelta().x, contentSizeY + kContentPadding});
    SnapToLabel(0, 0.f, 0.f);
    isPlayerLabelsCreated_ = true;
}

// Sums the rows above the label in hierarchy order, so the result depends on which row the label
// sits in at the time of the call. With an id that no label carries, the sum runs over every row.
void PlayersView::SnapToLabel(int labelId, float time, float delay) {
    float above = 0.f;
    for (PlayerLabel* label : Labels()) {
        if (label->PlayerId() == labelId) break;
        above += RowHeight(*label);
    }
    hearth::ui::RectTransform* content = contentRT.Get();
    if (!content) return;
    const float y = ScrollFor(above, contentSizeY);
    // A scroll still running must stop even for an instant snap, or it would go on writing its own
    // y over the new one.
    hearth::tween::Kill(hearth::TweenTarget(content));
    if (time <= 0.f && delay <= 0.f) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, y});
        return;
    }
    // The tween holds a handle instead of the pointer, as the content may be destroyed while it
    // runs.
    hearth::Handle<hearth::ui::RectTransform> rect(content);
    hearth::tween::To<float>(
        hearth::TweenTarget(content), [rect] { return rect ? rect->AnchoredPosition().y : 0.f; },
        [rect](const float& value) {
            if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
        },
        y, time)
        .Delay(delay);
}

void PlayersView::EnableYouLabelCanvasOverride(bool enable) {
    // The handle follows the label's own object, so it stays valid when the label changes rows and
    // the search is needed just once per build.
    if (enable && !youLabelCanvas) {
        for (PlayerLabel* label : Labels()) {
            if (label->PlayerId() != 0) continue;
            youLabelCanvas = hearth::Handle<hearth::ui::Canvas>(&label->Owner().GetOrAdd<hearth::ui::Canvas>());
            break;
        }
    }
    if (hearth::ui::Canvas* canvas = youLabelCanvas.Get()) canvas->SetSortingOrder(enable ? 1 : 0);
}

void PlayersView::UpdatePlayersPosition() { StartRoutine(Reordering()); }
void PlayersView::UpdateLabelsInfo() { StartRoutine(LabelsInfo()); }

namespace {
PlayerLabel* LabelOf(const std::vector<PlayerLabel*>& labels, int id) {
    for (PlayerLabel* label : labels)
        if (label->PlayerId() == id) return label;
    return nullptr;
}
}  // namespace

hearth::Routine PlayersView::Reordering() {
    co_await hearth::NextFrame();
    const std::vector<IdlePlayer> players = LeaderBoardSystem::Instance().GetPlayers();
    // Raw pointers are enough, since nothing is awaited between here and the end of the loop that
    // uses them.
    const std::vector<PlayerLabel*> labels = Labels();
    // Starts from the player's old row, as no label has moved yet. The same call after the loop
    // finds the label in its new row and scrolls there.
    SnapToLabel(0, 0.f, 0.f);
    EnableYouLabelCanvasOverride(true);
    // Started before the loop has set transitionDuration, which works because LabelsInfo reads it
    // only after waiting out transitionDelay.
    UpdateLabelsInfo();
    for (std::size_t i = 0; i < players.size() && i < Owner().ChildCount(); ++i) {
        PlayerLabel* label = LabelOf(labels, players[i].id);
        if (!label) continue;
        // Into the row of its new rank at the same place in the list. Rows are plain siblings, so the offset between
        // them is all there is to it; going through the world would divide by the list's scale, 0 as it pops in.
        hearth::Object& moved = label->Owner();
        hearth::Handle<hearth::Object> oldRow = moved.Parent();
        hearth::Handle<hearth::Object> newRow = Owner().Child(i);
        if (oldRow != newRow) {
            // Keeps the label visually still while its parent changes. With the old row at y -300,
            // the new one at -100 and the label at 0, it lands at -200 in the new row, and the
            // tween below then brings it to 0.
            const hearth::Vec3 at = moved.LocalPosition() + oldRow->LocalPosition() - newRow->LocalPosition();
            moved.SetParent(newRow, false);
            moved.SetLocalPosition(at);
        }
        // PlaceNumber still gives the old place here, because the count towards the new one has
        // not begun.
        const float seconds = MoveSeconds(label->PlaceNumber(), static_cast<int>(i));
        // The player's own move sets the time for the scroll, the wait and every row's count. If
        // the player keeps their place it is 0, and the move sound stays silent.
        if (players[i].id == 0) transitionDuration = seconds;
        hearth::ui::RectTransform* rect = label->Owner().Get<hearth::ui::RectTransform>();
        if (!rect) continue;
        hearth::Handle<hearth::ui::RectTransform> handle(rect);
        hearth::tween::Kill(hearth::TweenTarget(rect));
        hearth::tween::To<float>(
            hearth::TweenTarget(rect), [handle] { return handle ? handle->AnchoredPosition().y : 0.f; },
            [handle](const float& value) {
                if (handle) handle->SetAnchoredPosition({handle->AnchoredPosition().x, value});
            },
            0.f, seconds)
            .Delay(transitionDelay);
    }
    reordering_ = true;
    hearth::log::Info("transition duration - {0}", transitionDuration);
    SnapToLabel(0, transitionDuration, transitionDelay);
    if (moveSound && transitionDuration > 0.f) moveSound->Play();
    co_await hearth::WaitRealtime(transitionDuration + transitionDelay);
    // The place count ends with the move; one more frame lets it land before the lift ends.
    co_await hearth::NextFrame();
    reordering_ = false;
    EnableYouLabelCanvasOverride(false);
}

void PlayersView::OnDisable() {
    if (reordering_) Settle();
}

// Labels already have their new parents, so only the offset, number, level and look remain to be
// finished.
void PlayersView::Settle() {
    reordering_ = false;
    const std::vector<IdlePlayer> players = LeaderBoardSystem::Instance().GetPlayers();
    const std::vector<PlayerLabel*> labels = Labels();
    for (std::size_t i = 0; i < players.size(); ++i) {
        PlayerLabel* label = LabelOf(labels, players[i].id);
        if (!label) continue;
        // The count is targeted at the label and the slide at its rect, so both need killing; a
        // survivor would overwrite the values set here.
        hearth::tween::Kill(hearth::TweenTarget(label));
        if (hearth::ui::RectTransform* rect = label->Owner().Get<hearth::ui::RectTransform>()) {
            hearth::tween::Kill(hearth::TweenTarget(rect));
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0.f});
        }
        ShowAt(*label, static_cast<int>(i), players[i]);
    }
    EnableYouLabelCanvasOverride(false);
}

// The name is left alone: a label keeps its player for life and CreatePlayers has already written
// it.
void PlayersView::ShowAt(PlayerLabel& label, int rank, const IdlePlayer& player) {
    label.SetPlaceNumber(rank + 1);
    label.SetLevel(static_cast<int>(player.level) + 1);
    ApplyLook(label, rank, player);
}

hearth::Routine PlayersView::LabelsInfo() {
    const std::vector<IdlePlayer> players = LeaderBoardSystem::Instance().GetPlayers();
    const std::vector<PlayerLabel*> found = Labels();
    // Handles, because rows may be deleted during the waits below.
    std::vector<hearth::Handle<PlayerLabel>> labels(found.begin(), found.end());
    co_await hearth::WaitRealtime(transitionDelay);
    // Read after the wait, once Reordering has stored this move's value.
    const float seconds = transitionDuration;
    for (std::size_t i = 0; i < players.size(); ++i) {
        PlayerLabel* label = nullptr;
        for (hearth::Handle<PlayerLabel>& handle : labels)
            if (handle && handle->PlayerId() == players[i].id) label = handle.Get();
        if (!label) continue;
        hearth::Handle<PlayerLabel> handle(label);
        // Passes through the places between: going from 10 to 4, a value of 6.6 shows as 7.
        hearth::tween::Value(static_cast<float>(label->PlaceNumber()), static_cast<float>(i + 1), seconds,
                             [handle](float value) {
                                 if (handle) handle->SetPlaceNumber(static_cast<int>(std::lround(value)));
                             })
            .Target(hearth::TweenTarget(label));
    }
    co_await hearth::WaitRealtime(seconds);
    // Level and look change only now, so a row travels in its old colours and badge and takes the
    // new ones on arrival.
    for (std::size_t i = 0; i < players.size(); ++i) {
        for (hearth::Handle<PlayerLabel>& handle : labels) {
            if (!handle || handle->PlayerId() != players[i].id) continue;
            ShowAt(*handle, static_cast<int>(i), players[i]);  // the count lands on its place whatever the rounding
        }
    }
}

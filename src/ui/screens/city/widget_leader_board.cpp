/*
 * Pops the leaderboard's list in and out and keeps its rows up to date. Whichever of Show and Hide
 * comes first builds the rows; later showings only update their positions.
 */
#include "ui/screens/city/widget_leader_board.h"

#include "world/city/players_view.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"

HEARTH_COMPONENT(WidgetLeaderBoard);

void WidgetLeaderBoard::Describe(hearth::Fields& fields) { fields("playersView", playersView); }

void WidgetLeaderBoard::Show(bool immediately) {
    showing_ = true;
    Owner().SetActive(true);
    if (PlayersView* view = playersView.Get()) {
        if (view->isPlayerLabelsCreated())
            view->UpdatePlayersPosition();
        else
            view->CreatePlayers();
    }
    // A shrink still running from Hide would switch the list off on completion, so it is stopped
    // before the pop.
    Owner().KillTweens();
    if (immediately) {
        Owner().SetLocalScale(1.f);
        return;
    }
    Owner().SetLocalScale(0.f);
    hearth::Sequence pop;
    // Grows past full size to 1.1 in 0.2 s, then settles to 1 in 0.1 s.
    pop.Append(Owner().Scale(1.1f, 0.2f)).Append(Owner().Scale(1.f, 0.1f));
}

void WidgetLeaderBoard::Hide(bool immediately) {
    showing_ = false;
    // The screen manager's first hide at start-up builds the rows, so that the first showing only re-orders.
    if (PlayersView* view = playersView.Get(); view && !view->isPlayerLabelsCreated()) view->CreatePlayers();
    Owner().KillTweens();
    if (immediately) {
        Owner().SetActive(false);
        return;
    }
    // The object stays active until the shrink ends, while IsShowing is already false.
    hearth::Handle<hearth::Object> self = OwnerHandle();
    Owner().Scale(0.f, 0.2f).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

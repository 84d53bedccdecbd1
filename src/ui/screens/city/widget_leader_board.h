#pragma once
// The leaderboard's list as a screen element: rows built on first use, re-ordered on every later showing.

#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

class PlayersView;

class WidgetLeaderBoard : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    hearth::Handle<PlayersView> playersView;

private:
    bool showing_ = false;
};

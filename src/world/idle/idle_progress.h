#pragma once
// The room's upgrade progress: the bar of the room screen fills toward three presents, given at the 4th, 9th and 14th
// upgrade, and the 12th upgrade unlocks the kitchen for good. The upgrade count is the sum of all saved item levels
// beyond the levels the room starts with.

#include "core/items/item.h"

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <memory>

class UpgradeButton;
class WidgetIdleProgress;

class IdleProgress : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Start() override;

    void UpdateDisplay(UpgradeButton* button, bool immediately);
    void UpdateKitchenDisplay();
    int CurrentUpdatesCount() const;
    void CheckForFinishBar();
    void OnProgressFinished();
    void UnlockKitchen();
    bool IsBarFinished() const { return _isFinishedBar; }
    /// Ends a running fill at once; true when that fill owed a present, which is given now.
    bool SettleOwedPresent();

    int _firstUpdate = 4;
    int _secondUpdate = 9;
    int _thirdUpdate = 14;
    std::shared_ptr<Inventory::Item> _firstPresent, _secondPresent, _thirdPresent;
    int _kitchenUnlockSteps = 12;
    int _firstLevelTables = 3;
    std::shared_ptr<Inventory::Item> _present;
    hearth::Handle<WidgetIdleProgress> _widgetIdleProgress;
    hearth::TweenHandle _tween;
    bool _isFinishedBar = false;

private:
    /// Stops the running fill; a fill that was to end on a present gives it now.
    void StopBarTween();
    bool owesPresent_ = false;
};

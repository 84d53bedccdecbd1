/*
 * Turns one running speed value into a step number, a colour and a bar. SetProgressValue splits
 * the value and repaints; when the step changes it starts DrainTo, and _isInResetProcess tells it
 * to keep its hands off the bar until that routine is done. Awake has to come first, because Paint
 * does nothing while the colour list is empty.
 */
#include "ui/widgets/widget_x_boost.h"

#include "core/conductors/level/runtime.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <cmath>
#include <string>

HEARTH_COMPONENT(WidgetXBoost);

void WidgetXBoost::Describe(hearth::Fields& f) {
    f("_xColors", _xColors);
    f("_progressFill", _progressFill);
    f("_xValue", _xValue);
    f("_xTitle", _xTitle);
    f("_xDisplayInfo", _xDisplayInfo);
    f("_speedOfFillReset", _speedOfFillReset);
}

void WidgetXBoost::Awake() {
    _xAllColors.clear();
    // With 5 colours the list gets 60 entries, so step 7 shows colour 2 again.
    for (int i = 0; i < kColourRepeats; ++i) _xAllColors.insert(_xAllColors.end(), _xColors.begin(), _xColors.end());
}

void WidgetXBoost::Show(bool) {
    std::shared_ptr<LevelData> level = Runtime::Instance().CurrentLevelData();
    if (level && level->LevelType() == LevelData::LevelTypes::Bonus &&
        level->OrderType() != LevelData::LevelOrderType::ROLL)
        return;
    slide_.In(Owner(), kAwayY);
    // A drain left from the last showing would go on moving the bar. A stopped routine does not
    // reach its own last line, so the flag is cleared by hand.
    StopRoutine(reset_);
    _isInResetProcess = false;
    if (_xValue) _xValue->text = "1";
    if (_progressFill) _progressFill->fillAmount = 0.f;
    Paint(0);
}

void WidgetXBoost::Hide(bool immediately) { slide_.Out(Owner(), kAwayY, immediately); }

void WidgetXBoost::Paint(int index) {
    if (_xAllColors.empty()) return;
    // Beyond the list the last colour holds.
    const hearth::Color colour = _xAllColors[std::clamp(index, 0, static_cast<int>(_xAllColors.size()) - 1)];
    if (_xTitle) _xTitle->color = colour;
    if (_xValue) _xValue->color = colour;
    if (_progressFill) _progressFill->color = colour;
}

void WidgetXBoost::SetProgressValue(float value) {
    if (!Owner().ActiveInHierarchy()) return;
    value = std::max(value, 0.f);
    const float step = std::trunc(value);
    float fill = value;
    // Up to 1 the value itself is the fill, which also keeps a step of 0 out of the division; 3.25
    // gives step 3 and fill 0.25.
    if (value > 1.f) fill = std::fmod(value, step);
    // While a drain runs, each call restarts it with the newest target; it goes on from where the
    // bar stands.
    if (step != _currentX || _isInResetProcess) {
        StopRoutine(reset_);
        _isInResetProcess = false;
        reset_ = StartRoutine(DrainTo(fill));
    }
    if (step > _currentX && _xDisplayInfo) _xDisplayInfo->Owner().PunchScale(hearth::Vec3(0.2f), 0.2f, 10, 1.f);
    _currentX = step;
    // Always the colour of the step shown: also when several are passed in one frame, and after a showing (which
    // paints the first step's) in the middle of a run.
    Paint(static_cast<int>(step));
    if (_xValue) _xValue->text = std::to_string(static_cast<int>(step) + 1);
    if (!_isInResetProcess && _progressFill) _progressFill->fillAmount = fill;
}

hearth::Routine WidgetXBoost::DrainTo(float target) {
    _isInResetProcess = true;
    while (_progressFill && target < _progressFill->fillAmount) {
        _progressFill->fillAmount -= _speedOfFillReset * hearth::World::Current().Delta();
        co_await hearth::NextFrame();
    }
    // The last frame can overshoot, and a target above the bar skips the loop; both end exactly on
    // the target.
    if (_progressFill) _progressFill->fillAmount = target;
    _isInResetProcess = false;
}

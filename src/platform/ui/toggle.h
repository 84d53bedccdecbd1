#pragma once
// An on/off switch: a tap flips it; its checkmark graphic is shown while it is on. In a group at most one is on,
// and unless the group allows switching off, the one that is on stays on when tapped.

#include "platform/scene/event.h"
#include "platform/ui/selectable.h"

#include <vector>

namespace hearth::ui {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

    bool IsOn() const { return isOn_; }
    /// Raises onValueChanged when the value changes and notify is set; group rules apply.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* group);

    Handle<Graphic> checkmark;
    Event<bool> onValueChanged;

private:
    friend class ToggleGroup;
    void Show();
    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

class ToggleGroup final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    bool allowSwitchOff = false;
    /// The toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// Turns every other member off.
    void TurnedOn(Toggle& toggle, bool notify);
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace hearth::ui

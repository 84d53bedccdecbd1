/*
 * Switches toggles on and off and keeps the members of a group exclusive. Toggles register with
 * their group while enabled, and the group reaches them through handles. SetIsOn stores the new
 * state first, then has the group turn the others off, so their events come before the toggle's
 * own.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/object.h"

#include <algorithm>

namespace hearth::ui {

HEARTH_COMPONENT(Toggle);
HEARTH_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", isOn_);
    fields("group", group_);
    fields("checkmark", checkmark);
}

void Toggle::Awake() {
    Selectable::Awake();
    Show();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.Get()) group->Register(*this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    // A disabled toggle no longer counts for the group, neither as the active one nor as one to
    // turn off.
    if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    if (group && IsActiveAndEnabled()) group->Register(*this);
    // Register already does this for an enabled toggle; the call here also covers one that is on
    // but not enabled.
    if (group && isOn_) group->TurnedOn(*this, true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* group = group_.Get();
    // The last one on in a group that may not be empty stays on.
    if (!on && group && !group->allowSwitchOff && group->ActiveToggle() == this) return;
    isOn_ = on;
    Show();
    if (on && group) group->TurnedOn(*this, notify);
    if (notify) onValueChanged(isOn_);
}

void Toggle::Show() {
    if (Graphic* mark = checkmark.Get()) mark->SetEnabled(isOn_);
}

void ToggleGroup::Describe(Fields& fields) { fields("allowSwitchOff", allowSwitchOff); }

// Searches registered toggles only, so the rule against switching off does not hold back a
// disabled one.
Toggle* ToggleGroup::ActiveToggle() const {
    for (const Handle<Toggle>& t : toggles_)
        if (Toggle* toggle = t.Get(); toggle && toggle->IsOn()) return toggle;
    return nullptr;
}

void ToggleGroup::Register(Toggle& toggle) {
    // Handles whose toggle is gone are dropped here, before the list grows.
    std::erase_if(toggles_, [](const Handle<Toggle>& t) { return !t; });
    if (std::find(toggles_.begin(), toggles_.end(), Handle<Toggle>(&toggle)) == toggles_.end())
        toggles_.push_back(&toggle);
    // A toggle that joins while on wins over the one that was on before.
    if (toggle.IsOn()) TurnedOn(toggle, true);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, Handle<Toggle>(&toggle)); }

void ToggleGroup::TurnedOn(Toggle& on, bool notify) {
    // Loops over a copy, because a listener called below may enable, disable or regroup toggles
    // and so change the list.
    for (const Handle<Toggle>& t : std::vector<Handle<Toggle>>(toggles_)) {
        Toggle* other = t.Get();
        if (!other || other == &on || !other->isOn_) continue;
        // Written directly, since SetIsOn could refuse to switch off the group's active toggle.
        other->isOn_ = false;
        other->Show();
        if (notify) other->onValueChanged(false);
    }
}

}  // namespace hearth::ui

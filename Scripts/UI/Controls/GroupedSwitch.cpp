/*
 * Stores an on-or-off value and lets a group keep its switches exclusive. A switch registers when
 * enabled and deregisters when disabled, so the group knows only enabled ones. SetIsOn asks the
 * group's rule first, then stores and shows the value, has the group turn the others off, and
 * raises its event last.
 */
#include "Scripts/UI/Controls/GroupedSwitch.h"

namespace pw {

PW_QML_BASE(SwitchGroup)
PW_QML_BASE(GroupedSwitch)

void SwitchGroup::Register(GroupedSwitch& toggle) {
    if (Contains(toggle))
        Log::Warning("Cannot register {0}; it is already registered!", toggle.Name());
    else
        _toggles.push_back(&toggle);
}

void SwitchGroup::Deregister(GroupedSwitch& toggle) {
    if (!Contains(toggle))
        Log::Warning("Cannot deregister {0}; it is not currently registered!", toggle.Name());
    std::erase_if(_toggles, [&](const Ref<GroupedSwitch>& member) { return member.Get() == &toggle; });
}

void SwitchGroup::NotifyToggleOn(GroupedSwitch& toggle, bool sendCallback) {
    if (!Contains(toggle))
        throw InvalidOperationException(
            fmt::format("Toggle {0} is not registered to toggle group {1}!", toggle.Name(), Name()));
    // Walks over a copy, since a listener may enable or disable a switch and so change _toggles.
    for (const Ref<GroupedSwitch>& other : std::vector(_toggles)) {
        if (!other || other.Get() == &toggle)
            continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetValueWithoutNotify(false);
    }
}

bool SwitchGroup::IsAnyOn(const GroupedSwitch* except) const {
    return std::ranges::any_of(_toggles, [except](const Ref<GroupedSwitch>& member) {
        return member && member.Get() != except && member->IsOn();
    });
}

bool SwitchGroup::Contains(const GroupedSwitch& toggle) const {
    return std::ranges::find(_toggles, &toggle, &Ref<GroupedSwitch>::Get) != _toggles.end();
}

void GroupedSwitch::SetIsOn(bool isOn) {
    if (_isOn == isOn)
        return;
    // If A is the only one on, A.SetIsOn(false) ends here unless AllowSwitchOff is set. If B is on
    // too, A may go off.
    if (!isOn && FollowsGroup() && !_group->AllowSwitchOff && !_group->IsAnyOn(this))
        return;
    // Stored before the group is told, so that another switch turned off through SetIsOn finds
    // this one on and is not refused.
    Store(isOn, true);
    if (isOn && FollowsGroup())
        _group->NotifyToggleOn(*this, false);
    ValueChangedEvent.Raise(isOn);
}

void GroupedSwitch::OnPointerClick(const PointerEventData&) {
    if (IsUsable())
        OnSubmit();
}

void GroupedSwitch::OnEnabled() {
    Selectable::OnEnabled();
    ShowValue(false);
    if (_group)
        _group->Register(*this);
}

void GroupedSwitch::OnDisabled() {
    Selectable::OnDisabled();
    if (_group)
        _group->Deregister(*this);
}

void GroupedSwitch::Store(bool isOn, bool isAnimated) {
    _isOn = isOn;
    ShowValue(isAnimated);
    Q_EMIT IsOnChanged();
}

// A disabled switch is not registered, and NotifyToggleOn would throw for it.
bool GroupedSwitch::FollowsGroup() const {
    return _group && _group->IsActiveAndEnabled() && IsActiveAndEnabled();
}

} // namespace pw

#include "moc_GroupedSwitch.cpp"

#pragma once

#include "Platform/Ui/Selectable.h"

namespace pw {

class GroupedSwitch;

/// Keeps at most one of its active switches on.
class SwitchGroup : public Component {
    Q_OBJECT
    Q_PROPERTY(bool allowSwitchOff MEMBER AllowSwitchOff)

public:
    /// Whether all may be off.
    bool AllowSwitchOff = false;

    void Register(GroupedSwitch& toggle);
    void Deregister(GroupedSwitch& toggle);
    /// Switches the others off. Throws for a switch that is not registered.
    void NotifyToggleOn(GroupedSwitch& toggle, bool sendCallback);
    bool IsAnyOn(const GroupedSwitch* except = nullptr) const;

private:
    bool Contains(const GroupedSwitch& toggle) const;

    std::vector<Ref<GroupedSwitch>> _toggles;
};

/// What toggles and radio buttons share: on or off, alone or in a group.
class GroupedSwitch : public Selectable {
    Q_OBJECT
    Q_PROPERTY(bool isOn MEMBER _isOn NOTIFY IsOnChanged)
    Q_PROPERTY(pw::SwitchGroup* group MEMBER _group)

public:
    /// Not raised for a switch that its group turns off.
    Event<bool> ValueChangedEvent;

    bool IsOn() const { return _isOn; }
    /// Refused for the last one that is on in a group that needs one.
    void SetIsOn(bool isOn);
    /// Without animation or event, and the group is not told.
    void SetValueWithoutNotify(bool isOn) { Store(isOn, false); }

    /// What a click does.
    virtual void OnSubmit() = 0;
    void OnPointerClick(const PointerEventData&) override;

Q_SIGNALS:
    void IsOnChanged();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void ShowValue(bool isAnimated) = 0;

private:
    void Store(bool isOn, bool isAnimated);
    bool FollowsGroup() const;

    bool _isOn = false;
    Ref<SwitchGroup> _group;
};

} // namespace pw

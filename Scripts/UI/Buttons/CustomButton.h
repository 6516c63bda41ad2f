#pragma once

#include "Platform/Ui/Selectable.h"
#include "Scripts/UI/Buttons/ICustomSelectable.h"

namespace pw {

struct SessionStatus;

/// The button of every menu. One that `requiresOnline` is grey while the player is offline, and a click then explains
/// why instead of raising `OnClick`.
class CustomButton : public Selectable, public ICustomSelectable {
    Q_OBJECT
    Q_PROPERTY(bool requiresOnline MEMBER _requiresOnline)

public:
    /// What a click does.
    virtual void OnSubmit();

    bool WaitingForConnection() const;
    bool IsButtonPressed() const { return IsPressed(); }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnSelect() override;
    void OnDeselect() override;
    /// Only for a button that requires a connection. Also called on enabling, with the current status twice.
    virtual void OnSessionStatusChanged(const SessionStatus& oldSessionStatus, const SessionStatus& newSessionStatus);

    bool _requiresOnline = false;
};

} // namespace pw

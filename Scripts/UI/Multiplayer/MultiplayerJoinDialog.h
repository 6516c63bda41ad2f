#pragma once

#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Controls/CustomInputField.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

/// Asks for a lobby's code and joins it. It destroys itself when it is closed.
class MultiplayerJoinDialog : public MenuPanel {
    Q_OBJECT
    Q_PROPERTY(pw::CustomInputField* inputField MEMBER _inputField REQUIRED)
    Q_PROPERTY(pw::CustomButton* joinButton MEMBER _joinButton REQUIRED)
    /// Active while connecting.
    Q_PROPERTY(pw::RectItem* busyIndicator MEMBER _busyIndicator REQUIRED)

public:
    bool IsRestorable() const override { return false; }

protected:
    void OnStarted() override;
    Task<> EnterTransition() override;
    Task<> ExitTransition() override;
    void OnPostEnterTransition() override;
    void OnPostExitTransition() override;

private:
    void OnJoinButtonClicked();
    Task<> OnInputFieldSubmit(std::string joinCode);
    void SetConnecting(bool isConnecting);

    Ref<CustomInputField> _inputField;
    Ref<CustomButton> _joinButton;
    Ref<RectItem> _busyIndicator;
    bool _isConnecting = false;
};

} // namespace pw

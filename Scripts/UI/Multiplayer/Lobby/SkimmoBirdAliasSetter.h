#pragma once

#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

class SkimmoNetworkBird;

/// Renames the local bird for as long as the lobby lasts. It opens once it is instantiated, and destroys itself when it
/// is closed. It leaves the dimmer and the touch controls to the lobby menu that it covers.
class SkimmoBirdAliasSetter : public MenuPanel {
    Q_OBJECT
    /// What pops in.
    Q_PROPERTY(pw::RectItem* window MEMBER _window REQUIRED)
    Q_PROPERTY(pw::CustomButton* submitButton MEMBER _submitButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* cancelButton MEMBER _cancelButton REQUIRED)
    Q_PROPERTY(pw::InputField* inputField MEMBER _inputField REQUIRED)
    /// Shows the present name.
    Q_PROPERTY(pw::Label* placeholder MEMBER _placeholder REQUIRED)

protected:
    void OnStarted() override;
    Task<> EnterTransition() override;
    Task<> ExitTransition() override;
    void OnPreEnterTransition() override;
    void OnPostEnterTransition() override;
    void OnPostExitTransition() override;

private:
    void OnSubmitButtonPressed() { OnInputFieldSubmit(_inputField->Text()); }
    void OnInputFieldSubmit(const std::string& alias);

    Ref<RectItem> _window;
    Ref<CustomButton> _submitButton, _cancelButton;
    Ref<InputField> _inputField;
    Ref<Label> _placeholder;
    Ref<SkimmoNetworkBird> _localNetworkBird;
};

} // namespace pw

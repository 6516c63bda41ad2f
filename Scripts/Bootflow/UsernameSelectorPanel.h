#pragma once

#include "Scripts/Rules/PlayerName.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Controls/CustomInputField.h"

namespace pw {

/// A field for the player's name, which says what is wrong with it as it is typed.
class UsernameSelectorPanel : public Component {
    Q_OBJECT
    Q_PROPERTY(int minCharacterLimit MEMBER _minCharacterLimit)
    Q_PROPERTY(int maxCharacterLimit MEMBER _maxCharacterLimit)
    Q_PROPERTY(pw::CustomInputField* inputField MEMBER InputField REQUIRED)
    /// Takes the two limits.
    Q_PROPERTY(QString characterLengthWarning MEMBER _characterLengthWarning REQUIRED)
    Q_PROPERTY(QString invalidUsernameWarning MEMBER _invalidUsernameWarning REQUIRED)
    Q_PROPERTY(pw::CustomButton* submitButton MEMBER _submitButton REQUIRED)

public:
    Ref<CustomInputField> InputField;
    /// With a valid name, as it was typed.
    Event<const std::string&> UsernameSubmitted;

    /// The backend would not take the name. The player may change it, or try again.
    void ShowRefusal();

protected:
    void OnStarted() override;

private:
    Task<> Prefill();
    void OnValueChanged(const std::string& text);
    void ShowWarning(const std::optional<LocalizedString>& warning);
    void Submit();

    int _minCharacterLimit = rules::MinPlayerNameLength;
    int _maxCharacterLimit = rules::MaxPlayerNameLength;
    LocalizedString _characterLengthWarning;
    LocalizedString _invalidUsernameWarning;
    Ref<CustomButton> _submitButton;
    bool _isValid = true;
};

} // namespace pw

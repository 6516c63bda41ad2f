#pragma once

#include "Platform/Ui/InputField.h"

namespace pw {

/// A text input among its object's children, with a line above and below it and a look for errors.
class CustomInputField : public RectComponent {
    Q_OBJECT
    Q_PROPERTY(pw::Label* upperTextLocalizeStringEvent MEMBER UpperTextLocalizeStringEvent REQUIRED)
    Q_PROPERTY(pw::Label* placeholderTextLocalizeStringEvent MEMBER PlaceholderTextLocalizeStringEvent REQUIRED)
    Q_PROPERTY(pw::Label* lowerTextLocalizeStringEvent MEMBER LowerTextLocalizeStringEvent REQUIRED)
    Q_PROPERTY(pw::Graphic* inputFieldImage MEMBER _inputFieldImage)
    Q_PROPERTY(QColor errorInputFieldColor MEMBER _errorInputFieldColor)
    Q_PROPERTY(QColor errorTextColor MEMBER _errorTextColor)

public:
    struct SetupInfo {
        LocalizedString UpperTextStringReference;
        LocalizedString PlaceholderTextStringReference;
        LocalizedString LowerTextStringReference;
        std::function<void(const std::string&)> SubmitCallback;
    };

    Ref<Label> UpperTextLocalizeStringEvent;
    Ref<Label> PlaceholderTextLocalizeStringEvent;
    Ref<Label> LowerTextLocalizeStringEvent;

    pw::InputField& InputField() const;
    std::string InputText() const { return InputField().Text(); }

    /// Clears the text. The callback runs for the first submit only.
    void Setup(const SetupInfo& setupInfo);
    void OnSubmit(const std::string& text);

    /// Reddens and shakes the field.
    void SetToErrorState();
    void WipeErrorState();

private:
    Ref<Graphic> _inputFieldImage;
    QColor _errorInputFieldColor = Qt::white;
    QColor _errorTextColor = Qt::red;
    std::function<void(const std::string&)> _submitCallback;
    /// Empty unless in the error state.
    std::vector<std::pair<Ref<Graphic>, Color>> _defaultColors;
};

} // namespace pw

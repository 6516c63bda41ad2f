/*
 * Prepares a text field for one answer and switches its error look on and off. Setup stores a
 * callback that OnSubmit uses up, so a further answer needs a further Setup. The error look keeps
 * the colours it replaces in _defaultColors, from which WipeErrorState restores them.
 */
#include "Scripts/UI/Controls/CustomInputField.h"

#include "Platform/Tween/Tweens.h"

namespace pw {

PW_QML_TYPE(CustomInputField)

InputField& CustomInputField::InputField() const {
    return *Ref(Object().GetComponentInChildren<pw::InputField>(true));
}

void CustomInputField::Setup(const SetupInfo& setupInfo) {
    InputField().SetText({});
    UpperTextLocalizeStringEvent->SetLocalized(setupInfo.UpperTextStringReference);
    LowerTextLocalizeStringEvent->SetLocalized(setupInfo.LowerTextStringReference);
    PlaceholderTextLocalizeStringEvent->SetLocalized(setupInfo.PlaceholderTextStringReference);
    _submitCallback = setupInfo.SubmitCallback;
    InputField().Submitted.Unsubscribe(this);
    InputField().Submitted.Subscribe(this, &CustomInputField::OnSubmit);
}

void CustomInputField::OnSubmit(const std::string& text) {
    // Emptied before the call, so that a callback which calls Setup again does not lose the new
    // callback.
    if (const auto callback = std::exchange(_submitCallback, nullptr))
        callback(text);
}

void CustomInputField::SetToErrorState() {
    if (!_inputFieldImage)
        return;
    // Without this, a second error in a row would save the error colours as the defaults.
    WipeErrorState();
    const auto tint = [this](Graphic* graphic, Color color) {
        _defaultColors.emplace_back(graphic, graphic->GetColor());
        graphic->SetColor(color);
    };
    tint(_inputFieldImage, _errorInputFieldColor);
    for (Label* label : Object().GetComponentsInChildren<Label>(true))
        tint(label, _errorTextColor);

    // Ends a shake that still runs, so that the new one starts from the resting position.
    Tweens::Complete(_inputFieldImage);
    Tweens::ShakePosition(_inputFieldImage, 5, 0.3f, {.Vibrato = 5});
}

void CustomInputField::WipeErrorState() {
    for (const auto& [graphic, color] : std::exchange(_defaultColors, {})) {
        if (graphic)
            graphic->SetColor(color);
    }
}

} // namespace pw

#include "moc_CustomInputField.cpp"

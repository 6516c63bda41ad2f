/*
 * Judges the name at each change of the text and lets it be submitted only while it passes.
 * OnValueChanged sets the warning, _isValid and the button together, and Submit relies on that
 * flag, whether the button or the field called it. Prefill puts its first text through the same
 * check.
 */
#include "Scripts/Bootflow/UsernameSelectorPanel.h"

#include "Platform/Services/Device/GamesService.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

PW_QML_TYPE(UsernameSelectorPanel)

void UsernameSelectorPanel::OnStarted() {
    InputField->InputField().ValueChanged.Subscribe(this, &UsernameSelectorPanel::OnValueChanged);
    InputField->InputField().Submitted.Subscribe(this, &UsernameSelectorPanel::Submit);
    _submitButton->OnClick.Subscribe(this, &UsernameSelectorPanel::Submit);
    Prefill();
}

Task<> UsernameSelectorPanel::Prefill() {
    // A signed-in player's name comes first, and the account's own name is the fallback.
    const std::optional<GamesService::Player> player = co_await GamesService::SignInAsync();
    InputField->InputField().SetText(player ? player->UserName
                                            : SkimmoClientSessionManager::Singleton()->AccountDetails().PlayerName);
    // An empty field has not changed, and must not pass unjudged.
    OnValueChanged(InputField->InputText());
}

void UsernameSelectorPanel::OnValueChanged(const std::string& text) {
    const rules::NameVerdict verdict = rules::CheckPlayerName(text, _minCharacterLimit, _maxCharacterLimit);
    switch (verdict) {
    case rules::NameVerdict::Valid: ShowWarning({}); break;
    case rules::NameVerdict::WrongLength:
        ShowWarning(_characterLengthWarning.With(_minCharacterLimit, _maxCharacterLimit));
        break;
    case rules::NameVerdict::Refused: ShowWarning(_invalidUsernameWarning); break;
    }
    _isValid = verdict == rules::NameVerdict::Valid;
    _submitButton->SetInteractable(_isValid);
}

// Leaves _isValid and the button alone, so the same name can be sent again. The error state must
// be set last, because ShowWarning wipes it.
void UsernameSelectorPanel::ShowRefusal() {
    ShowWarning(_invalidUsernameWarning);
    InputField->SetToErrorState();
}

void UsernameSelectorPanel::ShowWarning(const std::optional<LocalizedString>& warning) {
    InputField->WipeErrorState();
    Label& lowerText = *InputField->LowerTextLocalizeStringEvent;
    if (warning)
        lowerText.SetLocalized(*warning);
    lowerText.SetActive(warning.has_value());
}

void UsernameSelectorPanel::Submit() {
    // The field's Submitted event does not pass through the button, so a disabled button alone
    // would not stop a bad name.
    if (_isValid)
        UsernameSubmitted.Raise(InputField->InputText());
}

} // namespace pw

#include "moc_UsernameSelectorPanel.cpp"

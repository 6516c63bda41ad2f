/*
 * Puts one question at a time to the player and runs the callback that fits the answer. Show parks
 * the request in _nextRequest; OnOpening moves it to _currentRequest and fills the dialog from it;
 * OnClosed clears it. The handlers check IsActive() before they read _currentRequest, since clicks
 * and keys can also arrive when no question is open. The class also asks its own question when a
 * menu requests to quit the game.
 */
#include "Scripts/UI/Dialogs/ConfirmationDialog.h"

#include "Platform/Core/Application.h"

namespace pw {

PW_QML_TYPE(ConfirmationDialog)

namespace {

Ref<ConfirmationDialog> s_instance;

} // namespace

Ref<ConfirmationDialog> ConfirmationDialog::Instance() {
    return s_instance;
}

void ConfirmationDialog::Show(Request request) {
    // A request that still waits to open blocks others too, or the newer one would overwrite it.
    if (s_instance->IsInStack() || s_instance->_nextRequest)
        return Log::Error("Confirmation dialog is already active.");
    s_instance->_nextRequest = std::move(request);
    s_instance->OpenIfWanted();
}

void ConfirmationDialog::OnCreated() {
    if (!Claim(s_instance, *this))
        return;
    ModalDialog::OnCreated();
    _yesButton->OnClick.Subscribe(this, &ConfirmationDialog::OnYes);
    _noButton->OnClick.Subscribe(this, &ConfirmationDialog::OnNo);
    _closeButton->OnClick.Subscribe(this, &ConfirmationDialog::Close);
    QuitGameDialogRequested.Subscribe(this, [this](MenuPanel&) { AskToQuit(); });
}

void ConfirmationDialog::OnStarted() {
    ModalDialog::OnStarted();
    // An error speaks of the text that was refused, so it goes with the next edit. Submitting the
    // text counts as a click on yes and passes the same validation.
    _inputField->InputField().ValueChanged.Subscribe(this, [this](const std::string&) { WipeErrorState(); });
    _inputField->InputField().Submitted.Subscribe(this, [this](const std::string&) { OnYes(); });
}

void ConfirmationDialog::AskToQuit() {
    // A menu that is uncovered at once also hears the back key that uncovered it.
    if (IsTransitioning())
        return;
    // AutoCloseAfterClick stays false, so the no button closes the dialog through its own
    // callback.
    Show({.CanBeClosed = true,
          .HeaderLocalizedString = LocalizedString("EXIT_GAME_HEADER"),
          .BodyLocalizedString = LocalizedString("EXIT_GAME_BODY"),
          .YesCallback = &Application::Quit,
          .NoCallback = [this] { Pop(); }});
}

void ConfirmationDialog::OnOpening() {
    // Emptying _nextRequest makes WantsToOpen() false, so the same question does not open a second
    // time.
    _currentRequest = std::exchange(_nextRequest, std::nullopt);
    if (!_currentRequest)
        throw InvalidOperationException(
            "Request was pushed without a Request set! This menu should only be pushed via Show method.");
    const Request& request = *_currentRequest;
    // IsDestructive() reads _currentRequest, so bindings to it are told as soon as that has
    // changed.
    Q_EMIT RequestChanged();

    _headerLocalizeEvent->SetLocalized(Filled(request.HeaderLocalizedString, request.HeaderLocalizedStringArguments));
    _bodyLocalizeEvent->SetLocalized(Filled(request.BodyLocalizedString, request.BodyLocalizedStringArguments));
    _yesButtonLocalizeEvent->SetLocalized(request.YesButtonLocalizedString);
    _noButtonLocalizeEvent->SetLocalized(request.NoButtonLocalizedString);
    _yesButton->Object().SetActive(bool(request.YesCallback));
    _noButton->Object().SetActive(bool(request.NoCallback));
    _closeButton->Object().SetActive(request.ShowCloseButton);
    _inputField->Object().SetActive(request.RequiresInput);

    Label& placeholder = *_inputField->PlaceholderTextLocalizeStringEvent;
    // The plain placeholder is used only when there is no localized one.
    if (request.InputPlaceholderLocalization.IsEmpty())
        placeholder.SetText(request.InputPlaceholderLocalizationText);
    else
        placeholder.SetLocalized(request.InputPlaceholderLocalization);
}

void ConfirmationDialog::OnClosed() {
    // Taken out before the callback runs, so that the old request no longer stands while the
    // callback does its work. The local copy keeps the callback alive.
    const std::optional<Request> request = std::exchange(_currentRequest, std::nullopt);
    _inputField->InputField().SetText({});
    _inputField->Object().SetActive(false);
    WipeErrorState();
    // Comes last, so that the clearing above cannot undo anything the callback sets up.
    if (request->CloseCallback)
        request->CloseCallback();
}

void ConfirmationDialog::OnYes() {
    if (!IsActive())
        return;
    // Without a validator any input is accepted, even an empty one. A refused input shows its
    // error, keeps the dialog open and does not run YesCallback.
    if (_currentRequest->RequiresInput && _currentRequest->InputValidation) {
        const auto [isValid, error] = _currentRequest->InputValidation(_inputField->InputText());
        if (!isValid)
            return SetToErrorState(error);
    }
    Answer(_currentRequest->YesCallback);
}

void ConfirmationDialog::OnNo() {
    if (IsActive())
        Answer(_currentRequest->NoCallback);
}

// The callback is a copy, since it may close the dialog and so end the request.
void ConfirmationDialog::Answer(std::function<void()> callback) {
    // Read before the callback, which may close the dialog and leave _currentRequest empty.
    const bool closes = _currentRequest->AutoCloseAfterClick;
    if (callback)
        callback();
    if (closes)
        Close();
}

void ConfirmationDialog::Close() {
    // Does nothing if the callback in Answer has already closed the dialog, so there is no second
    // pop. CanBeClosed is not asked, as it governs the back key alone.
    if (IsActive())
        Pop();
}

void ConfirmationDialog::OnBackButtonPressed() {
    if (IsActive() && _currentRequest->CanBeClosed)
        Pop();
}

void ConfirmationDialog::OnTapToCloseButtonPressed() {
    // Without a NoCallback, a tap closes the dialog only if AutoCloseAfterClick is set.
    if (IsActive() && _currentRequest->CanTapEmptyAreaToDismiss)
        OnNo();
}

void ConfirmationDialog::SetToErrorState(const LocalizedString& errorMessage) {
    _inputField->SetToErrorState();
    _errorLocalizeEvent->SetLocalized(errorMessage);
}

void ConfirmationDialog::WipeErrorState() {
    _inputField->WipeErrorState();
    _errorLocalizeEvent->SetText({});
}

} // namespace pw

#include "moc_ConfirmationDialog.cpp"

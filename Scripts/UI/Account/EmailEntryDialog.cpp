/*
 * Runs one shared dialog for one request at a time. `Show` parks the request and asks for an
 * opening, `OnOpening` makes it the current one and fills in the texts, and `OnClosed` drops it
 * and wipes the fields. In between, typing decides whether submit is available, and submitting or
 * cancelling hands over to the request's callbacks.
 */
#include "Scripts/UI/Account/EmailEntryDialog.h"

#include "Scripts/UI/Buttons/Availability.h"

namespace pw {

PW_QML_TYPE(EmailEntryDialog)

namespace {

Ref<EmailEntryDialog> s_instance;

} // namespace

Ref<EmailEntryDialog> EmailEntryDialog::Instance() {
    return s_instance;
}

void EmailEntryDialog::Show(Request request) {
    // The stack shows a dialog that is open, `_nextRequest` one that still waits to be pushed.
    // Either turns the new request away.
    if (s_instance->IsInStack() || s_instance->_nextRequest)
        return Log::Error("Email Entry dialog is already active.");
    s_instance->_nextRequest = std::move(request);
    s_instance->OpenIfWanted();
}

void EmailEntryDialog::OnCreated() {
    // An instance that does not get the shared slot stops here, without the base set-up or any
    // subscription.
    if (!Claim(s_instance, *this))
        return;
    ModalDialog::OnCreated();
    _submitButton->OnClick.Subscribe(this, &EmailEntryDialog::OnSubmitButtonPressed);
    _cancelButton->OnClick.Subscribe(this, [this] { OnCancelButtonPressed(); });
}

void EmailEntryDialog::OnStarted() {
    ModalDialog::OnStarted();
    InputField& email = _inputEmailAddressField->InputField();
    InputField& password = _inputPasswordField->InputField();
    email.ValueChanged.Subscribe(this, &EmailEntryDialog::OnInputChanged);
    password.ValueChanged.Subscribe(this, &EmailEntryDialog::OnInputChanged);
    email.Submitted.Subscribe(this, [this](const std::string&) { _inputPasswordField->InputField().Select(); });
    password.Submitted.Subscribe(this, [this](const std::string&) { OnSubmitButtonPressed(); });
}

void EmailEntryDialog::OnOpening() {
    // Emptying `_nextRequest` makes `WantsToOpen` false again, so one request opens the dialog
    // once.
    _currentRequest = std::exchange(_nextRequest, std::nullopt);
    if (!_currentRequest)
        throw InvalidOperationException(
            "Request was pushed without a Request set! This menu should only be pushed via Show method.");
    const Request& request = *_currentRequest;

    _headerLocalizeEvent->SetLocalized(Filled(request.HeaderLocalizedString, request.HeaderLocalizedStringArguments));
    _bodyLocalizeEvent->SetLocalized(Filled(request.BodyLocalizedString, request.BodyLocalizedStringArguments));
    _hasSubmitted = false;
    ClearFields();
    SetAvailable(*_submitButton, false);
    SetAvailable(*_cancelButton, true);
}

void EmailEntryDialog::OnClosed() {
    // Taken out before the callback runs, which therefore finds no current request and empty
    // fields.
    const std::optional<Request> request = std::exchange(_currentRequest, std::nullopt);
    ClearFields();
    if (request->CloseCallback)
        request->CloseCallback();
}

void EmailEntryDialog::ClearFields() {
    _inputEmailAddressField->InputField().SetText({});
    _inputPasswordField->InputField().SetText({});
}

void EmailEntryDialog::OnInputChanged(const std::string&) {
    // An address without a password leaves submit grey. After a submit it stays grey whatever is
    // typed, until the next opening resets `_hasSubmitted`.
    const bool isComplete = !_inputEmailAddressField->InputText().empty() && !_inputPasswordField->InputText().empty();
    SetAvailable(*_submitButton, isComplete && !_hasSubmitted);
}

void EmailEntryDialog::OnSubmitButtonPressed() {
    // Submitting from the password field comes here without a click, so the button's state has to
    // be checked too.
    if (!IsActive() || !_submitButton->IsUsable())
        return;
    _hasSubmitted = true;
    SetAvailable(*_submitButton, false);
    SetAvailable(*_cancelButton, false);

    // A copy, since the callback may close the dialog and so end the request.
    const Request request = *_currentRequest;
    if (request.SubmittedCallback)
        request.SubmittedCallback(_inputEmailAddressField->InputText(), _inputPasswordField->InputText());
    // Asks again whether the dialog is active, because the callback may already have popped it.
    if (request.AutoCloseAfterClick && IsActive())
        Pop();
}

Task<> EmailEntryDialog::OnCancelButtonPressed() {
    if (!IsActive())
        co_return;
    // Copied before the pop, since `OnClosed` clears `_currentRequest` while this waits.
    const std::function<void()> callback = _currentRequest->CancelledCallback;
    if (_currentRequest->AutoCloseAfterClick)
        co_await PopAsync(true, true);
    if (callback)
        callback();
}

void EmailEntryDialog::OnBackButtonPressed() {
    if (IsActive() && _currentRequest->CanBeClosed)
        OnCancelButtonPressed();
}

void EmailEntryDialog::OnTapToCloseButtonPressed() {
    if (IsActive() && _currentRequest->CanTapEmptyAreaToDismiss)
        OnCancelButtonPressed();
}

} // namespace pw

#include "moc_EmailEntryDialog.cpp"

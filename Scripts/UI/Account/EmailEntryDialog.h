#pragma once

#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Controls/CustomInputField.h"
#include "Scripts/UI/Dialogs/ModalDialog.h"

namespace pw {

/// Asks for an e-mail address and a password. The password goes to the request's callback and nowhere else.
class EmailEntryDialog : public ModalDialog {
    Q_OBJECT
    Q_PROPERTY(pw::CustomButton* submitButton MEMBER _submitButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* cancelButton MEMBER _cancelButton REQUIRED)
    Q_PROPERTY(pw::CustomInputField* inputEmailAddressField MEMBER _inputEmailAddressField REQUIRED)
    Q_PROPERTY(pw::CustomInputField* inputPasswordField MEMBER _inputPasswordField REQUIRED)
    Q_PROPERTY(pw::Label* headerLocalizeEvent MEMBER _headerLocalizeEvent REQUIRED)
    Q_PROPERTY(pw::Label* bodyLocalizeEvent MEMBER _bodyLocalizeEvent REQUIRED)

public:
    struct Request {
        /// The back key cancels.
        bool CanBeClosed = false;
        /// Otherwise the callbacks pop the dialog.
        bool AutoCloseAfterClick = false;
        bool CanTapEmptyAreaToDismiss = false;
        LocalizedString HeaderLocalizedString;
        LocalizedArguments HeaderLocalizedStringArguments;
        LocalizedString BodyLocalizedString;
        LocalizedArguments BodyLocalizedStringArguments;
        std::function<void(const std::string& email, const std::string& password)> SubmittedCallback;
        std::function<void()> CancelledCallback;
        /// Runs when the dialog has gone, however it was closed.
        std::function<void()> CloseCallback;
    };

    static Ref<EmailEntryDialog> Instance();
    /// Waits for a running push or pop. While another request stands, this one is dropped with an error.
    static void Show(Request request);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnBackButtonPressed() override;
    void OnTapToCloseButtonPressed() override;

    bool WantsToOpen() const override { return _nextRequest.has_value(); }
    void OnOpening() override;
    void OnClosed() override;

private:
    void OnInputChanged(const std::string& text);
    void OnSubmitButtonPressed();
    Task<> OnCancelButtonPressed();
    void ClearFields();

    Ref<CustomButton> _submitButton;
    Ref<CustomButton> _cancelButton;
    Ref<CustomInputField> _inputEmailAddressField;
    Ref<CustomInputField> _inputPasswordField;
    Ref<Label> _headerLocalizeEvent;
    Ref<Label> _bodyLocalizeEvent;

    std::optional<Request> _nextRequest;
    std::optional<Request> _currentRequest;
    bool _hasSubmitted = false;
};

} // namespace pw

#pragma once

#include "Platform/Ui/Label.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Controls/CustomInputField.h"
#include "Scripts/UI/Dialogs/ModalDialog.h"

namespace pw {

/// Asks a yes-or-no question, one at a time.
class ConfirmationDialog : public ModalDialog {
    Q_OBJECT
    Q_PROPERTY(pw::CustomButton* yesButton MEMBER _yesButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* noButton MEMBER _noButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(pw::Label* headerLocalizeEvent MEMBER _headerLocalizeEvent REQUIRED)
    Q_PROPERTY(pw::Label* bodyLocalizeEvent MEMBER _bodyLocalizeEvent REQUIRED)
    Q_PROPERTY(pw::Label* yesButtonLocalizeEvent MEMBER _yesButtonLocalizeEvent REQUIRED)
    Q_PROPERTY(pw::Label* noButtonLocalizeEvent MEMBER _noButtonLocalizeEvent REQUIRED)
    Q_PROPERTY(pw::Label* errorLocalizeEvent MEMBER _errorLocalizeEvent REQUIRED)
    Q_PROPERTY(pw::CustomInputField* inputField MEMBER _inputField REQUIRED)
    Q_PROPERTY(bool isDestructive READ IsDestructive NOTIFY RequestChanged)

public:
    struct PresetHeaders {
        static inline const LocalizedString AreYouSure{"DIALOG_ARE_YOU_SURE"};
    };

    struct Request {
        /// By the back key.
        bool CanBeClosed = false;
        bool AutoCloseAfterClick = false;
        /// A tap beside the dialog answers no.
        bool CanTapEmptyAreaToDismiss = false;
        bool ShowCloseButton = false;
        /// A yes cannot be undone, and its button is red.
        bool IsDestructive = false;
        LocalizedString HeaderLocalizedString;
        LocalizedArguments HeaderLocalizedStringArguments;
        LocalizedString BodyLocalizedString;
        LocalizedArguments BodyLocalizedStringArguments;
        LocalizedString YesButtonLocalizedString{"GENERAL_YeS"};
        LocalizedString NoButtonLocalizedString{"GENERAL_NO"};
        /// A button shows only if it has a callback.
        std::function<void()> YesCallback;
        std::function<void()> NoCallback;
        /// Runs when the dialog has gone, however it was closed.
        std::function<void()> CloseCallback;
        bool RequiresInput = false;
        LocalizedString InputPlaceholderLocalization;
        std::string InputPlaceholderLocalizationText;
        /// Whether the input allows a yes, and if not, why.
        std::function<std::pair<bool, LocalizedString>(const std::string&)> InputValidation;
    };

    static Ref<ConfirmationDialog> Instance();
    /// Waits for a running push or pop. While another question stands, this one is dropped with an error.
    static void Show(Request request);

    void SetToErrorState(const LocalizedString& errorMessage);
    void WipeErrorState();
    bool IsDestructive() const { return _currentRequest && _currentRequest->IsDestructive; }

Q_SIGNALS:
    void RequestChanged();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnBackButtonPressed() override;
    void OnTapToCloseButtonPressed() override;

    bool WantsToOpen() const override { return _nextRequest.has_value(); }
    void OnOpening() override;
    void OnClosed() override;

private:
    void AskToQuit();
    void OnYes();
    void OnNo();
    void Answer(std::function<void()> callback);
    void Close();

    Ref<CustomButton> _yesButton;
    Ref<CustomButton> _noButton;
    Ref<CustomButton> _closeButton;
    Ref<Label> _headerLocalizeEvent;
    Ref<Label> _bodyLocalizeEvent;
    Ref<Label> _yesButtonLocalizeEvent;
    Ref<Label> _noButtonLocalizeEvent;
    Ref<Label> _errorLocalizeEvent;
    Ref<CustomInputField> _inputField;

    std::optional<Request> _nextRequest;
    std::optional<Request> _currentRequest;
};

} // namespace pw

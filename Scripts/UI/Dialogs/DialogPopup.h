#pragma once

#include "Platform/Scene/Template.h"
#include "Platform/Ui/Label.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Dialogs/ModalDialog.h"

#include <deque>

namespace pw {

/// The message dialog. Requests are never dropped: they are shown in order, half a second apart.
///
///     DialogPopup::GenericOkPreset().WithLocalizedText(header, body).Show();
class DialogPopup : public ModalDialog {
    Q_OBJECT
    Q_PROPERTY(pw::Label* headerText MEMBER _headerText REQUIRED)
    Q_PROPERTY(pw::Label* bodyText MEMBER _bodyText REQUIRED)
    Q_PROPERTY(pw::CustomButton* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(pw::RectItem* footerTransform MEMBER _footerTransform REQUIRED)
    /// A button face.
    Q_PROPERTY(QString footerButtonTemplate MEMBER _footerButtonTemplate REQUIRED)
    Q_PROPERTY(QString defaultButtonLocalizedString MEMBER _defaultButtonLocalizedString REQUIRED)

public:
    enum class SkimmoFooterButtonColor { Blue, Green, Red, Pink, Yellow };

    struct DialogFooterButton {
        /// Empty for "OK".
        pw::LocalizedString LocalizedString;
        std::function<void()> ClickCallback;
        /// The callback then runs once the dialog has gone.
        bool ShouldCloseOnClick = true;
        SkimmoFooterButtonColor Color = SkimmoFooterButtonColor::Blue;
    };

    /// What is kept of an exception until its turn comes.
    struct ShownException {
        std::string Type;
        std::string Message;
        std::optional<LocalizedString> LocalizedError;
    };

    /// A request. Plain texts are shown literally; a localized one wins over a plain one.
    struct Builder {
        std::string HeaderString;
        std::string BodyString;
        Anchor::Preset BodyTextAlignment = Anchor::Center;
        LocalizedString HeaderLocalizedString;
        LocalizedString BodyLocalizedString;
        std::vector<DialogFooterButton> FooterButtons;
        bool ShowOverlayBackground = false;
        /// Only together with `CanBeClosed`.
        bool CanTapEmptyAreaToClose = false;
        /// By the close button and the back key.
        bool CanBeClosed = false;
        std::optional<ShownException> Exception;

        // Each changes the builder and returns a copy.
        Builder WithPreset(const Builder& preset);
        Builder WithStringText(std::string headerString, std::string bodyString);
        Builder WithLocalizedText(LocalizedString localizedHeaderString, LocalizedString localizedBodyString);
        /// The body is the exception's localized error, or else `message`, or else the exception's own message.
        Builder WithException(const std::exception& exception, const std::optional<std::string>& message = {});
        Builder WithButton(DialogFooterButton button);
        Builder WithButton(LocalizedString localizedString, std::function<void()> clickCallback,
                           bool shouldCloseDialogOnClick = true,
                           SkimmoFooterButtonColor color = SkimmoFooterButtonColor::Blue);
        Builder WithOverlayBackground();
        Builder WithTapEmptyAreaCloseBehaviour();
        Builder WithCloseButton(bool canBeClosed = true);

        void Show() const;
    };

    static Ref<DialogPopup> Instance();

    /// Its button copies the message.
    static Builder ExceptionPreset();
    /// Has no texts.
    static Builder GenericOkPreset();
    /// Its button signs in again. The body has the variable "OfflineReason".
    static Builder ConnectionRequiredPreset();
    /// Has no buttons.
    static Builder InsufficientFundsPreset();
    /// Has no buttons and cannot be closed: the caller adds the way out.
    static Builder DisconnectedPreset();
    static Builder SessionErrorPreset();

    ButtonBehaviour BackButtonDisplayBehaviour() const override { return ButtonBehaviour::Ignore; }
    ButtonBehaviour DebugButtonDisplayBehaviour() const override { return ButtonBehaviour::Ignore; }
    ButtonBehaviour HatcheryButtonDisplayBehaviour() const override { return ButtonBehaviour::Ignore; }
    ButtonBehaviour SettingsButtonDisplayBehaviour() const override { return ButtonBehaviour::Ignore; }

protected:
    void OnCreated() override;
    void OnBackButtonPressed() override;
    void OnTapToCloseButtonPressed() override;

    bool WantsToOpen() const override;
    void OnOpening() override;
    void OnClosed() override;
    bool DimsBackground() const override { return _currentBuilder.ShowOverlayBackground; }

private:
    void Enqueue(Builder request);
    void ShowBody(const Builder& request);
    void AddFooterButton(const DialogFooterButton& button);
    Task<> OnFooterButtonClicked(DialogFooterButton button);
    void OnCopyMessageButtonClicked();
    Task<> TryReconnect();

    Ref<Label> _headerText;
    Ref<Label> _bodyText;
    Ref<CustomButton> _closeButton;
    Ref<RectItem> _footerTransform;
    Template _footerButtonTemplate;
    LocalizedString _defaultButtonLocalizedString;

    std::deque<Builder> _messageQueue;
    Builder _currentBuilder;
    /// In game time.
    double _nextOpeningTime = 0;
};

} // namespace pw

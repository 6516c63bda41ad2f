/*
 * Collects the texts, buttons and closing rules of a message and hands them to the dialog's queue.
 * Each step changes this builder and returns a copy of it, so in a chain the later steps act on
 * copies: after b.WithOverlayBackground().WithCloseButton(true), b has the overlay but not the
 * close setting. Use the result of the chain, or end it with Show.
 */
#include "Scripts/UI/Dialogs/DialogPopup.h"
#include "Scripts/Infrastructure/Errors/ExceptionExtensions.h"

namespace pw {

using Builder = DialogPopup::Builder;

Builder Builder::WithPreset(const Builder& preset) {
    // Everything but the exception is replaced, so a preset belongs before the steps that adjust
    // it.
    const std::optional<ShownException> exception = Exception;
    *this = preset;
    Exception = exception;
    return *this;
}

Builder Builder::WithStringText(std::string headerString, std::string bodyString) {
    // Shown only where the localized counterpart is empty.
    HeaderString = std::move(headerString);
    BodyString = std::move(bodyString);
    return *this;
}

Builder Builder::WithLocalizedText(LocalizedString localizedHeaderString, LocalizedString localizedBodyString) {
    HeaderLocalizedString = std::move(localizedHeaderString);
    BodyLocalizedString = std::move(localizedBodyString);
    return *this;
}

Builder Builder::WithException(const std::exception& exception, const std::optional<std::string>& message) {
    const Builder preset = ExceptionPreset();
    // Assigned rather than appended, so ExceptionPreset().WithException(e) has one copy button,
    // not two. Buttons added earlier are lost.
    FooterButtons = preset.FooterButtons;
    Exception = {TypeNameOf(exception), exception.what(), ExceptionExtensions::TryGetLocalizedString(exception)};
    if (message)
        BodyString = *message;
    return WithLocalizedText(preset.HeaderLocalizedString, preset.BodyLocalizedString);
}

Builder Builder::WithButton(DialogFooterButton button) {
    FooterButtons.push_back(std::move(button));
    return *this;
}

Builder Builder::WithButton(LocalizedString localizedString, std::function<void()> clickCallback,
                            bool shouldCloseDialogOnClick, SkimmoFooterButtonColor color) {
    return WithButton({std::move(localizedString), std::move(clickCallback), shouldCloseDialogOnClick, color});
}

Builder Builder::WithOverlayBackground() {
    ShowOverlayBackground = true;
    return *this;
}

Builder Builder::WithTapEmptyAreaCloseBehaviour() {
    // Has an effect only together with CanBeClosed, which the tap handler checks as well.
    CanTapEmptyAreaToClose = true;
    return *this;
}

Builder Builder::WithCloseButton(bool canBeClosed) {
    CanBeClosed = canBeClosed;
    return *this;
}

void Builder::Show() const {
    // The queue gets its own copy, so the builder can be changed or shown again afterwards.
    if (const Ref<DialogPopup> dialog = Instance())
        dialog->Enqueue(*this);
    else
        Log::Error("There is no message dialog to show a message in.");
}

} // namespace pw

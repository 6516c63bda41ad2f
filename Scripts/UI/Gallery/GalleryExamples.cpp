/*
 * Gives the gallery's buttons a sample dialog each, chosen by the example property, and its offer
 * a running countdown.
 */
#include "Scripts/UI/Gallery/GalleryExamples.h"

#include "Scripts/Infrastructure/Errors/ExceptionExtensions.h"
#include "Scripts/UI/Dialogs/AppUpdateRequiredDialog.h"
#include "Scripts/UI/Dialogs/ConfirmationDialog.h"
#include "Scripts/UI/Dialogs/DialogPopup.h"
#include "Scripts/UI/Timers/TimeRemainingDisplay.h"

namespace pw {

PW_QML_TYPE(GalleryDialogButton)
PW_QML_TYPE(GalleryOffer)

namespace {

void AskQuestion() {
    // The validator returns a verdict and a text. Only exactly "tweet" passes; "Tweet" or "tweet"
    // with a space after it yields false. The text comes along in both cases.
    ConfirmationDialog::Show({
        .CanBeClosed = true,
        .AutoCloseAfterClick = true,
        .ShowCloseButton = true,
        .HeaderLocalizedString = ConfirmationDialog::PresetHeaders::AreYouSure,
        .BodyLocalizedString = LocalizedString("EXIT_GAME_BODY"),
        .YesCallback = [] {},
        .NoCallback = [] {},
        .RequiresInput = true,
        .InputPlaceholderLocalizationText = "Type \"tweet\"",
        .InputValidation =
            [](const std::string& text) { return std::pair(text == "tweet", LocalizedString("DIALOG_RECONNECT")); },
    });
}

} // namespace

void GalleryDialogButton::OnSubmit() {
    CustomButton::OnSubmit();
    // Without a default case, compilers can warn when a new example has no branch here.
    switch (_example) {
    case Example::Message:
        return DialogPopup::GenericOkPreset()
            .WithStringText("Hello!", "Messages wait for their turn, and <b>never</b> read markup.")
            .WithButton(LocalizedString("GENERAL_CANCEL"), {}, true, DialogPopup::SkimmoFooterButtonColor::Red)
            .Show();
    // The exception is only built and handed over, not thrown, so no handler is involved.
    case Example::Exception: return ExceptionExtensions::ShowDialogPopup(Exception("The egg rolled off the table."));
    case Example::Question: return AskQuestion();
    case Example::Update: return AppUpdateRequiredDialog::Show();
    }
}

void GalleryOffer::OnStarted() {
    // Counted from the moment the component starts: 51 hours, or 2 days and 3 hours, ahead. The
    // object must carry a TimeRemainingDisplay.
    Require<TimeRemainingDisplay>().SetEndDate(Time::UtcNow() + std::chrono::hours(51), true);
}

} // namespace pw

#include "moc_GalleryExamples.cpp"

/*
 * Opens a dialog that sends the player to a download page chosen by platform. Show only marks the
 * dialog as wanted and asks for it to open; the mark stays until OnOpening clears it, so a delayed
 * opening is not lost.
 */
#include "Scripts/UI/Dialogs/AppUpdateRequiredDialog.h"

#include "Scripts/UI/Links/URLHandler.h"

namespace pw {

PW_QML_TYPE(AppUpdateRequiredDialog)

namespace {

Ref<AppUpdateRequiredDialog> s_instance;

QString RunningPlatform() {
    // On Linux the product type names the distribution, so the kernel type is used to give them
    // all one key, "linux". Android and iOS need their product type, since their kernels report
    // "linux" and "darwin".
    const QString product = QSysInfo::productType();
    return product == "android" || product == "ios" ? product : QSysInfo::kernelType();
}

} // namespace

Ref<AppUpdateRequiredDialog> AppUpdateRequiredDialog::Instance() {
    return s_instance;
}

void AppUpdateRequiredDialog::Show() {
    // OnCreated must have set the instance before this.
    if (s_instance->IsInStack())
        return Log::Error("App Update Required dialog is already active.");
    s_instance->_isWanted = true;
    s_instance->OpenIfWanted();
}

void AppUpdateRequiredDialog::OnCreated() {
    if (!Claim(s_instance, *this))
        return;
    ModalDialog::OnCreated();
    _downloadButton->OnClick.Subscribe(this, &AppUpdateRequiredDialog::OpenDownloadPage);
    _okayButton->OnClick.Subscribe(this, [] { PopAsync(false, true); });
}

void AppUpdateRequiredDialog::OnBackButtonPressed() {
    if (IsActive())
        _okayButton->OnSubmit();
}

void AppUpdateRequiredDialog::OpenDownloadPage() {
    const QString platform = RunningPlatform();
    const QString url = _downloadLinks.value(platform).toString().trimmed();
    // A missing key also gives an empty address, so it is tested first to tell it from an entry
    // that is blank, such as "  " after trimming.
    if (!_downloadLinks.contains(platform))
        Log::Error("Failed to find URL for platform: {0}", platform.toStdString());
    else if (url.isEmpty())
        Log::Error("Download URL is not set for platform: {0}", platform.toStdString());
    else
        URLHandler::Open(url.toStdString());
}

} // namespace pw

#include "moc_AppUpdateRequiredDialog.cpp"

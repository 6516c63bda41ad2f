#pragma once

#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Dialogs/ModalDialog.h"

namespace pw {

/// Tells the player that this version is too old, and offers the page where the new one is.
class AppUpdateRequiredDialog : public ModalDialog {
    Q_OBJECT
    Q_PROPERTY(pw::CustomButton* downloadButton MEMBER _downloadButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* okayButton MEMBER _okayButton REQUIRED)
    /// Addresses by the name that Qt gives the platform: "android", "ios", or the kernel's.
    Q_PROPERTY(QVariantMap downloadLinks MEMBER _downloadLinks REQUIRED)

public:
    static Ref<AppUpdateRequiredDialog> Instance();
    /// Waits for a running push or pop.
    static void Show();

    /// The back key clicks it too.
    CustomButton& OkayButton() const { return *_okayButton; }

protected:
    void OnCreated() override;
    void OnBackButtonPressed() override;

    bool WantsToOpen() const override { return _isWanted; }
    void OnOpening() override { _isWanted = false; }

private:
    void OpenDownloadPage();

    Ref<CustomButton> _downloadButton;
    Ref<CustomButton> _okayButton;
    QVariantMap _downloadLinks;
    bool _isWanted = false;
};

} // namespace pw

#pragma once

#include "Platform/Localization/LocalizedString.h"
#include "Scripts/UI/Account/BusyOverlay.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// Switches to an account that was secured elsewhere. After a failed attempt the account from before is signed in
/// again.
class SkimmoRecoverAccount : public Component {
    Q_OBJECT
    /// On a child, which is hidden while there is no network.
    Q_PROPERTY(pw::CustomButton* button MEMBER _button REQUIRED)
    Q_PROPERTY(QString recoverEmailHeaderLocalizedString MEMBER _recoverEmailHeaderLocalizedString REQUIRED)
    Q_PROPERTY(QString recoverEmailDescriptionLocalizedString MEMBER _recoverEmailDescriptionLocalizedString REQUIRED)
    Q_PROPERTY(QString recoveringAccountLocalizedString MEMBER _recoveringAccountLocalizedString REQUIRED)
    Q_PROPERTY(QString recoveryFailedLocalizedString MEMBER _recoveryFailedLocalizedString REQUIRED)

public:
    /// Whether it succeeded.
    Event<bool> RecoveryAttemptFinishedEvent;

    CustomButton& Button() const { return *_button; }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void OnRecoverClicked();
    void OnCancelled();
    Task<> OnRecoveryDetailsSubmitted(std::string email, std::string password);
    static Task<bool> TryRecover(std::string email, std::string password);

    Ref<CustomButton> _button;
    LocalizedString _recoverEmailHeaderLocalizedString;
    LocalizedString _recoverEmailDescriptionLocalizedString;
    LocalizedString _recoveringAccountLocalizedString;
    LocalizedString _recoveryFailedLocalizedString;
    BusyOverlay _overlay;
};

} // namespace pw

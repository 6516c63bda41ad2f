/*
 * Declares the component that ties the account rows to the session manager, the e-mail dialog and
 * the recovery button. Its flows meet in two places: `Refresh` decides which rows can be used, and
 * `GetIdentitesAsync` fills the stored identities that the secure row then reads. The overlay's
 * state and the deletion flag outlast the waits within a flow.
 */
#pragma once

#include "Platform/Scene/Template.h"
#include "Scripts/Framework/Backend/BrainCloudClientSessionManager.h"
#include "Scripts/UI/Account/SkimmoRecoverAccount.h"

namespace pw {

/// The rows that secure, recover and delete the account. They are grey until its identities have been read.
class AccountSettingUI : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::SkimmoRecoverAccount* recoverAccountButton MEMBER _recoverAccountButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* secureAccountButton MEMBER _secureAccountButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* deleteAccountButton MEMBER _deleteAccountButton REQUIRED)
    /// Says why the rows are grey.
    Q_PROPERTY(pw::RectItem* offlineHint MEMBER _offlineHint REQUIRED)
    Q_PROPERTY(QString undismissablePopupTemplate MEMBER _undismissablePopupTemplate REQUIRED)

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    using Identities = BrainCloudClientSessionManager::Identities;

    void SetButtonsAvailable(bool areAvailable);
    void Refresh();
    // Sets the rows and the hint by the outcome itself, then throws if the read failed.
    Task<Identities> GetIdentitesAsync();
    void OnRecoveryAttemptFinished(bool hasRecovered);

    void OnSecureAccountButtonClicked();
    void OnEmailEntryCancelled();
    Task<> AttachEmailCredentials(std::string email, std::string password);
    // Throws unless it ends signed in with these credentials.
    Task<> SignInWithAttachedEmail(std::string email, std::string password);
    static void ShowAccountSecuredPopup(const std::string& email);

    void OnDeleteAccountButtonClicked();
    Task<> OnDeleteAccountConfirmationButtonClicked();
    void OnDeleteAccountCancelButtonClicked();

    Ref<SkimmoRecoverAccount> _recoverAccountButton;
    Ref<CustomButton> _secureAccountButton;
    Ref<CustomButton> _deleteAccountButton;
    Ref<RectItem> _offlineHint;
    Template _undismissablePopupTemplate;

    /// As last read.
    Identities _identities;
    // Filled when the secure button is pressed, and used when attaching begins and ends.
    BusyOverlay _overlay;
    bool _isDeleting = false;
};

} // namespace pw

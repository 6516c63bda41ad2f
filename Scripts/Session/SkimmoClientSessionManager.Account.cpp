/*
 * Moves the account between device, memory and backend: it loads and saves the stored copy, signs
 * in, recovers an account by e-mail and deletes one. `_accountDetails` is the working copy and the
 * account payload its JSON form, which is what SaveLocalAccountDetails writes. A broadcast of
 * changed details leads to OnAccountDetailsChanged, which rebuilds the payload, so a change that
 * is not broadcast can be missing from the next save. A change of account also has to clear the
 * belongings that are cached outside this class.
 */
#include "Scripts/Session/SkimmoClientSessionManager.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/KeyValueStore.h"
#include "Platform/Services/Device/DeviceKeyStore.h"
#include "Scripts/DataManagement/Account/PendingLevelUps.h"
#include "Scripts/DataManagement/Account/SuperstarReveal.h"
#include "Scripts/DataManagement/DataFiles.h"
#include "Scripts/Framework/Session/TarvoKey.h"

namespace pw {

namespace {

constexpr const char* EmailAddressKey = "email_identity_email_address";
constexpr const char* EmailPasswordKey = "email_identity_password";

} // namespace

void SkimmoClientSessionManager::LoadLocalAccountDetails() {
    const std::string text = PreferencesStore().GetString(TarvoKey::AccountPayload, "{}");
    Json payload = Json::object();
    try {
        Json stored = ParseJson(text);
        _accountDetails = FromJson<SkimmoAccountDetails>(stored);
        // Reached only when both the parsing and the conversion succeeded. If either throws,
        // `payload` stays an empty object and `_accountDetails` keeps what it had.
        payload = std::move(stored);
        DebugLog("Loaded local AccountPayload:\n{0}", text);
    } catch (const JsonException& error) {
        Log::Error("The stored account is unreadable, so it is ignored. {0}", error.what());
    }
    SetAccountPayload(std::move(payload));
}

void SkimmoClientSessionManager::SaveLocalAccountDetails() {
    PreferencesStore().SetString(TarvoKey::AccountPayload, DumpJson(AccountPayload()));
}

void SkimmoClientSessionManager::OnAccountDetailsChanged() {
    SetAccountPayload(ToJson(_accountDetails, WithNulls));
}

Task<SharedSessionStatus> SkimmoClientSessionManager::AuthenticatePlayerAsync() {
    // LoadEmailCredentials may still be decrypting since OnCreated, and the base's sign-in must
    // not begin before the credentials are set.
    const Task<> loading = _loadingEmailCredentials;
    co_await loading;

    // The reply replaces the account, so one that knows nothing of a hole finished meanwhile must not be the last.
    while (true) {
        const Json sent = GetAuthenticationPayload();
        const SharedSessionStatus status = co_await BrainCloudClientSessionManager::AuthenticatePlayerAsync();
        // A failed sign-in ends the loop at once. After a successful one, the payload is built
        // afresh and compared: if the name or progress differs from what was sent, another round
        // follows.
        if (!status->IsAuthenticated || GetAuthenticationPayload() == sent)
            co_return status;
        OnAccountDetailsChanged();
    }
}

// AuthenticatePlayerAsync compares two results of this method, so a value that differs on every
// call, such as a time, would keep it signing in without end.
Json SkimmoClientSessionManager::GetAuthenticationPayload() {
    return {{TarvoKey::PlayerName, _accountDetails.PlayerName},
            {SkimmoSinglePlayerDetails::PayloadKey, ToJson(_accountDetails.SinglePlayerDetails)}};
}

void SkimmoClientSessionManager::HandleAuthenticatedPayload(const SessionStatus::Payload& payload) {
    // An absent or empty payload leaves the local details alone. Any other replaces them whole and
    // does not merge field by field.
    if (payload && !payload->empty()) {
        _accountDetails = FromJson<SkimmoAccountDetails>(*payload);
        SkimmoAccountDetails::BroadcastAccountDetailsChanged();
    }
    if (!_accountDetails.IsNewBrainCloudUser())
        PreferencesStore().SetBool(HasPlayerNameBeenSetKey, true);
}

Task<> SkimmoClientSessionManager::LoadEmailCredentials() {
    std::optional<std::string> password;
    // AuthenticatePlayerAsync awaits this task, so an exception that got out would end the sign-in
    // before it began. It is logged here, and `password` stays empty.
    try {
        const auto decrypting = DeviceKeyStore::Decrypt(Credentials::Get(EmailPasswordKey));
        password = co_await decrypting;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    if (password)
        SetEmailAuthenticationCredentialsForSession(Credentials::Get(EmailAddressKey), *password);
    else
        Log::Warning("The stored e-mail password cannot be read on this device.");
}

Task<> SkimmoClientSessionManager::StoreEmailCredentials(std::string email, std::string password) {
    try {
        const auto encrypting = DeviceKeyStore::Encrypt(password);
        const std::string encrypted = co_await encrypting;
        // Nothing is written until the encryption has succeeded, so a failure there leaves the
        // earlier address and password together as a pair.
        Credentials::Set(EmailAddressKey, email);
        Credentials::Set(EmailPasswordKey, encrypted);
        PlayerPrefs().Save();
    } catch (const std::exception& error) {
        Log::Error("The e-mail sign-in will not outlast this run. {0}", error.what());
    }
}

Task<SharedBrainCloudSessionStatus>
SkimmoClientSessionManager::RecoverAccountWithEmailCredentials(std::string email, std::string password) {
    if (IsAuthenticated())
        co_await LogoutAsync(false);

    // The authentication payload is held back because its name and single-player progress come
    // from the account in use until now, not from the one being recovered.
    const auto attempt = AuthenticateAdvancedBrainCloudPlayer(
        AuthenticationType::Email, {email, password}, /*shouldSendAuthenticationPayload=*/false,
        /*shouldForceCreateAccount=*/false, /*shouldAllowProfileSwitch=*/true);
    const SharedBrainCloudSessionStatus status = co_await attempt;
    if (!status->IsAuthenticated) {
        Log::Warning("Failed a recovery attemtt to authenticate with email:{0} error:{1}", email, status->ErrorMessage);
        co_return status;
    }

    SetEmailAuthenticationCredentialsForSession(email, password);
    const Task<> storing = StoreEmailCredentials(email, password);
    // Has to come before the reloads, or it could clear what they bring. The reloads are not
    // awaited: Reload logs its own failures, so they cannot turn a successful recovery into a
    // failed one.
    ForgetBelongings();
    ReloadPartsPool();
    ReloadInventory();
    ReloadAviary();
    co_await storing;
    co_return status;
}

Task<> SkimmoClientSessionManager::DeleteAccountAsync() {
    // Local data is touched only after the backend has confirmed. A failed call throws at the
    // co_await and leaves the device as it was.
    const auto call = Expect(BC->DeleteUser(), "Failed to delete account", "DeleteAccountAsync");
    co_await call;

    DeleteAllLocalData();
    SetEmailAuthenticationCredentialsForSession("", "");
    SetUniversalAuthenticationCredentialsForSession("", "");
    SuperstarReveal::HasSeenSuperstarsMenu = false;
    _accountDetails = SkimmoAccountDetails();
    SkimmoAccountDetails::BroadcastAccountDetailsChanged();
    // The new status copies the account payload, which the broadcast has just rebuilt from the
    // blank details. In the other order it would carry the deleted account.
    MarkSignedOut(AuthenticationType::Unknown, 0, "");
    ForgetBelongings();
}

void SkimmoClientSessionManager::DeleteAllLocalData() {
    namespace fs = std::filesystem;
    std::error_code missingFolder;
    // The entries are listed in full before the first removal, because deleting while iterating
    // may or may not affect what the iterator returns. A missing folder sets the error code and
    // gives an empty list. Each removal is guarded on its own, so one stubborn entry does not keep
    // the rest.
    const std::vector<fs::path> entries(fs::directory_iterator(Application::PersistentDataPath(), missingFolder), {});
    // This removes a symbolic link, and not what it leads to.
    for (const fs::path& entry : entries)
        LogExceptions([&] { fs::remove_all(entry); });

    for (KeyValueStore* store : {&PlayerPrefs(), &PreferencesStore(), &CredentialStore()}) {
        store->DeleteAll();
        store->Save();
    }
}

// These caches are reached through static calls, so replacing `_accountDetails` does not clear
// them.
void SkimmoClientSessionManager::ForgetBelongings() {
    BirdPartCatalog::ForgetPartsPool();
    PendingLevelUps::Forget();
    UserItemInventory::Forget();
    Aviary::Forget();
}

} // namespace pw

#pragma once

#include "Scripts/DataManagement/Account/SkimmoAccountDetails.h"
#include "Scripts/DataManagement/Birds/Aviary.h"
#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"
#include "Scripts/DataManagement/Birds/SkimmoBirdDetails.h"
#include "Scripts/DataManagement/Items/UserItemInventory.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Scripts/Framework/Backend/BrainCloudClientSessionManager.h"
#include "Scripts/Session/FinishedHole.h"

namespace pw {

/// The backend would not open an egg, because the aviary is full.
class NoBirdSlotsAvailableException : public BrainCloudException {
public:
    using BrainCloudException::BrainCloudException;
};

struct RewardBuxForAdViewResult {
    int buxAdded = 0;
    int totalBux = 0;
    /// Unix seconds.
    double nextWatchTime = 0;
};

struct PurchaseItemWithBuxDetails {
    /// The definition's id.
    std::string itemId;
    int quantity = 1;
    int totalBuxCost = 0;
    int playerBuxRemaining = 0;
};

/// The game's session. There is one, from start-up until the app ends.
///
/// An operation that the backend refuses or never answers fails with a `BrainCloudException`. One that succeeds also
/// brings the local records up to date; where that fails they are marked out of sync, and it still succeeds.
///
/// The bodies are split by duty: `.Account`, `.Birds`, `.Economy` and `.Match`.
class SkimmoClientSessionManager : public BrainCloudClientSessionManager {
    Q_OBJECT

public:
    using PartRarity = BirdPart::PartRarity;

    /// In the preferences store: whether the name entry at start-up is done with.
    static constexpr const char* HasPlayerNameBeenSetKey = "has_player_name_been_set";
    static constexpr float CONNECTIVITY_CHECK_INTERVAL = 3;

    static inline bool VerboseGlobalErrorLogging = false;

    static inline Event<PartRarity> BirdieReleasedEvent;
    static inline Event<PartRarity> BirdieEquippedEvent;
    /// The egg's rarity and the bird's.
    static inline Event<PartRarity, PartRarity> HatchedEggEvent;
    static inline Event<> TriedOpeningEggButNoSlotsFreeEvent;
    /// The egg's rarity and the new bird.
    static inline Event<PartRarity, const Bird&> ReRolledBird;
    static inline Event<> PlayerUsernameChangedEvent;
    static inline Event<const PurchaseItemWithBuxDetails&> ItemPurchasedWithBuxEvent;
    /// First thing at every round over that this client sees, in every mode: the lifetime statistics are due for
    /// upload. Their manager lives in a layer above this one.
    static inline Event<> StatisticsUploadDueEvent;

    static Ref<SkimmoClientSessionManager> Singleton() {
        return SessionManager::Singleton<SkimmoClientSessionManager>();
    }

    /// Raised by every set, also of the same details.
    Event<const SkimmoMatchDetails&> SkimmoMatchDetailsChangedEvent;

    /// Always the same object. A sign-in and a deletion replace its content.
    SkimmoAccountDetails& AccountDetails() { return _accountDetails; }
    const SkimmoAccountDetails& AccountDetails() const { return _accountDetails; }

    /// Follows the match-details payload. The server notes its choice of course and hole here, in place.
    SkimmoMatchDetails& MatchDetails() { return _matchDetails; }
    void SetMatchDetails(SkimmoMatchDetails details);

    /// By which a host recognises this player when they come back.
    std::string GetAccountId() const { return _accountDetails.AccountId; }
    /// The stars that unlock courses.
    int GetTotalStars() const { return _accountDetails.SinglePlayerDetails.GetTotalStars(); }
    /// What the other players get to see.
    SkimmoBirdDetails GetBirdDetails() const;

    bool EnableBrainCloudLogging() const { return BC->IsLoggingEnabled; }
    void SetEnableBrainCloudLogging(bool isEnabled);

    /// Pays, saves and reports it, as the end of a single-player round does.
    void RecordFinishedHole(const FinishedHole& result);
    /// A failure is only logged: the next report or sign-in carries the whole record again.
    Task<> ReportSinglePlayerProgress(Json progress);

    /// Fails with `NoBirdSlotsAvailableException` when the aviary is full.
    Task<Bird> OpenEggAsync(PartRarity eggRarity, std::string itemId);
    Task<Bird> ReRollBirdAsync(PartRarity eggRarity, std::string birdId);
    Task<> ReleaseBird(Bird bird);
    Task<> EquipBirdAsync(Bird bird);
    Task<BirdPartCatalog::Sets> GetPartsCatalog();
    Task<BirdPartCatalog::Pool> GetPartsPool();
    Task<Aviary> GetAviary();

    /// Yields the new items. With too few Bux, the failure's reason code is `rules::ReasonCode::InsufficientFunds`.
    Task<std::vector<UserItem>> PurchaseItemWithBux(std::string itemDefId, int quantity);
    /// Leaves it to the caller to apply the result to the account.
    Task<RewardBuxForAdViewResult> RewardBuxForAdView();
    /// Learns whether the player has bought premium. A failure is only logged.
    Task<> RefreshPlayerAttributes();

    /// On the backend, and then everything on this device. The session is signed out afterwards.
    Task<> DeleteAccountAsync();
    /// Switches to that account, for later starts too. A refusal comes in the status; the session is then signed out,
    /// and `AuthenticatePlayer` leads back to the account from before.
    Task<SharedBrainCloudSessionStatus> RecoverAccountWithEmailCredentials(std::string email, std::string password);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

    /// The start-up steps decide when to authenticate.
    void OnServicesInitialized(bool /*success*/) override {}
    Task<SharedSessionStatus> AuthenticatePlayerAsync() override;
    void LoadLocalAccountDetails() override;
    void SaveLocalAccountDetails() override;
    Json GetAuthenticationPayload() override;
    void HandleAuthenticatedPayload(const SessionStatus::Payload& payload) override;
    Json GetConnectionPayload() override;

private:
    static void DeleteAllLocalData();
    static void ForgetBelongings();
    /// Logs a failure in place of passing it on. The data stays out of sync until a load succeeds.
    static Task<> Reload(bool* isOutOfSync, Task<> (*load)());
    static Task<> ReloadInventory();
    static Task<> ReloadAviary();
    static Task<> ReloadPartsPool();

    Routine CheckOnlineConnectivityRoutine();
    void OnGlobalError(const BackendReply& failure);
    void MarkSignedOut(AuthenticationType type, int errorCode, std::string message);
    void OnAccountDetailsChanged();
    Task<> LoadEmailCredentials();
    Task<> StoreEmailCredentials(std::string email, std::string password);
    void OnMatchDetailsUpdated();
    void OnRoundOver();

    SkimmoAccountDetails _accountDetails;
    SkimmoMatchDetails _matchDetails;
    Task<> _loadingEmailCredentials;
};

} // namespace pw

#pragma once

#include "Platform/Core/Clock.h"
#include "Scripts/DataManagement/Account/SkimmoSinglePlayerDetails.h"
#include "Scripts/DataManagement/Account/SkimmoTutorialProgress.h"
#include "Scripts/DataManagement/Account/XPLevel.h"
#include "Scripts/DataManagement/Birds/Bird.h"

namespace pw {

struct SkimmoAdManagerDetails {
    /// Unix seconds from which the next video for Bux may be watched.
    double TimestampNextBuxAdWatch = 0;

    static const JsonSchema<SkimmoAdManagerDetails>& Schema();
};

/// The player's account. The session holds the current one; whoever changes it calls
/// `BroadcastAccountDetailsChanged`, which has it saved.
class SkimmoAccountDetails {
public:
    struct Currency {
        int Balance = 0;

        static const JsonSchema<Currency>& Schema();
    };

    /// What the backend keeps beside the account.
    struct Attributes {
        bool HasPurchasedPremium = false;
        std::optional<std::string> ReRollBirdId;

        static const JsonSchema<Attributes>& Schema();
        std::string ToString() const;
    };

    static constexpr const char* ProgressRewardsKey = "ProgressRewards.json";
    static constexpr const char* BuxKey = "Bux";

    /// Pays nothing until `InitStaticDataAsync` has loaded it.
    static inline SkimmoRewardsMap RewardsMap;

    static inline Event<> AccountDetailsChangedEvent;
    /// The level before and after, once its rewards are paid.
    static inline Event<int, int> LevelUpEvent;
    /// A level is about to be rewarded: its row, and the ids of the parts that it discovers. The level-up menu queues
    /// a sequence for each.
    static inline Event<const XPLevel&, const std::vector<std::string>&> LevelRewardedEvent;

    /// A player who has never been online, under a random id.
    SkimmoAccountDetails();

    std::string AccountId;
    std::string PlayerName;
    std::optional<std::string> EmailAddress;
    bool EmailVerified = false;
    bool HasPurchasedPremium = false;
    DateTime CreatedAt;
    int ExperienceLevel = 1;
    std::string LanguageCode = "en";
    SkimmoSinglePlayerDetails SinglePlayerDetails;
    SkimmoTutorialProgress TutorialProgress;
    Bird EquippedBird = Bird::DefaultBird;
    SkimmoAdManagerDetails AdManagerDetails;

    static Task<> InitStaticDataAsync();
    static const JsonSchema<SkimmoAccountDetails>& Schema();
    static void BroadcastAccountDetailsChanged() { AccountDetailsChangedEvent.Raise(); }

    int XP() const { return _xpValue; }
    /// The level follows, and every level gained pays its reward.
    void SetXP(int xp);

    Currency& Bux() { return _currencies[BuxKey]; }
    Currency Bux() const;

    DateTime::duration AccountDataAge() const { return Time::UtcNow() - CreatedAt; }
    /// True until a sign-in finds that the account existed before.
    bool IsNewBrainCloudUser() const { return _newUser == "true"; }

    /// Pays on this device only; the backend pays the same when it hears of the deed.
    void GiveRewards(const SkimmoReward& reward);
    /// Only the experience and the Bux.
    void AddReward(const SkimmoReward& reward);

private:
    static Task<SkimmoRewardsMap> InitRewardsMapAsync();

    void GiveXPLevelRewards(int levelBefore, int levelAfter);

    std::string _newUser = "true";
    std::map<std::string, Currency> _currencies;
    int _xpValue = 0;
};

} // namespace pw

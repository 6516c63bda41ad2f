#pragma once

#include "Scripts/DataManagement/Birds/BirdPart.h"
#include "Scripts/DataManagement/Match/SkimmoGameType.h"
#include "Scripts/Framework/Singletons/SingletonComponent.h"
#include "Tarvo-Utilities/Runtime/Analytics/ITarvoAnalyticsImplementation.h"

namespace pw {

struct InAppPurchaseDetails;

/// Starts analytics with the back ends set on it, and builds every event that the game sends: its name, its keys and
/// the text of each value. Only players above the tracking age get one; the events are dropped without it.
///
/// The submit operations are static and need no instance. The sanitizers turn values into the texts that the
/// analytics server expects; numbers are written as in English, whatever the device's language.
class SkimmoAnalyticsManager : public SingletonComponent<SkimmoAnalyticsManager> {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<pw::ITarvoAnalyticsImplementation> tarvoAnalyticsImplementations READ
                   TarvoAnalyticsImplementations)

public:
    using PartRarity = BirdPart::PartRarity;

    // The value formats.
    /// Grouped, no decimals: "2,500", "-1".
    static std::string SanitizeInt(int value);
    /// Grouped, two decimals: "2,500.50".
    static std::string SanitizeCurrency(float value);
    /// The shortest text that reads back as the same number, with a decimal point and no grouping: "0.0125".
    static std::string SanitizeDouble(double value);
    static std::string SanitizeBool(bool value);
    /// Throws `ArgumentOutOfRangeException` for a value outside the enumeration.
    static std::string SanitizeRarity(PartRarity rarity);
    /// Throws `ArgumentException` for a value outside the enumeration.
    static std::string SanitizeGameType(SkimmoGameType gameType);
    /// Lower case, each blank a hyphen, then trimmed: "Desert Dunes 2" is "desert-dunes-2".
    static std::string SanitizeCourseName(const std::string& text) { return SanitizeIdString(text); }
    static std::string SanitizeMenuName(const std::string& text) { return SanitizeIdString(text); }
    static std::string SanitizeIdString(const std::string& text);
    static std::string SanitizeString(const std::string& text) { return text; }
    /// The type's name and then `suffix`; the suffix alone for a type outside the three.
    static std::string SanitizeEventNameForPlacementType(AnalyticsAdPlacementType placementType,
                                                         std::string_view suffix);

    /// Whole days since the account was made. Throws `MissingReferenceException` without the session.
    static int GetAccountAgeInDays();

    // The events.
    static void SubmitItemPurchasedWithBux(const std::string& itemPurchased, int quantity, int totalBuxCost,
                                           int playerBuxBalance);
    /// `hole` counts from 1.
    static void SubmitPlayerCompletedLevel(const std::string& courseName, int hole, int score);
    static void SubmitTutorialStarted(const std::string& tutorialName);
    static void SubmitTutorialCompleted(const std::string& tutorialName, bool skipped);
    static void SubmitPlayerFoundGhostHole(const std::string& courseName);
    static void SubmitPlayerUnlockedCourse(const std::string& courseName);
    static void SubmitPlayerUnlockedSuperstars();
    static void SubmitPlayerJoinedFriendlyMatch();
    static void SubmitPlayerChangedDisplayNameInFriendlyLobby();
    static void SubmitFriendlyMatchKickedOffByHost(SkimmoGameType gameType, const std::string& courseName,
                                                   int numPlayers);
    static void SubmitPlayerHatchedEgg(PartRarity eggRarity, PartRarity birdRarity);
    static void SubmitPlayerEggReRoll(PartRarity eggRarity, PartRarity birdRarity);
    static void SubmitPlayerTriedToOpenEggByNoSlots();
    static void SubmitPlayerLevelledUp(int level);
    static void SubmitPlayerEquippedNewBirdie(PartRarity rarity);
    static void SubmitPlayerReleasedBirdie(PartRarity rarity);
    static void SubmitActiveMenuChanged(const std::string& menuClassName);
    static void SubmitPlayerChangedUsername(bool didUsernamePassUsernameFilter);
    static void SubmitPlayerHasPlayedOffline(int holesPlayedOffline);
    /// Tracks the revenue, and sends the purchase with its reference price in dollars.
    static void SubmitInAppPurchaseRevenueEvent(const InAppPurchaseDetails& purchaseDetails);

    // Ad events, named after their placement type: "RewardAdClosed". Placement, unit, network and message go as they
    // are. Times are whole seconds.
    static void SubmitAdUnavailable(AnalyticsAdPlacementType placementType, const std::string& placementName);
    static void SubmitAdShowFailed(AnalyticsAdPlacementType placementType, const std::string& placementName,
                                   int errorCode, const std::string& errorMessage);
    static void SubmitAdLoadFailed(AnalyticsAdPlacementType placementType, const std::string& placementName,
                                   int errorCode, const std::string& errorMessage);
    static void SubmitAdClicked(AnalyticsAdPlacementType placementType, const std::string& placementName,
                                const std::string& adUnit, int timeToClick);
    /// Also tracks the ad's revenue.
    static void SubmitAdOpened(AnalyticsAdPlacementType placementType, const std::string& placementName,
                               const std::string& adUnit, const std::string& adNetwork, double revenue);
    static void SubmitAdClosed(AnalyticsAdPlacementType placementType, const std::string& placementName,
                               const std::string& adUnit, int timeToClose);

    /// The start of the back ends, once it has begun. It fails when one of them cannot start.
    const std::optional<Task<>>& Starting() const { return _starting; }

protected:
    void OnStarted() override;

private:
    QQmlListProperty<ITarvoAnalyticsImplementation> TarvoAnalyticsImplementations() {
        return _tarvoAnalyticsImplementations.Property(this);
    }

    RefList<ITarvoAnalyticsImplementation> _tarvoAnalyticsImplementations;
    std::optional<Task<>> _starting;
};

} // namespace pw

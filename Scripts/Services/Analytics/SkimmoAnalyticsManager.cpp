/*
 * Turns typed game values into named events whose parameters are all text, and hands them to
 * `TarvoAnalytics`. The sanitizers run while the parameter list is being built, so a value they
 * reject throws before anything is submitted; catching that is left to the caller. Purchases and
 * opened ads go out by two routes, once as tracked revenue with the raw values and once as an
 * ordinary event. Only `OnStarted` touches the instance, and it has to run for the back ends to be
 * started.
 */
#include "Scripts/Services/Analytics/SkimmoAnalyticsManager.h"

#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/Services/Purchasing/InAppPurchaseDetails.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Tarvo-Utilities/Runtime/Analytics/Implementation/TarvoAnalyticsByteBrew.h"
#include "Tarvo-Utilities/Runtime/Analytics/TarvoAnalytics.h"

namespace pw {

PW_QML_TYPE(SkimmoAnalyticsManager)

namespace {

using Parameters = AnalyticsParameters;

// The shared way out for events with parameters; those without call `TarvoAnalytics::SubmitEvent`
// directly. The event names and keys are plain strings in the callers, so a changed spelling makes
// a different event or key and the compiler does not notice.
void Submit(const std::string& name, const Parameters& parameters) {
    TarvoAnalytics::SubmitEventWithParameters(name, parameters);
}

} // namespace

// The server address is set before `Initialize`, so that it is in place when the back ends start.
// The task is kept for `Starting()`, which is empty until this has run.
void SkimmoAnalyticsManager::OnStarted() {
    TarvoAnalyticsByteBrew::ServerAddress = LaunchOptions::Current.Server;
    _starting = TarvoAnalytics::Initialize(_tarvoAnalyticsImplementations, true);
}

// Throws without a session instead of returning a made-up age, so the events that carry the age
// are not sent in that case.
int SkimmoAnalyticsManager::GetAccountAgeInDays() {
    const Ref<SkimmoClientSessionManager> session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
    if (!session)
        throw MissingReferenceException("The account's age is not known without the session.");
    using Days = std::chrono::duration<float, std::ratio<86400>>;
    // The age is converted to fractional days and rounded down: 36 hours are 1.5 days and give 1,
    // and 23 hours give 0. `floor` also rounds a negative age down, so half a day in the future is
    // -1 and not 0.
    return static_cast<int>(std::floor(Days(session->AccountDetails().AccountDataAge()).count()));
}

// The amounts are sent as grouped text: a cost of 2500 goes as "2,500". Whatever reads these
// values as numbers has to allow for the comma.
void SkimmoAnalyticsManager::SubmitItemPurchasedWithBux(const std::string& itemPurchased, int quantity,
                                                        int totalBuxCost, int playerBuxBalance) {
    Submit("ItemPurchasedWithBux", {{"itemPurchased", SanitizeIdString(itemPurchased)},
                                    {"quantity", SanitizeInt(quantity)},
                                    {"totalBuxCost", SanitizeInt(totalBuxCost)},
                                    {"playerBuxBalance", SanitizeInt(playerBuxBalance)}});
}

// `hole` is sent as given, so the caller must already count from 1. A negative score keeps its
// sign: -2 goes as "-2".
void SkimmoAnalyticsManager::SubmitPlayerCompletedLevel(const std::string& courseName, int hole, int score) {
    Submit(
        "PlayerCompletedLevel",
        {{"courseName", SanitizeCourseName(courseName)}, {"hole", SanitizeInt(hole)}, {"score", SanitizeInt(score)}});
}

void SkimmoAnalyticsManager::SubmitTutorialStarted(const std::string& tutorialName) {
    Submit("TutorialStarted", {{"tutorial", SanitizeIdString(tutorialName)}});
}

void SkimmoAnalyticsManager::SubmitTutorialCompleted(const std::string& tutorialName, bool skipped) {
    Submit("TutorialCompleted", {{"tutorial", SanitizeIdString(tutorialName)}, {"skipped", SanitizeBool(skipped)}});
}

void SkimmoAnalyticsManager::SubmitPlayerFoundGhostHole(const std::string& courseName) {
    Submit("PlayerFoundGhostHole", {{"courseName", SanitizeCourseName(courseName)}});
}

// The listener passes the course's ID here, and it goes out under the key `courseName` in lower
// case with hyphens.
void SkimmoAnalyticsManager::SubmitPlayerUnlockedCourse(const std::string& courseName) {
    Submit("PlayerUnlockedCourse", {{"courseName", SanitizeCourseName(courseName)}});
}

void SkimmoAnalyticsManager::SubmitPlayerUnlockedSuperstars() {
    // Read before the submission, so a missing session throws here and no event goes out without
    // an age.
    const int age = GetAccountAgeInDays();
    Submit("PlayerUnlockedSuperstars", {{"accountAgeInDays", SanitizeInt(age)}});
}

void SkimmoAnalyticsManager::SubmitPlayerJoinedFriendlyMatch() {
    TarvoAnalytics::SubmitEvent("PlayerJoinedFriendlyMatch");
}

void SkimmoAnalyticsManager::SubmitPlayerChangedDisplayNameInFriendlyLobby() {
    TarvoAnalytics::SubmitEvent("PlayerChangedDisplayNameInFriendlyLobby");
}

// A game type outside the enumeration throws while the parameters are built, and the whole event
// is dropped, not just that value.
void SkimmoAnalyticsManager::SubmitFriendlyMatchKickedOffByHost(SkimmoGameType gameType, const std::string& courseName,
                                                                int numPlayers) {
    Submit("FriendlyMatchKickedOffByHost", {{"gameType", SanitizeGameType(gameType)},
                                            {"courseName", SanitizeCourseName(courseName)},
                                            {"numPlayers", SanitizeInt(numPlayers)}});
}

void SkimmoAnalyticsManager::SubmitPlayerHatchedEgg(PartRarity eggRarity, PartRarity birdRarity) {
    Submit("PlayerHatchedEgg", {{"eggRarity", SanitizeRarity(eggRarity)}, {"birdRarity", SanitizeRarity(birdRarity)}});
}

// The event is named "PlayerEggReRolled", which differs from the method's name. The string is what
// the back ends receive, so renaming the method leaves the reports as they are.
void SkimmoAnalyticsManager::SubmitPlayerEggReRoll(PartRarity eggRarity, PartRarity birdRarity) {
    Submit("PlayerEggReRolled", {{"eggRarity", SanitizeRarity(eggRarity)}, {"birdRarity", SanitizeRarity(birdRarity)}});
}

void SkimmoAnalyticsManager::SubmitPlayerTriedToOpenEggByNoSlots() {
    TarvoAnalytics::SubmitEvent("PlayerTriedToOpenEggByNoSlots");
}

// Takes one level for each call; the listener calls it once for every level gained.
void SkimmoAnalyticsManager::SubmitPlayerLevelledUp(int level) {
    const int age = GetAccountAgeInDays();
    Submit("PlayerLevelledUp", {{"level", SanitizeInt(level)}, {"accountAgeInDays", SanitizeInt(age)}});
}

void SkimmoAnalyticsManager::SubmitPlayerEquippedNewBirdie(PartRarity rarity) {
    Submit("PlayerEquippedNewBirdie", {{"rarity", SanitizeRarity(rarity)}});
}

void SkimmoAnalyticsManager::SubmitPlayerReleasedBirdie(PartRarity rarity) {
    Submit("PlayerReleasedBirdie", {{"rarity", SanitizeRarity(rarity)}});
}

// A class name has no blanks to turn into hyphens, so it is only put in lower case: `ShopPanel`
// becomes "shoppanel".
void SkimmoAnalyticsManager::SubmitActiveMenuChanged(const std::string& menuClassName) {
    Submit("ActiveMenuChanged", {{"menu", SanitizeMenuName(menuClassName)}});
}

void SkimmoAnalyticsManager::SubmitPlayerChangedUsername(bool didUsernamePassUsernameFilter) {
    Submit("PlayerChangedUsername", {{"didUsernamePassUsernameFilter", SanitizeBool(didUsernamePassUsernameFilter)}});
}

// The listener passes a number of matches, as the key says, and not of holes as the parameter's
// name suggests.
void SkimmoAnalyticsManager::SubmitPlayerHasPlayedOffline(int holesPlayedOffline) {
    Submit("PlayerHasPlayedOffline", {{"numMatchesPlayedOffline", SanitizeInt(holesPlayedOffline)}});
}

// Sends a purchase twice: as revenue for the back ends to track, and as an event that adds the
// reference price and the account's age.
void SkimmoAnalyticsManager::SubmitInAppPurchaseRevenueEvent(const InAppPurchaseDetails& purchaseDetails) {
    const InAppPurchaseDetails& details = purchaseDetails;
    // Comes first on purpose of order: without a session it throws before the revenue is tracked,
    // so the two reports go out together or not at all.
    const int age = GetAccountAgeInDays();
    // Gets the details as they are, with the price as a number and the currency code in its own
    // case.
    TarvoAnalytics::TrackInAppPurchaseRevenueEvent(details.storeName, details.isoCurrencyCode, details.price,
                                                   details.productId, details.category);
    // The backend's reference price is in cents.
    const float referencePrice = details.referencePrice / 100.0f;
    // Here the same details are sanitized, so the two reports differ in form: "USD" is tracked as
    // it stands but sent as "usd". A reference price of 1299 cents was divided to 12.99 and goes
    // as "12.99".
    Submit("InAppPurchaseReferenceEvent", {{"storeName", SanitizeIdString(details.storeName)},
                                           {"isoCurrencyCode", SanitizeIdString(details.isoCurrencyCode)},
                                           {"price", SanitizeCurrency(details.price)},
                                           {"productId", SanitizeIdString(details.productId)},
                                           {"category", SanitizeIdString(details.category)},
                                           {"referencePrice", SanitizeCurrency(referencePrice)},
                                           {"accountAgeInDays", SanitizeInt(age)}});
}

// The suffix ends in "Event", unlike those of the other ad events, so the reward type gives
// "RewardAdUnavailableEvent". The names are matched as text, so the difference has to be kept.
void SkimmoAnalyticsManager::SubmitAdUnavailable(AnalyticsAdPlacementType placementType,
                                                 const std::string& placementName) {
    Submit(SanitizeEventNameForPlacementType(placementType, "AdUnavailableEvent"), {{"placementName", placementName}});
}

void SkimmoAnalyticsManager::SubmitAdShowFailed(AnalyticsAdPlacementType placementType,
                                                const std::string& placementName, int errorCode,
                                                const std::string& errorMessage) {
    // The error code is formatted like any other integer, so 1023 is sent as "1,023". The message
    // is passed on unchanged.
    Submit(SanitizeEventNameForPlacementType(placementType, "AdShowFailed"),
           {{"placementName", placementName}, {"errorCode", SanitizeInt(errorCode)}, {"errorMessage", errorMessage}});
}

// Differs from a failed showing in its event name alone; the keys are the same, so both can be
// read alike.
void SkimmoAnalyticsManager::SubmitAdLoadFailed(AnalyticsAdPlacementType placementType,
                                                const std::string& placementName, int errorCode,
                                                const std::string& errorMessage) {
    Submit(SanitizeEventNameForPlacementType(placementType, "AdLoadFailed"),
           {{"placementName", placementName}, {"errorCode", SanitizeInt(errorCode)}, {"errorMessage", errorMessage}});
}

// `timeToClick` is worked out by the caller and not checked here: a negative time such as -1 is
// sent as "-1".
void SkimmoAnalyticsManager::SubmitAdClicked(AnalyticsAdPlacementType placementType, const std::string& placementName,
                                             const std::string& adUnit, int timeToClick) {
    Submit(SanitizeEventNameForPlacementType(placementType, "AdClicked"),
           {{"placementName", placementName}, {"adUnit", adUnit}, {"timeToClick", SanitizeInt(timeToClick)}});
}

void SkimmoAnalyticsManager::SubmitAdOpened(AnalyticsAdPlacementType placementType, const std::string& placementName,
                                            const std::string& adUnit, const std::string& adNetwork, double revenue) {
    // Revenue uses `SanitizeDouble` because one showing can earn less than a cent: 0.0125 stays
    // "0.0125", where the currency format would cut it to "0.01". Very small amounts come out with
    // an exponent, as 0.00001 does: "1E-05".
    Submit(SanitizeEventNameForPlacementType(placementType, "AdOpened"), {{"placementName", placementName},
                                                                          {"adUnit", adUnit},
                                                                          {"adNetwork", adNetwork},
                                                                          {"revenue", SanitizeDouble(revenue)}});
    // Tracks the same showing as revenue, with the number itself and not its text. Calling this
    // method twice for one showing would therefore count its revenue twice.
    TarvoAnalytics::TrackAdEvent(placementType, placementName, adUnit, adNetwork, revenue);
}

// Tracks no revenue, since `SubmitAdOpened` has already done so for the showing.
void SkimmoAnalyticsManager::SubmitAdClosed(AnalyticsAdPlacementType placementType, const std::string& placementName,
                                            const std::string& adUnit, int timeToClose) {
    Submit(SanitizeEventNameForPlacementType(placementType, "AdClosed"),
           {{"placementName", placementName}, {"adUnit", adUnit}, {"timeToClose", SanitizeInt(timeToClose)}});
}

} // namespace pw

#include "moc_SkimmoAnalyticsManager.cpp"

/*
 * Listens to events from the menus, tutorials, shop, player progress and friendly matches, and
 * turns what they carry into calls to the static submit operations of `SkimmoAnalyticsManager`.
 * Subscribing takes two steps: the static events at once, and the session's own events when a
 * session exists. The handlers build their events inside `Report`, so that a throw there does not
 * reach the code that raised the event. The stored offline count ties two handlers together:
 * `OnConnectReady` raises it, and `OnSessionStatusChanged` removes and reports it.
 */
#include "Scripts/Services/Analytics/SkimmoAnalyticsEventListener.h"

#include "Platform/Core/KeyValueStore.h"
#include "Platform/Core/TypeName.h"
#include "Scripts/DataManagement/Courses/Course.h"
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"
#include "Scripts/Services/Analytics/SkimmoAnalyticsManager.h"
#include "Scripts/Services/Purchasing/PurchasingManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Menus/MenuPanel.h"
#include "Scripts/UI/Tutorials/TutorialProgress.h"

namespace pw {

PW_QML_TYPE(SkimmoAnalyticsEventListener)

namespace {

using Manager = SkimmoAnalyticsManager;
// `OnConnectReady` writes under this key and `OnSessionStatusChanged` reads and deletes it, so
// both must use the same one.
constexpr const char* OfflineMatchesKey = SkimmoAnalyticsEventListener::ANALYTICS_PREF_NUM_MATCHES_PLAYED_OFFLINE;

// Looked up anew on each call and not kept, because the session may not exist yet. Callers check
// the result before use.
Ref<SkimmoClientSessionManager> Session() {
    return SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
}

// `submit` has to run before the handler returns: the lambdas with `[&]` refer to the handler's
// own parameters and locals. Typical throws are a rarity outside the enumeration, or an account
// age asked for without a session.
template <class Submit>
void Report(Submit submit) {
    LogExceptions(submit);
}

} // namespace

Task<> SkimmoAnalyticsEventListener::SubscribeToEvents() {
    using Self = SkimmoAnalyticsEventListener;
    using Sessions = SkimmoClientSessionManager;
    // These events are static and need no session, so they are subscribed before the wait below.
    // Behind it, whatever happened before the session came up would go unheard.
    MenuPanel::ActiveMenuChanged.Subscribe(this, &Self::OnActiveMenuChanged);
    Sessions::ReRolledBird.Subscribe(this, &Self::OnReRolledBird);
    TutorialProgress::Started.Subscribe(this, &Self::OnTutorialStarted);
    TutorialProgress::Completed.Subscribe(this, &Self::OnTutorialCompleted);
    PurchasingManager::ItemPurchaseCompletedEvent.Subscribe(this, &Self::OnItemPurchaseCompleted);
    SkimmoSinglePlayerDetails::PlayerUnlockedSuperstarsEvent.Subscribe(this, &Self::OnPlayerUnlockedSuperstars);
    SkimmoSinglePlayerDetails::PlayerUnlockedCourseEvent.Subscribe(this, &Self::OnPlayerUnlockedCourse);
    SkimmoAccountDetails::LevelUpEvent.Subscribe(this, &Self::OnLevelUp);
    Sessions::BirdieEquippedEvent.Subscribe(this, &Self::OnBirdieEquipped);
    Sessions::BirdieReleasedEvent.Subscribe(this, &Self::OnBirdieReleased);
    Sessions::ItemPurchasedWithBuxEvent.Subscribe(this, &Self::OnItemPurchasedWithBux);
    Sessions::PlayerUsernameChangedEvent.Subscribe(this, &Self::OnPlayerUsernameChanged);
    Sessions::HatchedEggEvent.Subscribe(this, &Self::OnHatchedEgg);
    Sessions::TriedOpeningEggButNoSlotsFreeEvent.Subscribe(this, &Self::OnTriedOpeningEggButNoSlotsFree);
    FriendlyMatchManager::FriendlyMatchChangedStateEvent.Subscribe(this, &Self::OnFriendlyMatchChangedState);

    // Looks for the session every 0.1 seconds, with no limit on the wait. The two events after the
    // loop belong to the session object and cannot be reached without it.
    while (!Session())
        co_await DelayRealtime(0.1);
    Session()->SessionStatusChangedEvent.Subscribe(this, &Self::OnSessionStatusChanged);
    Session()->ConnectReadyEvent.Subscribe(this, &Self::OnConnectReady);
}

// The event carries the panel's type name, so renaming a panel class also changes the menu name in
// the reports.
void SkimmoAnalyticsEventListener::OnActiveMenuChanged(MenuPanel& panel) {
    Report([&] { Manager::SubmitActiveMenuChanged(TypeNameOf(panel)); });
}

void SkimmoAnalyticsEventListener::OnReRolledBird(PartRarity eggRarity, const Bird& bird) {
    Report([&] { Manager::SubmitPlayerEggReRoll(eggRarity, bird.Rarity); });
}

void SkimmoAnalyticsEventListener::OnTutorialStarted(const std::string& tutorialName) {
    Report([&] { Manager::SubmitTutorialStarted(tutorialName); });
}

void SkimmoAnalyticsEventListener::OnTutorialCompleted(const std::string& tutorialName, bool skipped) {
    Report([&] { Manager::SubmitTutorialCompleted(tutorialName, skipped); });
}

void SkimmoAnalyticsEventListener::OnItemPurchaseCompleted(const InAppPurchaseDetails& details) {
    Report([&] { Manager::SubmitInAppPurchaseRevenueEvent(details); });
}

void SkimmoAnalyticsEventListener::OnPlayerUnlockedSuperstars() {
    Report([] { Manager::SubmitPlayerUnlockedSuperstars(); });
}

void SkimmoAnalyticsEventListener::OnPlayerUnlockedCourse(const Course& course) {
    Report([&] { Manager::SubmitPlayerUnlockedCourse(course.CourseID); });
}

// A jump over several levels is split up: from 3 to 5 the loop runs twice and submits levels 4 and
// 5. Each pass has its own `Report`, so a throw for one level does not stop the next.
void SkimmoAnalyticsEventListener::OnLevelUp(int previousLevel, int currentLevel) {
    Log::Info("Player levelled up from: {0} to {1}", previousLevel, currentLevel);
    // One event for each level gained.
    for (int i = 1; i <= std::abs(currentLevel - previousLevel); ++i)
        Report([&] { Manager::SubmitPlayerLevelledUp(previousLevel + i); });
}

void SkimmoAnalyticsEventListener::OnBirdieEquipped(PartRarity rarity) {
    Report([&] { Manager::SubmitPlayerEquippedNewBirdie(rarity); });
}

void SkimmoAnalyticsEventListener::OnBirdieReleased(PartRarity rarity) {
    Report([&] { Manager::SubmitPlayerReleasedBirdie(rarity); });
}

void SkimmoAnalyticsEventListener::OnItemPurchasedWithBux(const PurchaseItemWithBuxDetails& details) {
    Report([&] {
        Manager::SubmitItemPurchasedWithBux(details.itemId, details.quantity, details.totalBuxCost,
                                            details.playerBuxRemaining);
    });
}

// Neither the old nor the new username is sent. The event's one parameter is the filter flag,
// which is true from here.
void SkimmoAnalyticsEventListener::OnPlayerUsernameChanged() {
    Report([] { Manager::SubmitPlayerChangedUsername(true); });
}

void SkimmoAnalyticsEventListener::OnHatchedEgg(PartRarity eggRarity, PartRarity birdRarity) {
    Report([&] { Manager::SubmitPlayerHatchedEgg(eggRarity, birdRarity); });
}

void SkimmoAnalyticsEventListener::OnTriedOpeningEggButNoSlotsFree() {
    Report([] { Manager::SubmitPlayerTriedToOpenEggByNoSlots(); });
}

// Acts on the setup state alone. The listener lets go of the manager it held before it takes the
// current one, so that a start is heard from one manager and only once, even if both are the same
// object.
void SkimmoAnalyticsEventListener::OnFriendlyMatchChangedState(FriendlyMatchStateType state) {
    if (state != FriendlyMatchStateType::Setup)
        return;
    if (_friendlyMatchManager)
        _friendlyMatchManager->StartFriendlyMatchEvent.Unsubscribe(this);
    // Kept in the field so that the next setup can unsubscribe from it. If there is no manager it
    // becomes null, and no start is heard until a later setup finds one.
    _friendlyMatchManager = FriendlyMatchManager::Singleton();
    if (_friendlyMatchManager)
        _friendlyMatchManager->StartFriendlyMatchEvent.Subscribe(this,
                                                                 &SkimmoAnalyticsEventListener::OnStartFriendlyMatch);
    if (const Ref<SkimmoClientSessionManager> session = Session()) {
        // `SubscribeToEvents` may have subscribed to this event already. Unsubscribing first
        // leaves a single subscription; with two, one connection would report two joins or count
        // two offline matches.
        session->ConnectReadyEvent.Unsubscribe(this);
        session->ConnectReadyEvent.Subscribe(this, &SkimmoAnalyticsEventListener::OnConnectReady);
    }
}

// Runs when the held manager announces the start. The number of players is the session's payload
// count at that moment.
void SkimmoAnalyticsEventListener::OnStartFriendlyMatch() {
    const SkimmoMatchDetails& details = FriendlyMatchManager::CurrentMatchDetails();
    Report([&] {
        Manager::SubmitFriendlyMatchKickedOffByHost(details.GameType, details.CourseID,
                                                    SessionManager::Singleton()->GetPayloadCount());
    });
}

// The old status is not looked at, so any change that ends up authenticated comes through here.
// Repeats do no harm, since the first one deletes the count and later ones stop at zero.
void SkimmoAnalyticsEventListener::OnSessionStatusChanged(const SessionStatus&, const SessionStatus& newSessionStatus) {
    if (!newSessionStatus.IsAuthenticated)
        return;
    // An absent key reads as 0, which means there is nothing to report.
    const int count = PreferencesStore().GetInt(OfflineMatchesKey, 0);
    if (count <= 0)
        return;
    // Cleared first: a count that analytics drops is not reported again.
    PreferencesStore().DeleteKey(OfflineMatchesKey);
    PreferencesStore().Save();
    // `count` was copied before the key was deleted, so the value is still at hand: three stored
    // matches go out as "3", and the next offline match starts again from 1.
    Report([&] { Manager::SubmitPlayerHasPlayedOffline(count); });
    Log::Info("Matches played offline: {0}", count);
}

// The game mode decides what a connection means. Modes without a case are ignored, and so is a
// failed connection.
void SkimmoAnalyticsEventListener::OnConnectReady(bool connected) {
    const Ref<SkimmoClientSessionManager> session = Session();
    if (!connected || !session)
        return;
    switch (session->MatchDetails().GameMode) {
    case SkimmoGameModeType::FriendlyMatch:
        // Hosting counts as joining.
        Report([] { Manager::SubmitPlayerJoinedFriendlyMatch(); });
        break;
    case SkimmoGameModeType::SinglePlayer:
        // Counts at connection and not at the end of the match, so a match that is abandoned
        // counts too. While signed in nothing is stored.
        if (!session->IsAuthenticated()) {
            // The first offline match finds no key, reads 0 and stores 1; the second stores 2.
            const int count = PreferencesStore().GetInt(OfflineMatchesKey, 0) + 1;
            PreferencesStore().SetInt(OfflineMatchesKey, count);
            // Saved with each match, so that the count does not depend on a later save before the
            // app ends.
            PreferencesStore().Save();
            Log::Info("Matches played offline: {0}", count);
        }
        break;
    }
}

} // namespace pw

#include "moc_SkimmoAnalyticsEventListener.cpp"

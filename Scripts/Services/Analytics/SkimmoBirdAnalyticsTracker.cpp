/*
 * Turns three events of a bird into analytics submissions. Hook subscribes the tracker to them and
 * Unhook drops the same three, so the two lists must stay in step. The cup and ghost hole handlers
 * look up the match when the event arrives, and submit nothing without a session.
 */
#include "Scripts/Services/Analytics/SkimmoBirdAnalyticsTracker.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Services/Analytics/SkimmoAnalyticsManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

PW_QML_TYPE(SkimmoBirdAnalyticsTracker)

namespace {

using Manager = SkimmoAnalyticsManager;

/// Of the match being played. None without a session.
const SkimmoMatchDetails* MatchDetails() {
    // The pointer returned leads into the session, so it is for immediate use and must not be
    // stored.
    const Ref<SkimmoClientSessionManager> session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
    return session ? &session->MatchDetails() : nullptr;
}

} // namespace

void SkimmoBirdAnalyticsTracker::Hook(SkimmoNetworkBird& bird) {
    bird.BirdEnteredCupEvent.Subscribe(this, &SkimmoBirdAnalyticsTracker::OnBirdEnteredCup);
    bird.BirdEnteredGhostHole.Subscribe(this, &SkimmoBirdAnalyticsTracker::OnBirdEnteredGhostHole);
    bird.PlayerLobbyNameChanged.Subscribe(this, &SkimmoBirdAnalyticsTracker::OnPlayerLobbyNameChanged);
}

void SkimmoBirdAnalyticsTracker::Unhook(SkimmoNetworkBird& bird) {
    bird.BirdEnteredCupEvent.Unsubscribe(this);
    bird.BirdEnteredGhostHole.Unsubscribe(this);
    bird.PlayerLobbyNameChanged.Unsubscribe(this);
}

void SkimmoBirdAnalyticsTracker::OnBirdEnteredCup(int flapCount, bool) {
    LogExceptions([&] {
        // The hole index goes up by one for the report: index 0 is submitted as level 1.
        if (const SkimmoMatchDetails* details = MatchDetails())
            Manager::SubmitPlayerCompletedLevel(details->CourseID, details->HoleIndex + 1, flapCount);
    });
}

void SkimmoBirdAnalyticsTracker::OnBirdEnteredGhostHole() {
    LogExceptions([&] {
        if (const SkimmoMatchDetails* details = MatchDetails())
            Manager::SubmitPlayerFoundGhostHole(details->CourseID);
    });
}

void SkimmoBirdAnalyticsTracker::OnPlayerLobbyNameChanged() {
    // This needs no match details, so it is submitted even without a session.
    LogExceptions([] { Manager::SubmitPlayerChangedDisplayNameInFriendlyLobby(); });
}

} // namespace pw

#include "moc_SkimmoBirdAnalyticsTracker.cpp"

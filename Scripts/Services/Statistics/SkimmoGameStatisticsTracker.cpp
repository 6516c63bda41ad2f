/*
 * Adds one to the friendly-match counter each time the current lobby raises its start event. The
 * static state event tells when a lobby enters Setup, and only then is the start event of that
 * lobby's manager subscribed to.
 */
#include "Scripts/Services/Statistics/SkimmoGameStatisticsTracker.h"

#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"
#include "Scripts/Services/Statistics/StatisticsManager.h"

namespace pw {

PW_QML_TYPE(SkimmoGameStatisticsTracker)

void SkimmoGameStatisticsTracker::OnStarted() {
    FriendlyMatchManager::FriendlyMatchChangedStateEvent.Subscribe(
        this, &SkimmoGameStatisticsTracker::OnFriendlyMatchChangedState);
}

void SkimmoGameStatisticsTracker::OnDestroyed() {
    FriendlyMatchManager::FriendlyMatchChangedStateEvent.Unsubscribe(this);
    // The lobby may already be gone by now, in which case there is nothing left to detach from.
    if (const Ref<FriendlyMatchManager> lobby = FriendlyMatchManager::Singleton())
        lobby->StartFriendlyMatchEvent.Unsubscribe(this);
}

void SkimmoGameStatisticsTracker::OnFriendlyMatchChangedState(FriendlyMatchStateType state) {
    const Ref<FriendlyMatchManager> lobby = FriendlyMatchManager::Singleton();
    if (state != FriendlyMatchStateType::Setup || !lobby)
        return;
    // Setup can be reported more than once for the same lobby; removing the old subscription first
    // keeps one start from counting twice.
    lobby->StartFriendlyMatchEvent.Unsubscribe(this);
    lobby->StartFriendlyMatchEvent.Subscribe(this, &SkimmoGameStatisticsTracker::OnStartFriendlyMatch);
}

void SkimmoGameStatisticsTracker::OnStartFriendlyMatch() {
    Log::Info("<color=#00ff00>Incrementing stat for Total Friend Matches Played.</color>");
    if (const Ref<StatisticsManager> manager = StatisticsManager::Singleton())
        manager->TotalFriendlyMatchesPlayed().IncrementValue(1);
}

} // namespace pw

#include "moc_SkimmoGameStatisticsTracker.cpp"

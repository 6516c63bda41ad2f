/*
 * Turns the events of the hooked bird into increments of the lifetime counters in
 * StatisticsManager. Hook and Unhook attach and detach four handlers, each of which first checks
 * that the tick is being run for the present. Add then looks the counter up through a member
 * function pointer and does nothing if there is no manager.
 */
#include "Scripts/Services/Statistics/SkimmoBirdStatisticsTracker.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Services/Statistics/StatisticsManager.h"

namespace pw {

PW_QML_TYPE(SkimmoBirdStatisticsTracker)

namespace {

/// A program may fly birds without counting them, as the tools and most tests do.
Statistic* Counter(Statistic& (StatisticsManager::*counter)()) {
    // The manager is looked up at each event and not kept, so it may appear or go away while a
    // bird is hooked.
    const Ref<StatisticsManager> manager = StatisticsManager::TryGetSingleton();
    return manager ? &(manager.Get()->*counter)() : nullptr;
}

void Add(Statistic& (StatisticsManager::*counter)(), float amount) {
    if (Statistic* statistic = Counter(counter))
        statistic->IncrementValue(amount);
}

} // namespace

void SkimmoBirdStatisticsTracker::Hook(SkimmoNetworkBird& bird) {
    using Self = SkimmoBirdStatisticsTracker;
    bird.BirdFlappedEvent.Subscribe(this, &Self::OnFlapped);
    bird.BirdEnteredCupEvent.Subscribe(this, &Self::OnEnteredCup);
    bird.BirdGlideFinishedEvent.Subscribe(this, &Self::OnGlideFinished);
    bird.BirdStartDiveBombEvent.Subscribe(this, &Self::OnStartDiveBomb);
}

// Must cover every event that Hook subscribes to, or a bird let go would still be counted.
void SkimmoBirdStatisticsTracker::Unhook(SkimmoNetworkBird& bird) {
    bird.BirdFlappedEvent.Unsubscribe(this);
    bird.BirdEnteredCupEvent.Unsubscribe(this);
    bird.BirdGlideFinishedEvent.Unsubscribe(this);
    bird.BirdStartDiveBombEvent.Unsubscribe(this);
}

bool SkimmoBirdStatisticsTracker::IsPlayingPresent() const {
    // Without a game manager nothing is replayed by it, so the tick counts as present.
    const Ref<SkimmoNetworkGameManager> game = SkimmoNetworkGameManager::Singleton();
    return !game || game->IsSimulatingPresent();
}

void SkimmoBirdStatisticsTracker::OnFlapped() {
    if (IsPlayingPresent())
        Add(&StatisticsManager::TotalFlaps, 1);
}

// Entering a cup counts only with a swish; the flap count is not used.
void SkimmoBirdStatisticsTracker::OnEnteredCup(int, bool didSwish) {
    if (didSwish && IsPlayingPresent())
        Add(&StatisticsManager::TotalSwishes, 1);
}

void SkimmoBirdStatisticsTracker::OnGlideFinished(float timeInSeconds) {
    // Adds the length of the glide, not one per glide: glides of 1.5 and 2 seconds raise the
    // counter by 3.5.
    if (IsPlayingPresent())
        Add(&StatisticsManager::TotalTimeGlidingInSecs, timeInSeconds);
}

void SkimmoBirdStatisticsTracker::OnStartDiveBomb() {
    if (IsPlayingPresent())
        Add(&StatisticsManager::TotalDiveBombs, 1);
}

} // namespace pw

#include "moc_SkimmoBirdStatisticsTracker.cpp"

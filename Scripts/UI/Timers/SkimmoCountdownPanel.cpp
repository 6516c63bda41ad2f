/*
 * Plays the countdown before a kick-off. Match details decide whether the panel listens for
 * kick-off ticks; each tick it is told of restarts a routine that waits for the local network tick
 * to come within three seconds of it, then steps through the number panels and the go sign.
 */
#include "Scripts/UI/Timers/SkimmoCountdownPanel.h"

#include "Platform/Net/NetworkManager.h"
#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

#include <array>

namespace pw {

PW_QML_TYPE(SkimmoCountdownPanel)

namespace {

constexpr int CountedSeconds = 3;

} // namespace

void SkimmoCountdownPanel::OnCreated() {
    const Ref<SkimmoClientSessionManager> session = SkimmoClientSessionManager::Singleton();
    if (!session)
        return;
    session->SkimmoMatchDetailsChangedEvent.Subscribe(this, &SkimmoCountdownPanel::OnMatchDetailsChanged);
    OnMatchDetailsChanged(session->MatchDetails());
}

void SkimmoCountdownPanel::OnMatchDetailsChanged(const SkimmoMatchDetails& details) {
    // Dropping the old subscription first keeps repeated details from adding a second one, and
    // ends it when the new mode has no countdown.
    NetworkGameManager::KickOffPlayTickSet.Unsubscribe(this);
    if (details.GameMode == SkimmoGameModeType::SinglePlayer && details.GameType == SkimmoGameType::LowestFlaps)
        return;
    NetworkGameManager::KickOffPlayTickSet.Subscribe(this, &SkimmoCountdownPanel::OnKickOffPlayTickSet);

    // New details must not replay the count for a kick-off that has had its own.
    const Ref<NetworkGameManager> game = NetworkGameManager::Singleton();
    // Catches a kick-off tick that was set before the subscription above.
    if (game && game->KickOffPlayTick != NetworkGameManager::NoKickOff && game->KickOffPlayTick != _kickOffPlayTick)
        OnKickOffPlayTickSet(game->KickOffPlayTick);
}

void SkimmoCountdownPanel::OnKickOffPlayTickSet(int kickOffPlayTick) {
    _kickOffPlayTick = kickOffPlayTick;
    // A stopped routine does not reach its own HidePanel calls, so the loop below clears whatever
    // it left on view.
    _countdownRoutine.Stop();
    for (const Ref<TarvoUIPanel>& panel : {ThreePanel, TwoPanel, OnePanel, PlayPanel})
        panel->HidePanel();
    // At 60 ticks a second, a kick-off at tick 1000 starts the count at tick 820.
    if (const NetworkManager* network = NetworkManager::Singleton())
        _countdownRoutine = CountdownRoutine(kickOffPlayTick - CountedSeconds * network->LocalTime().TickRate);
}

Routine SkimmoCountdownPanel::CountdownRoutine(int countdownTick) {
    while (!NetworkManager::Singleton() || NetworkManager::Singleton()->LocalTime().Tick < countdownTick)
        co_await NextFrame();

    const std::array numbers{ThreePanel, TwoPanel, OnePanel};
    const double start = Time::Now();
    for (int second = 0; second < CountedSeconds; ++second) {
        _audioSource->PlayOneShot(_beepAudioClip);
        numbers[second]->ShowPanel();
        // Each number shows for about 0.9 s and the wait below fills up the second: if this one
        // ends at 0.92 s, 0.08 s is left.
        co_await Delay(0.9);
        numbers[second]->HidePanel();
        // Each wait ends on a frame; measuring from the start keeps that from adding up.
        co_await Delay(start + second + 1 - Time::Now());
    }
    _audioSource->PlayOneShot(_goAudioClip);
    PlayPanel->ShowPanel();
    co_await Delay(0.75);
    PlayPanel->HidePanel();
}

} // namespace pw

#include "moc_SkimmoCountdownPanel.cpp"

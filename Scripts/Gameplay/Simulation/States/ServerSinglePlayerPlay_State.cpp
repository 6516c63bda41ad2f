/*
 * Plays single player by spawning rules on entry and re-entering itself for each further try. The
 * next-hole and restart events share one routine, which removes the old rules, waits until they
 * are gone and then changes to this same state.
 */
#include "Scripts/Gameplay/Simulation/States/ServerSinglePlayerPlay_State.h"

#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"
#include "Scripts/Gameplay/Simulation/Match/SinglePlayerManager.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"

namespace pw {

PW_QML_TYPE(ServerSinglePlayerPlay_State)

void ServerSinglePlayerPlay_State::OnEnterState() {
    FSM_State::OnEnterState();
    SinglePlayerManager::GoToNextHoleEvent.Subscribe(this, &ServerSinglePlayerPlay_State::OnStartRound);
    GameTypeManager::RestartRoundEvent.Subscribe(this, &ServerSinglePlayerPlay_State::OnStartRound);
    if (!SkimmoGameTypeManager::SpawnForMatch())
        NetworkGameManager::Singleton()->ExitGame();
}

void ServerSinglePlayerPlay_State::OnExitState() {
    FSM_State::OnExitState();
    SinglePlayerManager::GoToNextHoleEvent.Unsubscribe(this);
    GameTypeManager::RestartRoundEvent.Unsubscribe(this);
}

void ServerSinglePlayerPlay_State::OnStartRound() {
    // A second event during the wait is dropped, or two routines would each re-enter the state.
    if (!_IsRestarting)
        ReenterRoutine();
}

Routine ServerSinglePlayerPlay_State::ReenterRoutine() {
    _IsRestarting = true;
    // A kick-off that the old rules scheduled must not start the new ones.
    NetworkGameManager::Singleton()->KickOffPlayTick = NetworkGameManager::NoKickOff;
    if (const auto rules = GameTypeManager::Singleton())
        rules->GetNetworkObject().Despawn();
    // Waits at least one frame, then until the old singleton has gone, so that two rule sets do
    // not overlap.
    do
        co_await NextFrame();
    while (GameTypeManager::Singleton());

    // Left set, the flag would block every later restart.
    _IsRestarting = false;
    Machine().ChangeState(this);
}

} // namespace pw

#include "moc_ServerSinglePlayerPlay_State.cpp"

/*
 * Gives each connected player a bird on the server, turns the local player's keys into flap input,
 * and lets go of the bird when the player despawns. Spawning starts a routine that asks the game
 * manager for a bird, and from then on the bird is reached through CurrentBirdReference, resolved
 * anew on each use. Arrow keys and random inputs both pass through OnPlayerFlapInput, so its
 * local-player check covers them both.
 */
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"

#include "Platform/Core/Keyboard.h"
#include "Platform/Core/Random.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"

namespace pw {

PW_QML_TYPE(SkimmoNetworkPlayer)

void SkimmoNetworkPlayer::OnSpawnedOnNetwork() {
    NetworkPlayer::OnSpawnedOnNetwork();
    if (IsServer()) {
        Log::Info("Server~ Player spawned, ClientId:{0}", OwnerClientId());
        SetupSkimmoPlayerRoutine();
    }
    if (IsClient())
        Log::Info("Client~ Player spawned, ClientId:{0}", OwnerClientId());
    if (IsLocalPlayer())
        Keyboard::KeyChanged.Subscribe(this, &SkimmoNetworkPlayer::OnKeyChanged);
    Object().SetName(
        fmt::format("SkimmoNetworkPlayer (ClientId:{0}{1})", OwnerClientId(), IsLocalPlayer() ? "<Local Player>" : ""));
}

Routine SkimmoNetworkPlayer::SetupSkimmoPlayerRoutine() {
    const Ref<SkimmoNetworkGameManager> game = SkimmoNetworkGameManager::Singleton();
    if (!game->IsSpawned())
        co_await EndOfFrame();
    // CurrentBird() stays null at least until this delay has passed, so its callers must cope with
    // having no bird.
    co_await Delay(1);
    game->CreateBirdForPlayer(*this);
}

void SkimmoNetworkPlayer::OnDespawnedFromNetwork() {
    NetworkPlayer::OnDespawnedFromNetwork();
    if (IsServer())
        ReleaseBird();
    Log::Info("Player despawned, ClientId:{0}", OwnerClientId());
}

void SkimmoNetworkPlayer::ReleaseBird() {
    // After a quick reconnection the bird may already belong to this player's successor.
    SkimmoNetworkBird* bird = CurrentBird();
    // The null check also covers a player that leaves before its bird was made.
    if (!bird || bird->ControllingPlayer() != this)
        return;

    bird->GetNetworkObject().RemoveOwnership();
    bird->UnlinkBirdFromPlayer();
    // A spectator's bird leaves with its player. Any other stays spawned, without owner or player,
    // for a client that comes back.
    if (IsSpectating.Value())
        bird->GetNetworkObject().Despawn();
}

SkimmoNetworkBird* SkimmoNetworkPlayer::CurrentBird() const {
    return CurrentBirdReference.Value().TryGet(Network());
}

void SkimmoNetworkPlayer::OnPlayerFlapInput(ControlDirection direction, bool isButtonDown) {
    if (SkimmoNetworkBird* bird = CurrentBird(); bird && IsLocalPlayer())
        bird->PlayerInputReceived(direction, isButtonDown);
}

void SkimmoNetworkPlayer::OnKeyChanged(Qt::Key key, bool isDown) {
    if (key == Qt::Key_Left)
        OnPlayerFlapInput(ControlDirection::LEFT, isDown);
    else if (key == Qt::Key_Right)
        OnPlayerFlapInput(ControlDirection::RIGHT, isDown);
}

void SkimmoNetworkPlayer::OnFrameUpdate() {
    // The timer starts at -1, so the first frame with the flag set already tries an input.
    if (ShouldDoRandomInputs && IsLocalPlayer() && Time::Now() > _nextRandomInput)
        DoRandomInput();
}

void SkimmoNetworkPlayer::DoRandomInput() {
    const SkimmoNetworkBird* bird = CurrentBird();
    // Returning before the timer is set means that every frame tries again until there is a bird.
    if (!bird)
        return;
    const auto direction = Random::Range(0, 2) == 0 ? ControlDirection::LEFT : ControlDirection::RIGHT;
    // Toggles the chosen button: one that is held is released, and one that is up is pressed.
    OnPlayerFlapInput(direction, !FlapInput::Holds(bird->LocalInputState(), FlapInput::Button(direction)));
    // With the time at 10 and a draw of 0.3, the next input comes on the first frame after 10.3.
    _nextRandomInput = Time::Now() + Random::Range(0.05f, 1.0f);
}

} // namespace pw

#include "moc_SkimmoNetworkPlayer.cpp"

#pragma once

#include "Platform/Net/NetworkReference.h"
#include "Scripts/Framework/Network/NetworkPlayer.h"
#include "Scripts/Gameplay/Simulation/Bird/BirdStates.h"

namespace pw {

class SkimmoNetworkBird;

/// A connected client and the bird that it flies. The bird outlives it, so that the player can come back.
class SkimmoNetworkPlayer : public NetworkPlayer {
    Q_OBJECT
    Q_PROPERTY(bool shouldDoRandomInputs MEMBER ShouldDoRandomInputs)

public:
    NetworkVariable<NetworkReference<SkimmoNetworkBird>> CurrentBirdReference{this, "CurrentBirdReference"};
    /// The player arrived during a match, and flies without taking part.
    NetworkVariable<bool> IsSpectating{this, "_isSpectating"};

    /// A debugging aid: the local player presses buttons at random.
    bool ShouldDoRandomInputs = false;

    /// None for the first second, and once the bird is gone.
    SkimmoNetworkBird* CurrentBird() const;

    /// A flap button was pressed or released. Does nothing for another client's player.
    void OnPlayerFlapInput(ControlDirection direction, bool isButtonDown);

protected:
    void OnSpawnedOnNetwork() override;
    void OnDespawnedFromNetwork() override;
    void OnFrameUpdate() override;

private:
    Routine SetupSkimmoPlayerRoutine();
    void ReleaseBird();
    void OnKeyChanged(Qt::Key key, bool isDown);
    void DoRandomInput();

    double _nextRandomInput = -1;
};

} // namespace pw

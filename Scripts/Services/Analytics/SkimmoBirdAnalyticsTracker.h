#pragma once

#include "Scripts/Gameplay/Simulation/Bird/LocalPlayersBirdListener.h"

namespace pw {

/// Reports the cups, ghost holes and lobby name changes of the local player's bird. It sits on the bird or below it,
/// and follows the bird from one controlling player to the next.
class SkimmoBirdAnalyticsTracker : public LocalPlayersBirdListener {
    Q_OBJECT

protected:
    void Hook(SkimmoNetworkBird& bird) override;
    void Unhook(SkimmoNetworkBird& bird) override;

private:
    void OnBirdEnteredCup(int flapCount, bool didSwish);
    void OnBirdEnteredGhostHole();
    void OnPlayerLobbyNameChanged();
};

} // namespace pw

#pragma once

#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"

namespace pw {

/// The first bird in the cup scores the most and each later one a point less. Once one is in, the rest have only the
/// overtime left, and the round ends when there are no more points to win.
class RaceManager : public SkimmoGameTypeManager {
    Q_OBJECT

public:
    void EndRound() override;

protected:
    void OnSpawnedOnNetwork() override;
    void OnDespawnedFromNetwork() override;
    void OnKickOffPlay() override;
    void ServerFixedUpdate(float fixedDeltaTime) override;

private:
    void OnCupTriggered(ObjectId networkId, bool isSwish);
    void ScoreArrival(SkimmoNetworkBird& bird);
    void StartOvertime();
};

} // namespace pw

#pragma once

#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"

namespace pw {

/// A round lasts until every bird is in the cup or time is up. The fewest flaps score the most, and ties share a rank.
class LowestFlapsManager : public SkimmoGameTypeManager {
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
    void AwardRound();
};

} // namespace pw

#pragma once

#include "Scripts/Gameplay/Simulation/Bird/LocalPlayersBirdListener.h"

namespace pw {

/// Counts the flaps, swishes, glides and dive-bombs of the bird above it, while that is the local player's. Only the
/// present's run of a tick counts: the replays and look-aheads that run a tick again count nothing.
class SkimmoBirdStatisticsTracker : public LocalPlayersBirdListener {
    Q_OBJECT

protected:
    void Hook(SkimmoNetworkBird& bird) override;
    void Unhook(SkimmoNetworkBird& bird) override;

private:
    /// False while a tick is replayed or looked ahead to.
    bool IsPlayingPresent() const;

    void OnFlapped();
    void OnEnteredCup(int flapCount, bool didSwish);
    void OnGlideFinished(float timeInSeconds);
    void OnStartDiveBomb();
};

} // namespace pw

#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

class SkimmoNetworkBird;

/// Counts the flaps, swishes, glides and dive-bombs of the bird above it, while that is the local player's. Only the
/// present's run of a tick counts: the replays and look-aheads that run a tick again count nothing.
class SkimmoBirdStatisticsTracker : public Component {
    Q_OBJECT

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// Subscribes while the bird is the local player's, and never twice.
    void OnControllingPlayerChanged();
    void Unhook();
    /// False while a tick is replayed or looked ahead to.
    bool IsPlayingPresent() const;

    void OnFlapped();
    void OnEnteredCup(int flapCount, bool didSwish);
    void OnGlideFinished(float timeInSeconds);
    void OnStartDiveBomb();

    Ref<SkimmoNetworkBird> _bird;
};

} // namespace pw

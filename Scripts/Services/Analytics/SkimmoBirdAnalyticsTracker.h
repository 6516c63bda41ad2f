#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

class SkimmoNetworkBird;

/// Reports the cups, ghost holes and lobby name changes of the local player's bird. It sits on the bird or below it,
/// and follows the bird from one controlling player to the next.
class SkimmoBirdAnalyticsTracker : public Component {
    Q_OBJECT

protected:
    void OnCreated() override;

private:
    /// Listens to the bird's events while the local player controls it. Listening twice is listening once.
    void OnControllingPlayerChanged();
    void OnBirdEnteredCup(int flapCount, bool didSwish);
    void OnBirdEnteredGhostHole();
    void OnPlayerLobbyNameChanged();

    Ref<SkimmoNetworkBird> _networkBird;
};

} // namespace pw

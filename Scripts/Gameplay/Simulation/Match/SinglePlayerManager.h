#pragma once

#include "Platform/Scene/Template.h"
#include "Scripts/Framework/Network/SingletonNetworkComponent.h"

namespace pw {

/// The game mode of single player, which lasts from the first hole until the player goes back to the menus.
class SinglePlayerManager : public SingletonNetworkComponent<SinglePlayerManager> {
    Q_OBJECT
    Q_PROPERTY(QString singlePlayerMachineTemplate MEMBER _singlePlayerMachineTemplate REQUIRED)
    Q_PROPERTY(QString pauseMenuUI MEMBER _pauseMenuUI)

public:
    /// The session's match details are the next hole's by now.
    static inline Event<> GoToNextHoleEvent;

    /// Pauses a single-player hole in play, and refuses at any other time.
    static bool TryPause();

    /// Plays the course's next hole, or leaves for the menus after its last. Does nothing in the sandbox.
    void GoToNextHoleAsync();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnAppFocus(bool hasFocus) override;
    void OnSpawnedOnNetwork() override;
    void OnDespawnedFromNetwork() override;

private:
    Routine StartMachineOnceThereIsABird();
    void OnKeyChanged(Qt::Key key, bool isDown);

    Template _singlePlayerMachineTemplate;
    Template _pauseMenuUI;
    Ref<SceneObject> _singlePlayerMachine;
};

} // namespace pw

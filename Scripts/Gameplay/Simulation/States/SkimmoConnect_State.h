#pragma once

#include "Scripts/Framework/AppFlow/Connect_State.h"

namespace pw {

/// Loads the game scene behind the cover before it starts the network. The cover lifts once a level is ready.
class SkimmoConnect_State : public Connect_State {
    Q_OBJECT

public:
    static constexpr const char* GameSceneName = "SkimmoGameScene";

    void OnEnterState() override;
    void OnExitState() override;

private:
    Task<> EnterInGameScene();

    Task<> _entering;
};

} // namespace pw

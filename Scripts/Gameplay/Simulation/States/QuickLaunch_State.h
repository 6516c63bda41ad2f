#pragma once

#include "Scripts/Gameplay/Simulation/States/SkimmoSandbox_State.h"

namespace pw {

struct LaunchOptions;

/// Stands between start-up and home, and carries out the development options that skip the menus. Without any it goes
/// straight home. An option that cannot be carried out is logged, and the game quits.
class QuickLaunch_State : public Home_State {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* homeState MEMBER _homeState REQUIRED)
    Q_PROPERTY(pw::SkimmoSandbox_State* sandboxState MEMBER _sandboxState REQUIRED)

public:
    void OnEnterState() override;

private:
    void Launch(const LaunchOptions& options);
    void HostOnLan(const LaunchOptions& options);
    /// Stands in for the host's start button.
    Routine StartMatchesWith(std::size_t playerCount);

    Ref<FSM_State> _homeState;
    Ref<SkimmoSandbox_State> _sandboxState;
    Routine _startingMatches;
};

} // namespace pw

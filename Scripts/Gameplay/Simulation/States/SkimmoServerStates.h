#pragma once

#include "Scripts/Framework/Network/States/ServerGameStates.h"

// The server's phases of a match, timed by the match details.

namespace pw {

class SkimmoServerLobby_State : public ServerLobby_State {
    Q_OBJECT

public:
    void OnEnterState() override;
};

class SkimmoServerCountdown_State : public ServerCountdown_State {
    Q_OBJECT

public:
    void OnEnterState() override;
};

/// A friendly match stays here for as long as its summary plays.
class SkimmoServerRoundEnd_State : public ServerRoundEnd_State {
    Q_OBJECT

public:
    void OnEnterState() override;
};

} // namespace pw

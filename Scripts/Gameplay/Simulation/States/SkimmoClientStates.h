#pragma once

#include "Platform/Scene/Template.h"
#include "Scripts/DataManagement/Match/SkimmoGameType.h"
#include "Scripts/Framework/Network/States/ClientGameStates.h"

// What a player sees in each phase of a match. Every panel is optional, so that the machine also runs without a window.

namespace pw {

class IMultiplayerHeader;
struct SkimmoMatchDetails;
struct SkimmoMatchResult;

class SkimmoClientSetup_State : public ClientSetup_State {
    Q_OBJECT
};

/// Shows single player's results board after a round, and in a friendly match says when others keep the player waiting.
class SkimmoClientLobby_State : public ClientLobby_State {
    Q_OBJECT
    Q_PROPERTY(QString singlePlayerPanel MEMBER _SinglePlayerPanel)
    Q_PROPERTY(pw::TarvoUIPanel* waitingForPlayersPanel MEMBER _waitingForPlayersPanel)
    Q_PROPERTY(float waitingForPlayersDelay MEMBER _waitingForPlayersDelay)

public:
    void OnEnterState() override;
    void OnExitState() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnServerGameStateChanged(ServerStateType serverState) override;

private:
    void OnRoundOver() { _RoundHasEnded = true; }
    void CreateResultsBoard();
    void EnterInSinglePlayer();
    Routine WaitingForPlayersRoutine();

    Template _SinglePlayerPanel;
    Ref<TarvoUIPanel> _waitingForPlayersPanel;
    float _waitingForPlayersDelay = 3;
    bool _RoundHasEnded = false;
    Ref<TarvoUIPanel> _singleActivePanel;
    Routine _waitingForPlayersRoutine;
};

class SkimmoClientCountdown_State : public ClientCountdown_State {
    Q_OBJECT

public:
    void OnEnterState() override;
};

/// Single player has its header throughout. A friendly match's appears when time runs short or a race has a winner.
class SkimmoClientPlay_State : public ClientPlay_State {
    Q_OBJECT
    Q_PROPERTY(pw::TarvoUIPanel* singlePlayerHeaderPanel MEMBER _singlePlayerHeaderPanel)
    /// Must also be an `IMultiplayerHeader`.
    Q_PROPERTY(pw::TarvoUIPanel* multiplayerHeaderPanel MEMBER _multiplayerHeaderPanel)
    /// The round-end timer shows up with this many seconds remaining before the hole ends with no winner.
    Q_PROPERTY(float showRoundEndTimerTrigger MEMBER _showRoundEndTimerTrigger)

public:
    void OnEnterState() override;
    void OnExitState() override;
    void StateUpdate(float deltaTime) override;

private:
    void AdoptGameMode(SkimmoGameModeType gameMode);
    void OnMatchDetailsChanged(const SkimmoMatchDetails& details);
    void OnMatchResultsChanged(const SkimmoMatchResult& results);
    void ShowMultiplayerHeader(const std::function<void(IMultiplayerHeader&)>& setText);

    Ref<TarvoUIPanel> _singlePlayerHeaderPanel;
    Ref<TarvoUIPanel> _multiplayerHeaderPanel;
    float _showRoundEndTimerTrigger = 10;
    bool _playerGotInHole = false;
    SkimmoGameModeType _currentGameMode = SkimmoGameModeType::SinglePlayer;
};

class SkimmoClientRoundEnd_State : public ClientRoundEnd_State {
    Q_OBJECT
    /// Loaded on top of the game after each round of a friendly match: "SkimmoMatchSummaryScene".
    Q_PROPERTY(QString matchSummaryScene MEMBER _matchSummaryScene)

public:
    void OnEnterState() override;
    void OnExitState() override;

private:
    String _matchSummaryScene;
};

} // namespace pw

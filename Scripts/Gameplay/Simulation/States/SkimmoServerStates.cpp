/*
 * Sets how long the server's lobby, countdown and round end last. Lobby and countdown take their
 * durations from the match details before the base entry, so that it starts with the right values.
 */
#include "Scripts/Gameplay/Simulation/States/SkimmoServerStates.h"

#include "Scripts/Gameplay/Simulation/Match/SkimmoConstants.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"

namespace pw {

PW_QML_TYPE(SkimmoServerLobby_State)
PW_QML_TYPE(SkimmoServerCountdown_State)
PW_QML_TYPE(SkimmoServerRoundEnd_State)

namespace {

constexpr float FriendlyRoundEndSeconds = 9.5f;

} // namespace

void SkimmoServerLobby_State::OnEnterState() {
    const SkimmoMatchDetails& details = SkimmoGameTypeManager::MatchDetails();
    const RoundResult* round = SkimmoGameTypeManager::Singleton()->CurrentMatchResults().GetLatestRoundResult();
    const float birdCount = round ? static_cast<float>(round->BirdResults.size()) : 0;
    LobbyWaitDuration = details.LobbyDuration;
    // Three birds in the latest round add three times the extra time to the configured duration.
    // Without a round the count is 0 and nothing is added.
    GameOverDuration = SkimmoConstants::ExtraReturnTimePerPlayer * birdCount + details.GameOverDuration;
    ServerLobby_State::OnEnterState();
}

void SkimmoServerCountdown_State::OnEnterState() {
    CountdownDuration = SkimmoGameTypeManager::MatchDetails().CountdownDuration;
    ServerCountdown_State::OnEnterState();
}

void SkimmoServerRoundEnd_State::OnEnterState() {
    ServerRoundEnd_State::OnEnterState();
    // Set after the base entry, so that this value replaces whatever timer it left.
    if (SkimmoGameTypeManager::MatchDetails().GameMode == SkimmoGameModeType::FriendlyMatch)
        RoundEndTimer = FriendlyRoundEndSeconds;
}

} // namespace pw

#include "moc_SkimmoServerStates.cpp"

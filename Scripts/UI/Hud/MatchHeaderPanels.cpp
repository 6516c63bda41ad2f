/*
 * Holds the header panels of a match with several players: one keeps itself closed in single
 * player, and one switches between two explanations for the end of a round.
 */
#include "Scripts/UI/Hud/MatchHeaderPanels.h"

#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"

namespace pw {

PW_QML_BASE(FriendlyMatchPanel)
PW_QML_TYPE(SkimmoPlayMultiPlayerHeaderPanel)
PW_QML_TYPE(MatchPlayHeaderPanel)

bool FriendlyMatchPanel::IsInFriendlyMatch() {
    return SkimmoGameTypeManager::Singleton() &&
           SkimmoGameTypeManager::MatchDetails().GameMode != SkimmoGameModeType::SinglePlayer;
}

void FriendlyMatchPanel::ShowPanel(Callback onShowEvent) {
    // In single player the call is dropped whole, so onShowEvent does not run either; a caller
    // must not wait for it.
    if (IsInFriendlyMatch())
        TarvoUIPanel::ShowPanel(std::move(onShowEvent));
}

void SkimmoPlayMultiPlayerHeaderPanel::ShowTimeLimitText() {
    _roundTimerLimitObjects->SetActive(true);
    _raceModeObjects->SetActive(false);
}

void SkimmoPlayMultiPlayerHeaderPanel::ShowWinnerText(const std::string& winnerName) {
    // The two groups exclude each other, so each method switches both.
    _roundTimerLimitObjects->SetActive(false);
    _raceModeObjects->SetActive(true);
    _playerNameLabel->SetText(winnerName);
}

void MatchPlayHeaderPanel::OnExitPressed() {
    NetworkGameManager::Singleton()->ExitGame();
}

} // namespace pw

#include "moc_MatchHeaderPanels.cpp"

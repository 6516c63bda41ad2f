/*
 * Shows a friendly match's standings and keeps them current while the panel is on view. Showing it
 * fades the canvas group in, builds the rows from the latest round and writes the points to win;
 * from then on the events subscribed to in OnEnabled drive the updates. Rows are kept by network
 * id in _scoreboardNodes, so a bird that already has one gets only new numbers and a new place.
 */
#include "Scripts/UI/Standings/SkimmoScoreBoardPanel.h"

#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"
#include "Scripts/UI/Colors/ColorManager.h"

namespace pw {

PW_QML_TYPE(SkimmoScoreNode)
PW_QML_TYPE(SkimmoScoreBoardPanel)

void SkimmoScoreNode::SetupScoreNodeWithRoundResult(const BirdRoundResult& result) {
    const auto* bird = SkimmoGameTypeManager::Singleton()->TryGetTrackedBirdWithNetworkId(result.NetworkId);
    if (!bird) {
        Log::Error("Failed to get bird for networkId:{0}", result.NetworkId);
        return;
    }
    _playerNameText->SetText(bird->DisplayName());
    _imageIcon->SetColor(ColorManager::GetPlayerPalette(bird->BirdColourPalleteId.Value()).DarkColor);
    UpdateScoreNodeWithRoundResult(result);
}

void SkimmoScoreNode::UpdateScoreNodeWithRoundResult(const BirdRoundResult& result) {
    _scoreText->SetArguments(result.TotalScore);
    _flapsText->SetArguments(result.FlapCount);
}

void SkimmoScoreBoardPanel::OnEnabled() {
    FriendlyMatchPanel::OnEnabled();
    if (!IsInFriendlyMatch())
        return;
    const auto rules = SkimmoGameTypeManager::Singleton();
    rules->MatchResultsChangedEvent.Subscribe(this, [this](const SkimmoMatchResult& results) {
        // The kick-off starts a new round, which must not wipe the flaps off a board that is fading out.
        if (IsShowing)
            RebuildRows(results);
    });
    rules->PointsToWinMatch.OnValueChanged.Subscribe(this, [this] { WritePointsToWin(); });
}

void SkimmoScoreBoardPanel::OnDisabled() {
    // Without a manager there is nothing left to unsubscribe from.
    if (const auto rules = SkimmoGameTypeManager::Singleton()) {
        rules->MatchResultsChangedEvent.Unsubscribe(this);
        rules->PointsToWinMatch.OnValueChanged.Unsubscribe(this);
    }
}

void SkimmoScoreBoardPanel::ShowPanel(Callback onShowEvent) {
    FriendlyMatchPanel::ShowPanel(std::move(onShowEvent));
    // The base class decides whether the panel shows; if it does not, the fade and the rows are
    // left alone.
    if (!IsShowing)
        return;
    FadeTo(1, 0.2f);
    // The event handler skips results that arrive while the panel is hidden, so the rows catch up
    // here.
    RebuildRows(SkimmoGameTypeManager::Singleton()->CurrentMatchResults());
    WritePointsToWin();
}

void SkimmoScoreBoardPanel::HidePanel(Callback onHideEvent) {
    FriendlyMatchPanel::HidePanel(std::move(onHideEvent));
    FadeTo(0, 0.3f);
}

void SkimmoScoreBoardPanel::FadeTo(float alpha, float seconds) {
    if (!_canvasGroup)
        return;
    // Ends a fade that is still running, such as a show cut short by a hide within its 0.2 s, so
    // that two tweens do not drive the alpha at once.
    Tweens::Kill(_canvasGroup);
    Tweens::Fade(_canvasGroup, alpha, seconds);
}

void SkimmoScoreBoardPanel::WritePointsToWin() {
    _pointsToWinLabel->SetArguments(SkimmoGameTypeManager::Singleton()->PointsToWinMatch.Value());
}

void SkimmoScoreBoardPanel::RebuildRows(const SkimmoMatchResult& results) {
    const RoundResult* round = results.GetLatestRoundResult();
    // Until a round has a result, the rows stay as they are.
    if (!round)
        return;

    std::vector<BirdRoundResult> standings;
    for (const auto& [id, result] : round->BirdResults)
        standings.push_back(result);
    // Totals of 3, 5 and 5 become 5, 5 and 3.
    std::ranges::stable_sort(standings, std::greater(), &BirdRoundResult::TotalScore);

    int place = 0;
    for (const BirdRoundResult& result : standings) {
        // Indexing adds an empty entry for an id seen for the first time. As row is a reference,
        // the node made below is stored in the map.
        Ref<SkimmoScoreNode>& row = _scoreboardNodes[result.NetworkId];
        if (row) {
            row->UpdateScoreNodeWithRoundResult(result);
        } else {
            row = &Instantiate<SkimmoScoreNode>(_scoreboardNodeTemplate, _playersContainer);
            row->SetupScoreNodeWithRoundResult(result);
        }
        row->Object().SetSiblingIndex(place++);
    }
}

} // namespace pw

#include "moc_SkimmoScoreBoardPanel.cpp"

#pragma once

#include "Platform/Scene/Template.h"
#include "Scripts/DataManagement/Match/SkimmoMatchResult.h"
#include "Scripts/UI/Hud/MatchHeaderPanels.h"

namespace pw {

/// One bird's row on the score board.
class SkimmoScoreNode : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::Graphic* imageIcon MEMBER _imageIcon REQUIRED)
    Q_PROPERTY(pw::Label* playerNameText MEMBER _playerNameText REQUIRED)
    // The entries of these two take one number.
    Q_PROPERTY(pw::Label* scoreText MEMBER _scoreText REQUIRED)
    Q_PROPERTY(pw::Label* flapsText MEMBER _flapsText REQUIRED)

public:
    /// Logs an error and changes nothing if the bird is not in the match.
    void SetupScoreNodeWithRoundResult(const BirdRoundResult& result);
    void UpdateScoreNodeWithRoundResult(const BirdRoundResult& result);

protected:
    void OnCreated() override { UpdateScoreNodeWithRoundResult({}); }

private:
    Ref<Graphic> _imageIcon;
    Ref<Label> _playerNameText, _scoreText, _flapsText;
};

/// A friendly match's standings, best first. Equal totals keep the order of the round's results.
class SkimmoScoreBoardPanel : public FriendlyMatchPanel {
    Q_OBJECT
    Q_PROPERTY(QString scoreboardNodeTemplate MEMBER _scoreboardNodeTemplate REQUIRED)
    Q_PROPERTY(pw::RectItem* playersContainer MEMBER _playersContainer REQUIRED)
    Q_PROPERTY(pw::Label* pointsToWinLabel MEMBER _pointsToWinLabel REQUIRED)

public:
    void ShowPanel(Callback onShowEvent = {}) override;
    void HidePanel(Callback onHideEvent = {}) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void FadeTo(float alpha, float seconds);
    void RebuildRows(const SkimmoMatchResult& results);
    void WritePointsToWin();

    Template _scoreboardNodeTemplate;
    Ref<RectItem> _playersContainer;
    Ref<Label> _pointsToWinLabel;
    std::map<ObjectId, Ref<SkimmoScoreNode>> _scoreboardNodes;
};

} // namespace pw

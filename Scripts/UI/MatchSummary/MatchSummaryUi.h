#pragma once

#include "Platform/Render/Particles/ParticleSystem.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/ScrollView.h"
#include "Scripts/DataManagement/Match/SkimmoMatchResult.h"
#include "Scripts/UI/Timers/TimerNode.h"

namespace pw {

class FSM_State;
class PlayerPodium;

/// What follows each round of a friendly match. A podium for each bird stands where it ranked before, gains the round's
/// points and slides to its new place. It unloads its own scene when the match moves on.
class MatchSummaryUi : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::ScrollView* podiumScrollRect MEMBER _podiumScrollRect REQUIRED)
    Q_PROPERTY(QString podiumSlotTemplate MEMBER _podiumSlotTemplate REQUIRED)
    Q_PROPERTY(QString podiumTemplate MEMBER _podiumTemplate REQUIRED)
    Q_PROPERTY(pw::ParticleSystem* confettiParticles MEMBER _confettiParticles REQUIRED)
    // Each corner rests at the anchored position 0, and shows one of the two items that follow it here.
    Q_PROPERTY(pw::RectItem* topRightCornerTransform MEMBER _topRightCornerTransform REQUIRED)
    Q_PROPERTY(pw::RectItem* pointsToWinParentTransform MEMBER _pointsToWinParentTransform REQUIRED)
    Q_PROPERTY(pw::RectItem* matchCompleteParentTransform MEMBER _matchCompleteParentTransform REQUIRED)
    Q_PROPERTY(pw::RectItem* bottomRightCornerTransform MEMBER _bottomRightCornerTransform REQUIRED)
    Q_PROPERTY(pw::RectItem* nextHoleParentTransform MEMBER _nextHoleParentTransform REQUIRED)
    Q_PROPERTY(pw::RectItem* returningParentTransform MEMBER _returningParentTransform REQUIRED)
    Q_PROPERTY(pw::Label* pointsToWinText MEMBER _pointsToWinText REQUIRED)
    Q_PROPERTY(pw::TimerNode* nextHoleTimerNode MEMBER _nextHoleTimerNode REQUIRED)
    Q_PROPERTY(pw::TimerNode* returningTimerNode MEMBER _returningTimerNode REQUIRED)

public:
    /// Up to this many podiums are centred and do not scroll.
    static constexpr std::size_t PodiumCenterThreshold = 6;
    /// Hertz.
    static constexpr float LowPassFilterCutoff = 500;

    /// 0, with an error, for a bird that is not in the match. Made up outside a match.
    static std::map<ObjectId, int> GetPlayerLevels(const std::vector<ObjectId>& birds);
    /// The birds of `levels` from left to right: by their rank after `round`, then by level, then by the round's score.
    /// Those that did not play in it come last.
    static std::vector<ObjectId> PodiumOrder(const RoundResult& round, const std::map<ObjectId, int>& levels);

    /// Starts the summary over. A match decides for itself whether it is over.
    void OnMatchResultsChanged(const SkimmoMatchResult& results);
    void SetGameOver(bool isGameOver) { _isGameOver = isGameOver; }
    void UnloadScene();

protected:
    void OnCreated() override { SetShown(false); }
    void OnStarted() override;
    void OnFrameUpdate() override;
    void OnDestroyed() override;

private:
    void Setup();
    void SetShown(bool isShown);
    int PointsToWin() const;
    void ResetCorners();
    void OnLobbyStateEntered();

    Routine PlaySummaryRoutine();
    Routine SetupPodiumsRoutine();
    void CreatePodiumSlots(std::size_t count);
    void RestoreScrollPosition();
    Routine FadeInScreenRoutine(float seconds);
    Routine DisplayRoundScoreAnimationsRoutine();
    /// Returns the seconds that it takes.
    float MovePlayersToNewPodiums();
    Routine PlayEndingRoutine(float moveSeconds);

    /// Where the player left the row, for the next summary.
    static inline float s_lastScrollPositionX = 0;

    Ref<ScrollView> _podiumScrollRect;
    Template _podiumSlotTemplate, _podiumTemplate;
    Ref<ParticleSystem> _confettiParticles;
    Ref<RectItem> _topRightCornerTransform, _pointsToWinParentTransform, _matchCompleteParentTransform;
    Ref<RectItem> _bottomRightCornerTransform, _nextHoleParentTransform, _returningParentTransform;
    Ref<Label> _pointsToWinText;
    Ref<TimerNode> _nextHoleTimerNode, _returningTimerNode;

    bool _isGameOver = false;
    bool _isFollowingMatch = false;
    bool _hasBackdrop = false;
    std::vector<Ref<PlayerPodium>> _playerPodiums;
    RoundResult _currentRoundResult, _previousRoundResult;
    Ref<FSM_State> _roundEndState, _lobbyState;
};

} // namespace pw

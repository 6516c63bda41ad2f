#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Scripts/DataManagement/Match/SkimmoMatchResult.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonSkin.h"
#include "Scripts/UI/Screen/CanvasRelativeSortOverride.h"

namespace pw {

/// One bird's podium in the match summary. It lives in a slot of the summary's row, and stands the higher the further
/// left it is on the screen. Outside a match it makes up a player, for the test scene.
class PlayerPodium : public RectComponent {
    Q_OBJECT
    Q_PROPERTY(pw::Label* playerLevelText MEMBER _playerLevelText REQUIRED)
    Q_PROPERTY(pw::Label* playerNameText MEMBER _playerNameText REQUIRED)
    Q_PROPERTY(pw::Label* scoreText MEMBER _scoreText REQUIRED)
    Q_PROPERTY(pw::Image* scoreFillImage MEMBER _scoreFillImage REQUIRED)
    Q_PROPERTY(pw::Label* gameModeScoreText MEMBER _gameModeScoreText REQUIRED)
    Q_PROPERTY(pw::Label* roundScoreText MEMBER _roundScoreText REQUIRED)
    Q_PROPERTY(pw::Label* roundScorePointsText MEMBER _roundScorePointsText REQUIRED)
    Q_PROPERTY(pw::CanvasGroup* roundScoreCanvasGroup MEMBER _roundScoreCanvasGroup REQUIRED)
    Q_PROPERTY(pw::Graphic* podiumBackground MEMBER _podiumBackground REQUIRED)
    Q_PROPERTY(QColor playerPodiumBackground MEMBER _playerPodiumBackground REQUIRED)
    Q_PROPERTY(QColor opponentPodiumBackground MEMBER _opponentPodiumBackground REQUIRED)
    Q_PROPERTY(pw::Image* podiumDrapeImage MEMBER _podiumDrapeImage REQUIRED)
    Q_PROPERTY(pw::Label* rankText MEMBER _rankText REQUIRED)
    Q_PROPERTY(pw::Image* placementBadgeImage MEMBER _placementBadgeImage REQUIRED)
    /// By rank; the last serves all that follow.
    Q_PROPERTY(QStringList placementBadgeSprites MEMBER _placementBadgeSprites REQUIRED)
    Q_PROPERTY(pw::CanvasGroup* rankCanvasGroup MEMBER _rankCanvasGroup REQUIRED)
    // These three are activated for the winner, and then move by themselves.
    Q_PROPERTY(pw::CanvasGroup* winnerText MEMBER _winnerText REQUIRED)
    Q_PROPERTY(pw::RectItem* winnerRaysImage MEMBER _winnerRaysImage REQUIRED)
    Q_PROPERTY(pw::RectItem* confettiCannonParticles MEMBER _confettiCannonParticles REQUIRED)
    /// Its height at the screen's right and left edge, as shares of the screen's.
    Q_PROPERTY(float minY MEMBER _minY REQUIRED)
    Q_PROPERTY(float maxY MEMBER _maxY REQUIRED)
    Q_PROPERTY(pw::CanvasRelativeSortOverride* birdieParentCanvasOverride MEMBER _birdieParentCanvasOverride REQUIRED)
    Q_PROPERTY(pw::SkimmoSkeletonSkin* avatar MEMBER _avatar REQUIRED)
    Q_PROPERTY(QString lowestFlapsModeScoreLocalizedString MEMBER _lowestFlapsModeScoreLocalizedString REQUIRED)
    Q_PROPERTY(QString raceModeScoreLocalizedString MEMBER _raceModeScoreLocalizedString REQUIRED)
    Q_PROPERTY(QString dnfLocalizedString MEMBER _dnfLocalizedString REQUIRED)
    Q_PROPERTY(pw::AudioSource* pointsMeterAudioSource MEMBER _pointsMeterAudioSource REQUIRED)
    Q_PROPERTY(pw::AudioSource* roundScorePopAudioSource MEMBER _roundScorePopAudioSource REQUIRED)
    Q_PROPERTY(pw::AudioSource* podiumMoveAudioSource MEMBER _podiumMoveAudioSource REQUIRED)
    Q_PROPERTY(QString podiumMoveAudioClip0 MEMBER _podiumMoveAudioClip0 REQUIRED)
    Q_PROPERTY(QString podiumMoveAudioClip1 MEMBER _podiumMoveAudioClip1 REQUIRED)
    Q_PROPERTY(pw::AudioSource* winnerAudioSource MEMBER _winnerAudioSource REQUIRED)
    Q_PROPERTY(pw::AudioSource* confettiCannonAudioSource MEMBER _confettiCannonAudioSource REQUIRED)

public:
    /// Shows the bird as it stood before this round. Ranks count from 0. `level` serves a made-up player only.
    void SetupView(int previousRank, const BirdRoundResult& result, int newRank, int maxPoints, SceneObject& finalSlot,
                   std::optional<int> level = {});
    /// The flaps or the time, or that the bird did not finish.
    void UpdateGameModeScore();

    /// Pops up the round's points and adds them to the bar.
    Sequence PlayRoundScoreAnimation();
    /// Slides to the final slot and shows the new rank, or celebrates the match's winner.
    Sequence PlayPodiumTransition(bool isGameOver);

protected:
    void OnLateFrameUpdate() override { StandOnSlope(); }

private:
    void StandOnSlope();
    int SlotIndex() const { return Object().Parent()->SiblingIndex(); }
    int PreviousTotal() const { return _roundResult.TotalScore - _roundResult.RoundScore; }
    float ShareOfGoal(int points) const { return Clamp01(static_cast<float>(points) / _maxPoints); }

    void UpdatePlayerInfo(std::optional<int> level);
    void UpdateColor(int colourSlot);
    void UpdateRank(int rank);
    void UpdateBird(const Bird& bird);
    void UpdateRoundScore();
    void UpdateBirdCanvasSortingOverride();

    void PlayPointsMeterSound();
    void PlayMoveSound(float seconds);
    Sequence PlayWinnerAnimation();
    void StartCelebration();

    Ref<Label> _playerLevelText, _playerNameText, _scoreText, _gameModeScoreText, _roundScoreText,
        _roundScorePointsText, _rankText;
    Ref<Image> _scoreFillImage, _podiumDrapeImage, _placementBadgeImage;
    Ref<CanvasGroup> _roundScoreCanvasGroup, _rankCanvasGroup, _winnerText;
    Ref<Graphic> _podiumBackground;
    QColor _playerPodiumBackground, _opponentPodiumBackground;
    QStringList _placementBadgeSprites;
    Ref<RectItem> _winnerRaysImage, _confettiCannonParticles;
    float _minY = 0;
    float _maxY = 0;
    Ref<CanvasRelativeSortOverride> _birdieParentCanvasOverride;
    Ref<SkimmoSkeletonSkin> _avatar;
    LocalizedString _lowestFlapsModeScoreLocalizedString, _raceModeScoreLocalizedString, _dnfLocalizedString;
    Ref<AudioSource> _pointsMeterAudioSource, _roundScorePopAudioSource, _podiumMoveAudioSource, _winnerAudioSource,
        _confettiCannonAudioSource;
    AudioClip _podiumMoveAudioClip0, _podiumMoveAudioClip1;

    BirdRoundResult _roundResult;
    Ref<SkimmoNetworkBird> _networkBird;
    Ref<SceneObject> _finalPodiumTransform;
    float _maxPoints = 1;
    int _previousRank = 0;
    int _newRank = 0;
    bool _testMode = false;
    bool _isLocalPlayer = false;
};

} // namespace pw

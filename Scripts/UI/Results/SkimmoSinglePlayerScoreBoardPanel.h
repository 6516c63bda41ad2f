/*
 * Holds the state that links a finished hole to its presentation: the model of what was won, the
 * stage on view and the running sequence. Match events fill _summary, the sequence reads it to
 * choose its stages, and Next talks to the sequence through a single flag. The items on screen
 * come in through the required properties, and the code uses them without checking for null.
 */
#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Label.h"
#include "Scripts/Framework/Network/ServerStateType.h"
#include "Scripts/Framework/Panels/TarvoUIPanel.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Colors/StarRankingIcon.h"
#include "Scripts/UI/Results/HoleSummary.h"
#include "Scripts/UI/SinglePlayer/CourseSelectButton.h"

namespace pw {

/// The results board, which opens by itself after a single-player hole. Next leads through its stages: a ghost hole
/// that is new, the hole's star, and the course's if that rose. Create it before the kick-off, when it notes the
/// player's progress. It goes on an item with a `Canvas` and an `AudioSource`.
///
/// `.Stages` holds the animations.
class SkimmoSinglePlayerScoreBoardPanel : public TarvoUIPanel {
    Q_OBJECT
    /// Everything that is seen.
    Q_PROPERTY(pw::RectItem* uiRoot MEMBER _uiRoot REQUIRED)
    Q_PROPERTY(pw::RectItem* uiHeader MEMBER _uiHeader REQUIRED)
    Q_PROPERTY(pw::Label* uiHoleNameLabel MEMBER _uiHoleNameLabel REQUIRED)
    Q_PROPERTY(pw::CanvasGroup* uiContentCanvasGroup MEMBER _uiContentCanvasGroup REQUIRED)

    Q_PROPERTY(pw::RectItem* uiGhostRoot MEMBER _uiGhostRoot REQUIRED)
    Q_PROPERTY(pw::RectItem* uiStarRoot MEMBER _uiStarRoot REQUIRED)
    Q_PROPERTY(pw::CanvasGroup* uiStarParticles MEMBER _uiStarParticles REQUIRED)
    Q_PROPERTY(pw::StarRankingIcon* uiStarRankIcon MEMBER _uiStarRankIcon REQUIRED)
    Q_PROPERTY(pw::RectItem* uiResultsPopupRoot MEMBER _uiResultsPopupRoot REQUIRED)
    Q_PROPERTY(pw::Label* uiTitleLabel MEMBER _uiTitleLabel REQUIRED)
    Q_PROPERTY(pw::Label* uiRankAwardLabel MEMBER _uiRankAwardLabel REQUIRED)
    /// Localized, with the count as its argument.
    Q_PROPERTY(pw::Label* uiFlapCountLabel MEMBER _uiFlapCountLabel REQUIRED)

    Q_PROPERTY(pw::RectItem* uiCourseCompleteRoot MEMBER _uiCourseCompleteRoot REQUIRED)
    Q_PROPERTY(pw::RectItem* uiCourseCompleteContent MEMBER _uiCourseCompleteContent REQUIRED)
    Q_PROPERTY(pw::CourseSelectButton* uiCourseIcon MEMBER _uiCourseIcon REQUIRED)
    Q_PROPERTY(pw::Label* uiCourseRankLabel MEMBER _uiCourseRankLabel REQUIRED)

    Q_PROPERTY(pw::RectItem* uiRewardsParent MEMBER _uiRewardsParent REQUIRED)
    Q_PROPERTY(pw::RectItem* uiXpRewardParent MEMBER _uiXpRewardParent REQUIRED)
    Q_PROPERTY(pw::RectItem* uiBuxRewardParent MEMBER _uiBuxRewardParent REQUIRED)
    Q_PROPERTY(pw::Label* uiXpRewardLabel MEMBER _uiXpRewardLabel REQUIRED)
    Q_PROPERTY(pw::Label* uiBuxRewardLabel MEMBER _uiBuxRewardLabel REQUIRED)

    Q_PROPERTY(pw::RectItem* uiFooter MEMBER _uiFooter REQUIRED)
    Q_PROPERTY(pw::CustomButton* homeButton MEMBER _homeButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* holesButton MEMBER _holesButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* retryButton MEMBER _retryButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* nextButton MEMBER _nextButton REQUIRED)

    Q_PROPERTY(pw::AudioSource* sparkleAudioSource MEMBER _sparkleAudioSource REQUIRED)
    Q_PROPERTY(QString starRankAchievedSfx MEMBER _starRankAchievedSfx REQUIRED)
    Q_PROPERTY(QString noRankAchievedSfx MEMBER _noRankAchievedSfx REQUIRED)

public:
    // In the order of presentation. GhostHole and CourseReward are entered only if _summary has
    // their rewards, so the shortest run is Opening, then LevelStarRank.
    enum class PresentationStage { Opening, GhostHole, LevelStarRank, CourseReward, Closing };

    // Must come before the round's score is recorded, as course ranks raised earlier are not
    // heard.
    void OnPlay(const SkimmoSinglePlayerDetails* singlePlayerDetails, const Hole* hole);
    // Can be called without a match, with the data passed in. The hole is kept by pointer and read
    // again in later stages, so it must outlive the presentation.
    void OnRoundEnd(const SkimmoMatchDetails* matchDetails, const SkimmoMatchResult* matchResult, const Hole* hole,
                    const SkimmoSinglePlayerDetails* singlePlayerDetails, ObjectId birdNetworkObjectId);

    // Does nothing while the panel is showing; onShowEvent is then not called either.
    void ShowPanel(Callback onShowEvent = {}) override;
    // Returns before the panel is gone: onHideEvent and then PanelHideEvent follow when the fade
    // of 1 second is over.
    void HidePanel(Callback onHideEvent = {}) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnServerGameStateChanged(ServerStateType serverState);
    // Collects the arguments for the public overload from the session, the rules and the local
    // bird, and shows nothing if one of these is absent.
    void OnRoundEnd();
    void NewCourseRankAchievedEventHandler(const std::string& courseId, SkimmoStarRankType newRankAchieved,
                                           const SkimmoReward& courseRewards);

    void OnHomeClicked();
    void OnHolesClicked();
    void OnRetryClicked();
    Task<> OnNextClicked();
    void OnBackButtonPressed();
    /// The first way out that is taken is the only one.
    void LockButtons();

    Routine PlaySummarySequence();
    void SetupUI();
    Routine WaitForNext();
    // The three In animations call this first, because it activates the items that their tweens
    // then scale.
    void BeginStage(PresentationStage stage, const SkimmoReward& rewards);
    Tween AnimateGhostHoleRewardsIn();
    Tween AnimateGhostHoleRewardsOut();
    Tween AnimateStarRankIn();
    Tween AnimateStarRankOut();
    Tween AnimateCourseRewardIn();
    Sequence AnimateStageOut();
    void PlayRankSound(SkimmoStarRankType rank);
    void ShowHeader();
    void ShowFooter();
    void HideFooter();
    bool IsLastStage() const;
    bool IsSecondLastStage() const;

    Ref<RectItem> _uiRoot, _uiHeader, _uiFooter;
    Ref<RectItem> _uiGhostRoot, _uiStarRoot, _uiResultsPopupRoot, _uiCourseCompleteRoot, _uiCourseCompleteContent;
    Ref<RectItem> _uiRewardsParent, _uiXpRewardParent, _uiBuxRewardParent;
    Ref<CanvasGroup> _uiContentCanvasGroup, _uiStarParticles;
    Ref<StarRankingIcon> _uiStarRankIcon;
    Ref<CourseSelectButton> _uiCourseIcon;
    Ref<Label> _uiHoleNameLabel, _uiTitleLabel, _uiRankAwardLabel, _uiFlapCountLabel, _uiCourseRankLabel;
    Ref<Label> _uiXpRewardLabel, _uiBuxRewardLabel;
    Ref<CustomButton> _homeButton, _holesButton, _retryButton, _nextButton;
    Ref<AudioSource> _sparkleAudioSource;
    AudioClip _starRankAchievedSfx;
    AudioClip _noRankAchievedSfx;

    HoleSummary _summary;
    /// None for a level that is in no course.
    const Hole* _hole = nullptr;
    // Taken from the match details at the round's end, and false without them; hides Next on the
    // last stage.
    bool _isSandbox = false;
    // Closing until the first ShowPanel, so a board that has never opened counts as being on its
    // last stage.
    PresentationStage _presentationStage = PresentationStage::Closing;
    // Set by a click on Next and cleared as a stage begins, so one click never releases two
    // stages.
    bool _nextButtonClickedFlag = false;
    // Kept so that a new result or HidePanel can stop it in the middle of a stage.
    Routine _summarySequence;
};

} // namespace pw

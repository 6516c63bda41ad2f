/*
 * Plays the results as a chain of stages; each but the last is animated in, held until Next is
 * clicked and animated out. PlaySummarySequence sets the order, and BeginStage prepares the shared
 * items for a stage before its texts are filled in and its tweens start. The footer's buttons
 * follow from IsLastStage and IsSecondLastStage, which compare _presentationStage with the rewards
 * in _summary. So _summary must be complete before the sequence starts, and _presentationStage
 * must change before the footer is refreshed.
 */
#include "Scripts/UI/Results/SkimmoSinglePlayerScoreBoardPanel.h"

#include "Platform/Audio/AudioExtensions.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Layout.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/UI/Colors/ColorConstants.h"
#include "Scripts/UI/Pause/HoleMenus.h"
#include "Scripts/UI/Screen/MatchBackdrop.h"

#include <array>

namespace pw {

namespace {

using Board = SkimmoSinglePlayerScoreBoardPanel;
using Rank = SkimmoStarRankType;

/// Leaves time to watch the bird drop into the cup.
constexpr float OpeningDelay = 1.5f;
constexpr float BackdropDelay = 0.4f;
constexpr float SlideSeconds = 0.4f;
/// How far past its own width the header or the footer slides.
constexpr float SlideMargin = 250;
// The frequency ratio between neighbouring semitones, the twelfth root of 2.
constexpr float Semitone = 1.059463f;

LocalizedString GetLocalizedStarRankString(Rank starRank) {
    constexpr std::array keys{"RESULTS_NO_STAR", "RESULTS_BRONZE_STAR", "RESULTS_SILVER_STAR", "RESULTS_GOLD_STAR",
                              "RESULTS_SUPER_STAR"};
    // The rank's value is the index, so the keys must stay in the enum's order. A value past the
    // last key throws, and so does a negative one, which the cast makes huge.
    const auto index = static_cast<std::size_t>(starRank);
    if (index >= keys.size())
        throw ArgumentOutOfRangeException(fmt::format("SkimmoStarRankType missing from switch statement: {0}", index));
    return LocalizedString(keys[index]);
}

LocalizedString TitleOf(const HoleSummary& summary) {
    // Checked first, so a hole without a star says try again even if the score is a new best.
    if (summary.StarRank == Rank::None)
        return LocalizedString("RESULTS_TRY_AGAIN");
    return LocalizedString(summary.IsNewBest() ? "RESULTS_NEW_BEST" : "RESULTS_COMPLETED");
}

void ShowRank(Label& label, Rank rank) {
    label.SetLocalized(GetLocalizedStarRankString(rank));
    ColorConstants::SetupLabelRank(label, rank);
    if (rank == Rank::None)
        label.SetColor(ColorConstants::NoStarScoreText);
}

void ShowAmount(RectItem& popup, Label& label, int amount) {
    popup.SetActive(amount > 0);
    label.SetText(std::to_string(amount));
}

Tween PopIn(SceneObject* object, float seconds) {
    return Tweens::Scale(object, 1, seconds).From(0).SetEase(Ease::OutBack);
}

Tween PopOut(SceneObject* object) {
    return Tweens::Scale(object, 0, 0.4f).SetEase(Ease::OutBack);
}

} // namespace

Routine Board::PlaySummarySequence() {
    _presentationStage = PresentationStage::Opening;
    _uiRoot->SetActive(false);
    co_await Delay(OpeningDelay);
    SetupUI();
    co_await Delay(BackdropDelay);
    ShowHeader();

    if (_summary.GhostHoleRewards) {
        co_await AnimateGhostHoleRewardsIn();
        co_await WaitForNext();
        co_await AnimateGhostHoleRewardsOut();
    }
    co_await AnimateStarRankIn();
    // Without course rewards the routine ends here, and the star stage stays up with the buttons
    // that leave the board.
    if (_summary.CourseRewards) {
        co_await WaitForNext();
        co_await AnimateStarRankOut();
        co_await AnimateCourseRewardIn();
    }
}

void Board::SetupUI() {
    // A board that is shown a second time may still have the last stage's items up. The footer
    // must be off as well, since ShowFooter slides it in only when it is inactive.
    for (RectItem* part : {_uiStarRoot, _uiGhostRoot, _uiCourseCompleteRoot, _uiResultsPopupRoot, _uiRewardsParent,
                           _uiHeader, _uiFooter})
        part->SetActive(false);
    _uiRoot->SetActive(true);
    // Undoes LockButtons, which an earlier exit or HidePanel left in force.
    _canvasGroup->SetInteractable(true);
    MatchBackdrop::Show(Require<Canvas>());
    if (const Course* course = _hole ? LevelDatabase::TryGetCourse(_hole->CourseID) : nullptr)
        _uiHoleNameLabel->SetText(HoleTitle(*course, _hole->Index));
}

Routine Board::WaitForNext() {
    while (!_nextButtonClickedFlag)
        co_await NextFrame();
}

void Board::BeginStage(PresentationStage stage, const SkimmoReward& rewards) {
    _presentationStage = stage;
    // Cleared here and not in WaitForNext, so a click from before this stage can't skip it, while
    // one made during its entrance still counts.
    _nextButtonClickedFlag = false;
    ShowFooter();

    _uiGhostRoot->SetActive(stage == PresentationStage::GhostHole);
    _uiStarRoot->SetActive(stage == PresentationStage::LevelStarRank && _summary.StarRank != Rank::None);
    _uiFlapCountLabel->SetActive(stage == PresentationStage::LevelStarRank);
    _uiResultsPopupRoot->SetActive(stage != PresentationStage::CourseReward);
    _uiCourseCompleteRoot->SetActive(stage == PresentationStage::CourseReward);

    ShowAmount(*_uiXpRewardParent, *_uiXpRewardLabel, rewards.XP);
    ShowAmount(*_uiBuxRewardParent, *_uiBuxRewardLabel, rewards.Bux);
    _uiRewardsParent->SetActive(rewards.XP > 0 || rewards.Bux > 0);
    // AnimateStageOut fades this group to 0, and a fade still running would work against the new
    // one.
    Tweens::Kill(_uiContentCanvasGroup);
    Tweens::Fade(_uiContentCanvasGroup, 1, 0.1f);
}

Tween Board::AnimateGhostHoleRewardsIn() {
    BeginStage(PresentationStage::GhostHole, *_summary.GhostHoleRewards);
    _uiTitleLabel->SetLocalized(LocalizedString("RESULTS_DISCOVERED"));
    _uiRankAwardLabel->SetLocalized(LocalizedString("RESULTS_GHOST_HOLE"));
    // The star stage uses this label too, so a gradient that it may carry is removed before the
    // plain colour is set.
    _uiRankAwardLabel->SetGradient(std::nullopt);
    _uiRankAwardLabel->SetColor(ColorConstants::GhostHoleText);

    PopIn(_uiGhostRoot, 0.4f);
    PopIn(_uiResultsPopupRoot, 0.4f);
    PopIn(_uiXpRewardParent, 0.5f);
    // This is one of the longest tweens, 0.5 seconds against 0.4 for the first two, so awaiting it
    // covers the others.
    return PopIn(_uiBuxRewardParent, 0.5f);
}

Tween Board::AnimateStarRankIn() {
    BeginStage(PresentationStage::LevelStarRank, _summary.HoleRewards);
    _uiStarRankIcon->UpdateRank(_summary.StarRank);
    PlayRankSound(_summary.StarRank);
    _uiTitleLabel->SetLocalized(TitleOf(_summary));
    ShowRank(*_uiRankAwardLabel, _summary.StarRank);
    _uiFlapCountLabel->SetArguments(_summary.FlapCount);

    PopIn(_uiResultsPopupRoot, 0.5f);
    PopIn(_uiXpRewardParent, 0.6f);
    PopIn(_uiBuxRewardParent, 0.6f);
    SceneObject* star = &_uiStarRankIcon->Object();
    PopIn(star, 0.6f);
    Tweens::Rotate(star, star->LocalRotation(), 0.6f).From(0).SetEase(Ease::OutBack);
    return Tweens::Fade(_uiStarParticles, 1, 0.6f).From(0);
}

Tween Board::AnimateCourseRewardIn() {
    BeginStage(PresentationStage::CourseReward, *_summary.CourseRewards);
    if (const auto location = _hole ? LevelDatabase::TryGetCourseLocation(_hole->CourseID) : std::nullopt)
        _uiCourseIcon->SetupCourseButton(*location, true, false);
    ShowRank(*_uiCourseRankLabel, _summary.NewCourseRank);

    PopIn(_uiCourseCompleteContent, 0.4f);
    PopIn(_uiXpRewardParent, 0.5f);
    return PopIn(_uiBuxRewardParent, 0.5f);
}

Tween Board::AnimateGhostHoleRewardsOut() {
    return AnimateStageOut().Insert(0, PopOut(_uiGhostRoot));
}

Tween Board::AnimateStarRankOut() {
    return AnimateStageOut();
}

Sequence Board::AnimateStageOut() {
    // The last stage has other buttons, so the footer leaves and comes back with the new set. From
    // a ghost stage to a star stage that a course reward follows, it stays where it is.
    if (IsSecondLastStage())
        HideFooter();
    Tweens::Fade(_uiContentCanvasGroup, 0, 0.2f);
    return Tweens::NewSequence(this)
        .Join(PopOut(_uiResultsPopupRoot))
        .Join(PopOut(_uiXpRewardParent))
        .Join(PopOut(_uiBuxRewardParent));
}

void Board::PlayRankSound(Rank rank) {
    AudioSource* source = &Require<AudioSource>();
    if (rank == Rank::None)
        return AudioExtensions::Play(source, _noRankAchievedSfx, std::nullopt, 1);
    AudioExtensions::FadeVolume(_sparkleAudioSource, 0.05f, 1).From(0);
    _sparkleAudioSource->Play();
    // Gold plays at a factor of 1, with one semitone for each rank above or below: silver gives
    // 1.059463 to the power of -1, about 0.944.
    const auto semitones = static_cast<float>(static_cast<int>(rank) - static_cast<int>(Rank::Gold));
    AudioExtensions::Play(source, _starRankAchievedSfx, std::nullopt, std::pow(Semitone, semitones));
}

void Board::ShowHeader() {
    _uiHeader->SetActive(true);
    // The width is read right after this, and an item that was inactive until now may not have
    // been laid out. A header 800 wide starts at -800 - 250 = -1050.
    Layout::Flush();
    Tweens::MoveAnchoredX(_uiHeader, 0, SlideSeconds).From(-_uiHeader->Width() - SlideMargin).SetEase(Ease::OutBack);
}

void Board::ShowFooter() {
    // Finishes a slide-out begun by HideFooter, whose OnComplete deactivates the footer; the check
    // below relies on that to slide it in anew.
    Tweens::Complete(_uiFooter);
    for (CustomButton* button : {_homeButton, _holesButton, _retryButton})
        button->Object().SetActive(IsLastStage());
    // The sandbox has no next hole, and the cover would never lift.
    _nextButton->Object().SetActive(!(IsLastStage() && _isSandbox));
    if (_uiFooter->IsActiveSelf())
        return;
    _uiFooter->SetActive(true);
    Layout::Flush();
    Tweens::MoveAnchoredX(_uiFooter, 0, SlideSeconds).From(_uiFooter->Width() + SlideMargin).SetEase(Ease::OutBack);
}

void Board::HideFooter() {
    Tweens::Complete(_uiFooter);
    if (!_uiFooter->IsActiveSelf())
        return;
    Tweens::MoveAnchoredX(_uiFooter, _uiFooter->Width() + SlideMargin, SlideSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete([this] { _uiFooter->SetActive(false); });
}

bool Board::IsLastStage() const {
    // The star ends the chain unless a course reward follows. Closing counts as last too, so a
    // late Next isn't taken for a step between stages.
    if (_presentationStage == PresentationStage::LevelStarRank)
        return !_summary.CourseRewards;
    return _presentationStage == PresentationStage::CourseReward || _presentationStage == PresentationStage::Closing;
}

bool Board::IsSecondLastStage() const {
    return _presentationStage ==
           (_summary.CourseRewards ? PresentationStage::LevelStarRank : PresentationStage::GhostHole);
}

} // namespace pw

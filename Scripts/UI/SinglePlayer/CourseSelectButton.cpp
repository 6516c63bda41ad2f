/*
 * Sets up a course tile and keeps its lock and stars in step with the account. SetupCourseButton
 * finds the course, makes the stars or follows the match, and ends in OnAccountDetailsChanged, the
 * path that later account changes take too. There the lock is settled before the stars, which are
 * drawn according to whether the tile looks locked. With _animateOnChange set, both show what the
 * player last saw until the reveal has played.
 */
#include "Scripts/UI/SinglePlayer/CourseSelectButton.h"

#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Colors/ColorConstants.h"
#include "Scripts/UI/Colors/StarRankingIcon.h"
#include "Scripts/UI/SinglePlayer/LocalAccount.h"

namespace pw {

PW_QML_TYPE(CourseSelectButton)

namespace {

constexpr int StarsInFirstRow = 5;

} // namespace

void CourseSelectButton::SetupCourseButton(const std::string& location, bool isSinglePlayer, bool animateOnChange) {
    _animateOnChange = animateOnChange;
    _courseData = LevelDatabase::TryGetCourseByAssetKey(location);
    if (!_courseData) {
        Log::Error("Unable to find course by asset key.");
        return;
    }
    Object().SetName(_courseData->CourseID);
    _iconImage->SetSprite(_courseData->Icon);
    _titleText->SetLocalized(_courseData->LocalizedName);
    _starRowsParent->SetActive(isSinglePlayer);
    FadeIn();

    if (isSinglePlayer) {
        SetupStars();
    } else if (const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>()) {
        session->SkimmoMatchDetailsChangedEvent.Subscribe(this, &CourseSelectButton::OnMatchDetailsUpdated);
        // The event reports later changes, so the current match is applied once by hand.
        OnMatchDetailsUpdated(session->MatchDetails());
    }
    // Comes last, since it draws the lock and the stars from the course and icons prepared above.
    OnAccountDetailsChanged();
}

void CourseSelectButton::SetupStars() {
    // A repeated setup replaces the old icons. The member is emptied before they are destroyed, so
    // it never holds dead ones.
    for (const Ref<StarRankingIcon>& icon : std::exchange(_starRankIcons, {}))
        icon->Object().DestroyImmediate();
    for (int hole = 0; hole < _courseData->HoleCount(); ++hole) {
        // Hole indices 0 to 4 go in the first row and the rest in the second, so nine holes make
        // rows of five and four.
        SceneObject* row = _starRowsParent->Children().at(hole < StarsInFirstRow ? 0 : 1);
        auto& icon = Instantiate<StarRankingIcon>(_rankIconTemplate, row);
        icon.Object().SetName(fmt::format("Star Slot {0}", hole + 1));
        _starRankIcons.emplace_back(&icon);
    }
}

bool CourseSelectButton::IsInitialized() const {
    return _courseData && LocalProgress();
}

void CourseSelectButton::OnChosen() {
    if (_courseData)
        CourseSelectedEvent.Raise(_courseData->AssetKey);
}

void CourseSelectButton::OnMatchDetailsUpdated(const SkimmoMatchDetails& matchDetails) {
    if (_selectedIndicator)
        _selectedIndicator->SetActive(_courseData && matchDetails.CourseID == _courseData->CourseID);
}

void CourseSelectButton::OnAccountDetailsChanged() {
    // Without a course the tile counts as unlocked, which keeps it away from ShowLocked and the
    // star requirement read from the course.
    UpdateUnlockedStatus(!_courseData || _courseData->IsUnlocked());
    UpdateStarProgress();
}

void CourseSelectButton::ForceUnlock() {
    // Cleared first, so that both updates show the real state at once instead of the last seen
    // one. A later account change goes by the course's own state again.
    _animateOnChange = false;
    UpdateUnlockedStatus(true);
    UpdateStarProgress();
}

void CourseSelectButton::UpdateUnlockedStatus(bool isUnlocked) {
    // Stored even if the redraw below is held back, as RequiresUnlockAnimation and
    // RequiresStarAnimation read it.
    _isUnlocked = isUnlocked;
    // A world's first course opens with the world, so it has nothing to reveal.
    if (IsInitialized() && _courseData->WorldIndex == 0)
        LocalProgress()->EditCourseDetails(_courseData->CourseID).HasSeenUnlock = true;
    if (_animateOnChange && _isUnlockAnimationRunning)
        return;
    // A course that is unlocked but not yet seen so still looks locked while _animateOnChange is
    // set. Once HasSeenUnlock is true, it looks unlocked.
    const bool looksUnlocked = isUnlocked && !(_animateOnChange && RequiresUnlockAnimation());
    UpdateUIUnlockedStatus(looksUnlocked);
    UpdateLockIcon(looksUnlocked);
}

void CourseSelectButton::UpdateUIUnlockedStatus(bool isUnlocked) {
    if (isUnlocked)
        ShowUnlocked(ColorConstants::HalftoneDefault);
    else
        ShowLocked(_courseData->GetStarRequirement());
}

void CourseSelectButton::UpdateLockIcon(bool isUnlocked) {
    _lockImage->SetEnabled(!isUnlocked);
    // The unlock sequence leaves the opened icon 100 lower and the lock group faded out, so
    // positions and alpha are set afresh.
    _lockImage->SetAnchoredPosition({});
    _unlockedIconImage->SetEnabled(false);
    _unlockedIconImage->SetAnchoredPosition({});
    LockGroup().Require<CanvasGroup>().SetAlpha(isUnlocked ? 0 : 1);
}

void CourseSelectButton::UpdateStarProgress() {
    // A redraw during the star sequence would overwrite icons in mid-pulse.
    if (!_isStarAnimationRunning)
        UpdateUIStarProgress(!LooksLocked(), _animateOnChange && RequiresStarAnimation());
}

void CourseSelectButton::UpdateUIStarProgress(bool isUnlocked, bool showLastSeen) {
    for (int hole = 0; hole < std::ssize(_starRankIcons); ++hole) {
        // Also covers a tile without course or progress, which the lookup below needs.
        if (!isUnlocked || !IsInitialized()) {
            _starRankIcons[hole]->SetToLockedColor();
            continue;
        }
        const HoleDetails details = GetPlayerHoleProgress(hole);
        const auto rank = showLastSeen ? details.LastSeenFlapStarRank() : details.LowestFlapsStarRank();
        _starRankIcons[hole]->UpdateRank(LocalProgress()->GetClampedHoleRank(rank));
    }
}

HoleDetails CourseSelectButton::GetPlayerHoleProgress(int holeIndex) const {
    return LocalProgress()->GetHoleDetails(_courseData->CourseID, holeIndex);
}

} // namespace pw

#include "moc_CourseSelectButton.cpp"

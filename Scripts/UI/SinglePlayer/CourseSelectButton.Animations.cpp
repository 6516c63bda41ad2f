/*
 * Builds the one-time sequences that reveal a new unlock and new stars, and tells whether either
 * is due by comparing what the account has earned with what its progress records as seen. Building
 * a sequence leaves the tile and the progress alone; callbacks change them as it plays. Those
 * callbacks also set the running flags, by which UpdateUnlockedStatus and UpdateStarProgress hold
 * back redraws that would break into the show.
 */
#include "Scripts/UI/SinglePlayer/CourseSelectButton.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/DataManagement/Courses/Course.h"
#include "Scripts/UI/Colors/StarRankingIcon.h"
#include "Scripts/UI/SinglePlayer/LocalAccount.h"

namespace pw {

namespace {

// The rattle's five moves take 0.2 s together, as long as the lock's swelling that it is joined
// with.
constexpr float RattleStep = 0.04f;
constexpr float StarInterval = 0.1f;

} // namespace

bool CourseSelectButton::RequiresUnlockAnimation() const {
    // IsInitialized comes first, as the rest reads both the course and the progress.
    return IsInitialized() && _isUnlocked && !LocalProgress()->GetCourseDetails(_courseData->CourseID).HasSeenUnlock;
}

bool CourseSelectButton::RequiresStarAnimation() const {
    if (!IsInitialized() || !_isUnlocked)
        return false;
    return std::ranges::any_of(std::views::iota(0, int(_starRankIcons.size())),
                               [this](int hole) { return UnseenRank(hole).has_value(); });
}

std::optional<SkimmoStarRankType> CourseSelectButton::UnseenRank(int holeIndex) const {
    const HoleDetails details = GetPlayerHoleProgress(holeIndex);
    const SkimmoStarRankType rank = LocalProgress()->GetClampedHoleRank(details);
    // The earned rank is clamped to what may be shown before it is compared, so a rank that cannot
    // show yet is not announced. An equal or lower one gives nothing.
    return details.LastSeenFlapStarRank() < rank ? std::optional(rank) : std::nullopt;
}

Sequence CourseSelectButton::CreateUnlockAnimation(SoundGate shouldPlaySfx) {
    return Tweens::NewSequence(this)
        .AppendCallback([=, this] { BeginUnlock(shouldPlaySfx()); })
        .Append(Tweens::Scale(_rootTransform, 1.05f, 0.1f).SetEase(Ease::InQuad))
        .Append(Tweens::Scale(_rootTransform, 1, 0.1f))
        .Join(CreateRattle())
        .Join(Tweens::Scale(&LockGroup(), 1.05f, 0.2f))
        .AppendCallback([=, this] { OpenLock(shouldPlaySfx()); })
        .Append(Tweens::Fade(_unlockParticles, 1, 0.05f))
        .AppendInterval(1)
        .Append(Tweens::Scale(_rootTransform, 0.9f, 0.1f))
        .AppendCallback([this] {
            // The look changes while the card is at its smallest. The stars appear as last seen,
            // not as earned, which leaves the new ones for CreateHoleStarAnimation.
            UpdateUIUnlockedStatus(true);
            UpdateUIStarProgress(true, true);
        })
        .Append(Tweens::MoveAnchoredY(_unlockedIconImage, -100, 0.2f))
        .Join(Tweens::Fade(&LockGroup().Require<CanvasGroup>(), 0, 0.2f))
        .Join(Tweens::Scale(_rootTransform, 1.05f, 0.2f).SetEase(Ease::InQuad))
        .Join(Tweens::Fade(_unlockParticles, 0, 0.2f))
        .Append(Tweens::Scale(_rootTransform, 1, 0.1f))
        .AppendCallback([this] {
            _isUnlockAnimationRunning = false;
            _unlockParticles->Object().SetActive(false);
        });
}

// The card and its lock swing against each other.
Sequence CourseSelectButton::CreateRattle() {
    const Sequence rattle = Tweens::NewSequence(this);
    // The first step moves the card to -30 and the lock to 30. The closing 0 brings both back to
    // their place.
    for (const float x : {30, -30, 30, -30, 0}) {
        rattle.Append(Tweens::MoveAnchoredX(_rootTransform->Children().at(0), -x, RattleStep))
            .Join(Tweens::MoveAnchoredX(&LockGroup(), x, RattleStep));
    }
    return rattle;
}

void CourseSelectButton::BeginUnlock(bool isAudible) {
    _isUnlockAnimationRunning = true;
    // The course is already unlocked in the account, so the tile is put back to its locked look
    // for the reveal to start from.
    UpdateUIUnlockedStatus(false);
    UpdateLockIcon(false);
    UpdateUIStarProgress(false, true);
    if (isAudible)
        PlaySound(_unlockStartSfx);
}

void CourseSelectButton::OpenLock(bool isAudible) {
    _lockImage->SetEnabled(false);
    _unlockedIconImage->SetEnabled(true);
    _unlockParticles->Object().SetActive(true);
    _unlockParticles->SetAlpha(0);
    if (isAudible)
        PlaySound(_unlockSfx);
    // Noted when the lock opens, not when the sequence starts, so one that is cut short before
    // this point is still due.
    if (SkimmoSinglePlayerDetails* progress = LocalProgress())
        progress->EditCourseDetails(_courseData->CourseID).HasSeenUnlock = true;
}

std::optional<Sequence> CourseSelectButton::CreateHoleStarAnimation(SoundGate shouldPlaySfx) {
    if (!RequiresStarAnimation())
        return {};
    const Sequence sequence = Tweens::NewSequence(this).AppendCallback([this] { _isStarAnimationRunning = true; });
    float time = 0;
    for (int hole = 0; hole < std::ssize(_starRankIcons); ++hole) {
        const std::optional<SkimmoStarRankType> rank = UnseenRank(hole);
        if (!rank)
            continue;
        // The hole and rank are captured by value, because the callback runs long after the loop
        // has ended.
        sequence.Insert(time, _starRankIcons[hole]->PulseAnimation(*rank)).InsertCallback(time, [=, this] {
            NoteStarSeen(hole, *rank, shouldPlaySfx());
        });
        // Time advances only for a hole that pulses. If holes 0, 3 and 4 are due, they start at 0,
        // 0.1 and 0.2 s, without gaps for the others.
        time += StarInterval;
    }
    return sequence.AppendCallback([this] { _isStarAnimationRunning = false; });
}

// The rank is the clamped one, so a star that was seen as gold pulses again when it may show as a superstar.
void CourseSelectButton::NoteStarSeen(int holeIndex, SkimmoStarRankType rank, bool isAudible) {
    // Recorded whether or not a sound plays, so a muted star does not pulse again.
    if (SkimmoSinglePlayerDetails* progress = LocalProgress())
        progress->EditCourseDetails(_courseData->CourseID).UpdateFlapModeHoleDetails(holeIndex, {}, {}, rank);
    if (auto* sound = _starRankIcons[holeIndex]->GetComponent<AudioSource>(); sound && isAudible)
        sound->Play();
}

} // namespace pw

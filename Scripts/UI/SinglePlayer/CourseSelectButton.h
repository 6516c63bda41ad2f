#pragma once

#include "Platform/Scene/Template.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/DataManagement/Account/CourseDetails.h"
#include "Scripts/UI/SinglePlayer/LockableTile.h"

namespace pw {

class StarRankingIcon;
struct Course;
struct SkimmoMatchDetails;

/// A course's tile, in the course list and in the lobby. A location is the course's asset key.
///
/// The bodies of the one-time animations are in `.Animations`.
class CourseSelectButton : public LockableTile {
    Q_OBJECT
    /// What swells when the course unlocks. Its first child rattles.
    Q_PROPERTY(pw::RectItem* rootTransform MEMBER _rootTransform REQUIRED)
    /// Beside the lock image, under a parent with a `CanvasGroup`.
    Q_PROPERTY(pw::Image* unlockedIconImage MEMBER _unlockedIconImage REQUIRED)
    /// On an object that is active only while the lock opens.
    Q_PROPERTY(pw::CanvasGroup* unlockParticles MEMBER _unlockParticles REQUIRED)
    Q_PROPERTY(pw::RectItem* selectedIndicator MEMBER _selectedIndicator)
    /// Holds the two rows.
    Q_PROPERTY(pw::RectItem* starRowsParent MEMBER _starRowsParent REQUIRED)
    Q_PROPERTY(QString rankIconTemplate MEMBER _rankIconTemplate REQUIRED)
    Q_PROPERTY(QString unlockStartSfx MEMBER _unlockStartSfx)
    Q_PROPERTY(QString unlockSfx MEMBER _unlockSfx)

public:
    /// Asked each time that a sound would start.
    using SoundGate = std::function<bool()>;

    static inline Event<const std::string&> CourseSelectedEvent;

    /// Outside single player it has no stars, and is marked while the match is on its course. With `animateOnChange`
    /// it goes on showing what the player last saw, until its animations are played. An unknown location is logged,
    /// and leaves the tile invisible.
    void SetupCourseButton(const std::string& location, bool isSinglePlayer, bool animateOnChange);
    void ForceUnlock() override;

    /// None until it is set up.
    const Course* CourseData() const { return _courseData; }
    RectItem& VisualContainer() const { return RectTransform(); }
    bool IsInitialized() const;
    bool AnimateOnChange() const { return _animateOnChange; }

    bool RequiresUnlockAnimation() const;
    bool RequiresStarAnimation() const;
    bool IsUnlockAnimationRunning() const { return _isUnlockAnimationRunning; }
    bool IsStarAnimationRunning() const { return _isStarAnimationRunning; }
    /// Both note in the progress what they have shown. The caller broadcasts the change.
    Sequence CreateUnlockAnimation(SoundGate shouldPlaySfx);
    /// None if the player has seen every star.
    std::optional<Sequence> CreateHoleStarAnimation(SoundGate shouldPlaySfx);

private:
    void OnAccountDetailsChanged() override;
    void OnChosen() override;
    void OnMatchDetailsUpdated(const SkimmoMatchDetails& matchDetails);

    void SetupStars();
    void UpdateUnlockedStatus(bool isUnlocked);
    void UpdateStarProgress();
    void UpdateUIUnlockedStatus(bool isUnlocked);
    void UpdateLockIcon(bool isUnlocked);
    void UpdateUIStarProgress(bool isUnlocked, bool showLastSeen);
    HoleDetails GetPlayerHoleProgress(int holeIndex) const;
    /// The rank that the hole's star has yet to show, if any.
    std::optional<SkimmoStarRankType> UnseenRank(int holeIndex) const;

    RectItem& LockGroup() const { return *_lockImage->ParentRect(); }
    Sequence CreateRattle();
    void BeginUnlock(bool isAudible);
    void OpenLock(bool isAudible);
    void NoteStarSeen(int holeIndex, SkimmoStarRankType rank, bool isAudible);

    Ref<RectItem> _rootTransform;
    Ref<Image> _unlockedIconImage;
    Ref<CanvasGroup> _unlockParticles;
    Ref<RectItem> _selectedIndicator;
    Ref<RectItem> _starRowsParent;
    Template _rankIconTemplate;
    AudioClip _unlockStartSfx{"Ui/UnlockStart"};
    AudioClip _unlockSfx{"Ui/Unlock"};

    const Course* _courseData = nullptr;
    /// One for each hole, in single player.
    std::vector<Ref<StarRankingIcon>> _starRankIcons;
    bool _animateOnChange = false;
    bool _isUnlockAnimationRunning = false;
    bool _isStarAnimationRunning = false;
};

} // namespace pw

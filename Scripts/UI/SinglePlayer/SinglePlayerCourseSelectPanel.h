#pragma once

#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Label.h"
#include "Scripts/UI/SinglePlayer/TileListPanel.h"

namespace pw {

class CourseSelectButton;
struct World;

/// The courses of the world that was chosen, or else of the one last played. When nothing else on the screen wants
/// attention, it has the tiles in view show what is new to the player.
class SinglePlayerCourseSelectPanel : public TileListPanel {
    Q_OBJECT
    Q_PROPERTY(pw::Label* worldName MEMBER _worldName REQUIRED)
    Q_PROPERTY(bool playUnlockAnimationsAfterXp MEMBER _playUnlockAnimationsAfterXp)
    Q_PROPERTY(bool playUnlockAnimationsInParallel MEMBER _playUnlockAnimationsInParallel)

public:
    /// The margins are the shares of the item's width that may be cut off on each side.
    static bool IsVisibleInViewport(const RectItem& item, const RectItem& viewport, float leftMargin,
                                    float rightMargin);

    void OnWorldSelected(const World& world);

private:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnPreExitTransition() override;
    void OnPostExitTransition() override;
    void SetupButtons() override;

    Task<> MonitorForCourseButtonAnimationsRoutine();
    bool CanAnimate() const;
    bool AreHigherPriorityAnimationsRunning() const;
    std::optional<Sequence> CreateNextButtonAnimations(bool includeAllInParallel);
    std::optional<Sequence> CreatePendingButtonAnimations(CourseSelectButton& button);
    bool ShouldPlaySfx() const { return IsActive() && !IsTransitioning(); }
    void CompleteRunningSequences();

    Ref<Label> _worldName;
    bool _playUnlockAnimationsAfterXp = true;
    bool _playUnlockAnimationsInParallel = false;

    /// None while off the stack.
    const World* _worldData = nullptr;
    std::vector<Ref<CourseSelectButton>> _courseButtons;
};

} // namespace pw

/*
 * Declares a pause menu that polls as well as listens: the pause event gives a prompt reaction,
 * and the frame update catches up on changes that came during a transition. Its own state is a
 * single flag, which takes the menu out of this mechanism while the player leaves.
 */
#pragma once

#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Colors/StarRankingIcon.h"
#include "Scripts/UI/Menus/MenuPanel.h"
#include "Scripts/UI/Settings/SliderSettingUI.h"

namespace pw {

/// Is on the menu stack for as long as single player is paused. The back key pauses and resumes.
class PauseMenuUI : public MenuPanel {
    Q_OBJECT
    Q_PROPERTY(pw::RectItem* window MEMBER _window REQUIRED)
    Q_PROPERTY(pw::Label* holeNameText MEMBER _holeNameText REQUIRED)
    Q_PROPERTY(pw::StarRankingIcon* bronzeStarIcon MEMBER _bronzeStarIcon REQUIRED)
    Q_PROPERTY(pw::StarRankingIcon* silverStarIcon MEMBER _silverStarIcon REQUIRED)
    Q_PROPERTY(pw::StarRankingIcon* goldStarIcon MEMBER _goldStarIcon REQUIRED)
    Q_PROPERTY(pw::StarRankingIcon* superStarIcon MEMBER _superStarIcon REQUIRED)
    Q_PROPERTY(pw::Label* bronzeStarText MEMBER _bronzeStarText REQUIRED)
    Q_PROPERTY(pw::Label* silverStarText MEMBER _silverStarText REQUIRED)
    Q_PROPERTY(pw::Label* goldStarText MEMBER _goldStarText REQUIRED)
    Q_PROPERTY(pw::Label* superStarText MEMBER _superStarText REQUIRED)
    Q_PROPERTY(pw::RectItem* superStarPar MEMBER _superStarPar REQUIRED)
    Q_PROPERTY(pw::CustomButton* homeButton MEMBER _homeButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* holesButton MEMBER _holesButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* retryButton MEMBER _retryButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* resumeButton MEMBER _resumeButton REQUIRED)

protected:
    // Connects the buttons and the pause event, so both work before the menu is first opened.
    void OnCreated() override;
    void OnStarted() override;
    void OnFrameUpdate() override { FollowPauseState(); }
    void OnDestroyed() override;
    // Resumes if the menu is active, and otherwise tries to pause unless the player is leaving.
    void OnBackButtonPressed() override;
    Task<> EnterTransition() override;
    Task<> ExitTransition() override;

private:
    /// Also runs every frame, as the stack drops what it is asked while it is busy.
    void FollowPauseState();
    // Fills in hole and pars just before a push. Whatever cannot be looked up keeps its old text.
    void Refresh();
    void Retry();
    // `leave` runs after the menu has closed. A plain function pointer captures nothing that could
    // expire while the coroutine waits.
    Task<> CloseAndLeave(void (*leave)());

    Ref<RectItem> _window;
    Ref<Label> _holeNameText;
    Ref<StarRankingIcon> _bronzeStarIcon, _silverStarIcon, _goldStarIcon, _superStarIcon;
    Ref<Label> _bronzeStarText, _silverStarText, _goldStarText, _superStarText;
    // Active only for accounts that may see super stars.
    Ref<RectItem> _superStarPar;
    Ref<CustomButton> _homeButton, _holesButton, _retryButton, _resumeButton;
    // Set before unpausing, and stops both the following of the pause state and the back key from
    // pausing.
    bool _isLeaving = false;
};

} // namespace pw

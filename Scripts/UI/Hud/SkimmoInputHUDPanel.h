#pragma once

#include "Platform/Scene/CanvasGroup.h"
#include "Scripts/Framework/Singletons/SingletonComponent.h"
#include "Scripts/Gameplay/Simulation/Bird/BirdStates.h"
#include "Scripts/Infrastructure/Settings/Setting.h"
#include "Scripts/UI/Buttons/CustomButton.h"

#include <vector>

namespace pw {

class SkimmoNetworkPlayer;

/// The local player's flap buttons. The match and its menus say when they are shown; hidden, they send nothing.
class SkimmoInputHUDPanel : public SingletonComponent<SkimmoInputHUDPanel> {
    Q_OBJECT
    Q_PROPERTY(pw::CustomButton* flapLeftButton MEMBER _flapLeftButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* flapRightButton MEMBER _flapRightButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* flapLeftSideButton MEMBER _flapLeftSideButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* flapRightSideButton MEMBER _flapRightSideButton REQUIRED)

public:
    /// None outside the game scene.
    static Ref<SkimmoInputHUDPanel> Instance() { return TryGetSingleton(); }

    /// During a tutorial, a big button that one of its steps has deactivated stays so.
    void ShowTouchControls(bool instant);
    /// Lets go of whatever is held.
    void HideTouchControls(bool instant);

    /// The big button of that side, or one of its keys.
    bool IsFlapLeftPressed() const;
    bool IsFlapRightPressed() const;

protected:
    void OnCreated() override;

private:
    void Bind(CustomButton& button, ControlDirection direction);
    void OnPress(ControlDirection direction);
    void OnRelease(ControlDirection direction);
    void ReleaseAll();
    void SendInput(ControlDirection direction, bool isButtonDown);
    void OnControlsChanged(ControlType controls);
    void SetShowing(bool isShowing);

    Ref<CustomButton> _flapLeftButton, _flapRightButton, _flapLeftSideButton, _flapRightSideButton;
    Ref<CanvasGroup> _canvasGroup;
    Ref<SkimmoNetworkPlayer> _skimmoNetworkPlayer;
    bool _isShowing = false;
    /// One entry for each press that the player has been sent and that is still owed its release.
    std::vector<ControlDirection> _held;
};

} // namespace pw

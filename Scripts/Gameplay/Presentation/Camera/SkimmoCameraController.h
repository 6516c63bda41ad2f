#pragma once

#include "Platform/Render/Cameras/CameraBrain.h"
#include "Platform/Render/Cameras/CameraExtensions.h"
#include "Scripts/Gameplay/Presentation/Camera/TeeFraming.h"
#include "Scripts/Gameplay/Simulation/Bird/BirdStates.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"

namespace pw {

/// Directs the game's camera: shows a new hole from cup to tee, follows the local bird, closes in on the green, and
/// lets the player pan and zoom. No view reaches past the level's bounds.
class SkimmoCameraController : public Component, public IBirdCamera {
    Q_OBJECT
    Q_PROPERTY(pw::CameraBrain* cameraBrain MEMBER _cameraBrain REQUIRED)
    Q_PROPERTY(pw::VirtualCamera* playerCamera MEMBER _playerCamera REQUIRED)
    Q_PROPERTY(pw::VirtualCamera* greenCamera MEMBER _greenCamera REQUIRED)
    Q_PROPERTY(pw::VirtualCamera* flagCamera MEMBER _flagCamera REQUIRED)
    Q_PROPERTY(pw::VirtualCamera* panCamera MEMBER _panCamera REQUIRED)
    Q_PROPERTY(pw::VirtualCamera* teeOffCamera MEMBER _teeOffCamera REQUIRED)

public:
    /// At the end of a hole's showcase, also of one that a restart cut short. A hole shown without one raises nothing.
    static inline Event<> CameraShowcaseHoleAnimationCompletedEvent;
    /// With the camera that has become the only one shown.
    Event<VirtualCamera&> CameraTransitionCompletedEvent;

    /// Half the view's height, in world units.
    float OrthoSizeMin = OpeningViewSizes.front();
    float OrthoSizeMax = OpeningViewSizes.back();
    float MaxSpeedShakeAmplitude = 5;
    /// World units closer on the green.
    float IsOnGreenZoomFactor = 5;

    bool IsConnectedToBird() const override { return _networkBird; }

    void SetActiveCamera(VirtualCamera& camera);
    /// Whether it is shown or being blended to.
    bool IsActiveCamera(const VirtualCamera& camera) const { return _cameraBrain->ActiveVirtualCamera() == &camera; }
    void ResetCameraPriorities();
    void ClearPan();
    void SetZoom(float newOrthoSize);

    void OnLoadedLevel(SceneObject& level);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrameUpdate() override;
    void OnLateFrameUpdate() override;
    void OnAppFocus(bool hasFocus) override;

private:
    static constexpr int PAN_CAMERA_PRIORITY = 0;
    static constexpr int FLAG_CAMERA_PRIORITY = 1;
    static constexpr int TEEOFF_CAMERA_PRIORITY = 2;
    static constexpr int GREEN_CAMERA_PRIORITY = 3;
    static constexpr int PLAYER_CAMERA_PRIORITY = 4;
    static constexpr int ACTIVE_CAMERA_PRIORITY = 5;

    std::array<VirtualCamera*, 5> AllCameras() const;

    void ConnectTo(SkimmoNetworkBird& bird);
    Routine ShowcaseHole();
    bool SetFlagCameraTarget();
    Routine WatchTransition();

    void SetCameraConfinerBounds();
    void LimitOrthoSizeToBounds();
    void FitToScreen();
    /// Places the tee in the views that show it so that the controls cover none of what the hole opens with.
    void FrameTee();

    void OnZoom(float delta);
    void OnZoomSettingChanged(float zoomAlpha);
    void OnPan(Vec2 delta);
    void OnPlayerInput();
    void OnImpact(Vec2 velocity);
    void OnStateFlagChanged(GameState flag, GameState newState);
    void OnCameraTransitionComplete(VirtualCamera& camera);
    void OnRestartRound() { _isRestartingHole = true; }

    Ref<CameraBrain> _cameraBrain;
    Ref<VirtualCamera> _playerCamera;
    Ref<VirtualCamera> _greenCamera;
    Ref<VirtualCamera> _flagCamera;
    Ref<VirtualCamera> _panCamera;
    Ref<VirtualCamera> _teeOffCamera;
    /// Seconds on the cup before the view blends to the tee.
    float _showcaseDelay = 0.5f;

    Routine _showcase;
    Routine _cameraTransitionCompleteMonitor;
    float _teeOffOrthoSize = 0;
    float _effectiveOrthoSizeMin = 15;
    float _effectiveOrthoSizeMax = 50;
    std::optional<Rect> _levelBoundary;
    std::optional<TeeSights> _teeSights;
    Vec2 _playerOffset;
    Vec2 _teeOffOffset;
    /// The player camera's, while the bird waits on the tee.
    Vec2 _playerOffsetOnTee;
    /// The player camera's own, kept while the bird tees off, when it rests exactly where the tee is framed.
    Vec2 _playerDeadZone;
    Ref<SkimmoNetworkBird> _networkBird;
    Ref<CameraNoise> _perlinNoiseChannel;
    bool _isRestartingHole = false;
};

/// Moves a confined virtual camera to where its confiner put it, so that it never has to make up lost ground.
class SkimmoCameraConfiner2dCorrectionApplier : public CameraExtension {
    Q_OBJECT

public:
    Stage RunsAt() const override { return Stage::Finalize; }
    void Adjust(VirtualCamera& camera, CameraState& state, float deltaTime) override;
};

} // namespace pw

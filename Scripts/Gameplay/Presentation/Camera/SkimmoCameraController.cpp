/*
 * Chooses which of five virtual cameras is shown by raising its priority above the others', and
 * sizes and frames them for the level and screen. A loaded level sets the bounds and tee sights,
 * then goes straight to the player camera or runs a showcase from flag to tee to player. After
 * that, input, pans and the green move the view. Each frame looks for the local bird first, since
 * follow targets and bird events depend on it, and the brain is updated by hand late in the frame,
 * once priorities are set.
 */
#include "Scripts/Gameplay/Presentation/Camera/SkimmoCameraController.h"

#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Gameplay/Presentation/Camera/SkimmoTouchInputListener.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelBoundsNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelManager.h"
#include "Scripts/Infrastructure/Settings/SettingsManager.h"

namespace pw {

PW_QML_TYPE(SkimmoCameraController)
PW_QML_TYPE(SkimmoCameraConfiner2dCorrectionApplier)

namespace {

SkimmoNetworkBird* LocalBird() {
    const SkimmoNetworkGameManager* game = SkimmoNetworkGameManager::Singleton();
    const SkimmoNetworkPlayer* player = game ? game->GetLocalNetworkPlayer() : nullptr;
    return player ? player->CurrentBird() : nullptr;
}

} // namespace

void SkimmoCameraController::OnCreated() {
    _perlinNoiseChannel = &_playerCamera->Require<CameraNoise>();
    // These are read once, before anything overwrites the live values, because later fitting and
    // framing start from them.
    _teeOffOrthoSize = _teeOffCamera->OrthographicSize;
    _playerOffset = _playerOffsetOnTee = _playerCamera->ScreenOffset;
    _playerDeadZone = _playerCamera->DeadZone;
    _teeOffOffset = _teeOffCamera->ScreenOffset;
}

void SkimmoCameraController::OnEnabled() {
    GameTypeManager::RestartRoundEvent.Subscribe(this, &SkimmoCameraController::OnRestartRound);
    CameraTransitionCompletedEvent.Subscribe(this, &SkimmoCameraController::OnCameraTransitionComplete);
}

void SkimmoCameraController::OnDisabled() {
    GameTypeManager::RestartRoundEvent.Unsubscribe(this);
    CameraTransitionCompletedEvent.Unsubscribe(this);
}

void SkimmoCameraController::OnStarted() {
    _cameraBrain->ClearBlend();
    ResetCameraPriorities();
    SkimmoTouchInputListener::PinchEvent.Subscribe(this, &SkimmoCameraController::OnZoom);
    SkimmoTouchInputListener::DragEvent.Subscribe(this, &SkimmoCameraController::OnPan);
    Screen::Changed.Subscribe(this, &SkimmoCameraController::FitToScreen);
    SettingsManager::Zoom().ValueChangedEvent.Subscribe(this, &SkimmoCameraController::OnZoomSettingChanged);
    OnZoomSettingChanged(SettingsManager::Zoom());

    if (SkimmoNetworkGameManager* game = SkimmoNetworkGameManager::Singleton()) {
        game->SetCamera(*this);
        game->LevelLoadedEvent.Subscribe(this, &SkimmoCameraController::OnLoadedLevel);
        if (SceneObject* level = game->CurrentLevelObject())
            OnLoadedLevel(*level);
    }
}

void SkimmoCameraController::OnFrameUpdate() {
    // The bird may appear after the level or be replaced by another, so this is checked every
    // frame; the comparison keeps one bird from being subscribed to twice.
    if (SkimmoNetworkBird* bird = LocalBird(); bird && bird != _networkBird.Get())
        ConnectTo(*bird);
    if (!_networkBird)
        return;

    // The downward speed as a share of the top speed; a climbing bird gives a negative value and
    // so no shake.
    const float fall = -_networkBird->BirdRigidBody().Velocity().Y / _networkBird->SkimmoBallData().MaxSpeed;
    // Shake starts at half the top speed and eases in along a smoothstep. With an amplitude of 5,
    // a fall of 0.55 gives a shake of 0.5 and a gain of 2.5, and from 0.6 on the gain is the full
    // 5.
    const float shake = Clamp01(MaxSpeedShakeAmplitude * InverseLerp(0.5f, 1, fall));
    _perlinNoiseChannel->AmplitudeGain = MaxSpeedShakeAmplitude * shake * shake * (3 - 2 * shake);

    // The first flap ends this, even while the tee flag is still set.
    const bool isTeeingOff = _networkBird->IsStateFlagSet(GameState::ON_TEE) && _networkBird->FlapCount() == 0;
    _playerCamera->ScreenOffset = isTeeingOff ? _playerOffsetOnTee : _playerOffset;
    // A bird at rest on the tee is held exactly where its first view was framed: within a dead zone the camera
    // would stop short of the new offset, and bring what the framing keeps clear under the controls.
    _playerCamera->DeadZone = isTeeingOff ? Vec2{} : _playerDeadZone;
    if (_networkBird->IsStateFlagSet(GameState::FINISHED))
        return;
    // By priority too: the brain only learns of a pan at the end of the frame in which it began.
    const bool isPanning = IsActiveCamera(*_panCamera) || _panCamera->Priority == ACTIVE_CAMERA_PRIORITY;
    // Off the green its camera drops back to 3, below the player camera's 4, so the view returns
    // to the bird without a call to SetActiveCamera.
    if (_networkBird->IsOnCupGreen() && !isPanning)
        SetActiveCamera(*_greenCamera);
    else
        _greenCamera->Priority = GREEN_CAMERA_PRIORITY;
}

void SkimmoCameraController::OnLateFrameUpdate() {
    _cameraBrain->ManualUpdate();
    _panCamera->OrthographicSize = _playerCamera->OrthographicSize;
}

void SkimmoCameraController::OnAppFocus(bool hasFocus) {
    if (hasFocus)
        ClearPan();
}

std::array<VirtualCamera*, 5> SkimmoCameraController::AllCameras() const {
    return {_panCamera, _flagCamera, _teeOffCamera, _greenCamera, _playerCamera};
}

void SkimmoCameraController::ResetCameraPriorities() {
    _panCamera->Priority = PAN_CAMERA_PRIORITY;
    _flagCamera->Priority = FLAG_CAMERA_PRIORITY;
    _teeOffCamera->Priority = TEEOFF_CAMERA_PRIORITY;
    _greenCamera->Priority = GREEN_CAMERA_PRIORITY;
    _playerCamera->Priority = PLAYER_CAMERA_PRIORITY;
}

void SkimmoCameraController::ClearPan() {
    // Starting the pan reset the other cameras, so the player camera's 4 is now the highest
    // priority left.
    _panCamera->Priority = PAN_CAMERA_PRIORITY;
}

void SkimmoCameraController::SetActiveCamera(VirtualCamera& camera) {
    // Resetting first leaves no second camera at the active priority.
    ResetCameraPriorities();
    camera.Priority = ACTIVE_CAMERA_PRIORITY;
    // A watch that is already running covers this switch too, as it reports whichever camera is
    // shown once blending ends.
    if (!_cameraTransitionCompleteMonitor.IsRunning())
        _cameraTransitionCompleteMonitor = WatchTransition();
}

Routine SkimmoCameraController::WatchTransition() {
    // Any other camera on the way counts as a change, even if the view then returns to where it began.
    const VirtualCamera* start = _cameraBrain->ActiveVirtualCamera();
    // The brain takes up new priorities only when it is updated, so at first no blend is running,
    // and waiting for blending alone would end at once. If the camera asked for is already shown,
    // the watch goes on until a later change.
    bool hasChanged = false;
    while (!hasChanged || _cameraBrain->IsBlending()) {
        co_await NextFrame();
        hasChanged = hasChanged || _cameraBrain->ActiveVirtualCamera() != start;
    }
    if (VirtualCamera* camera = _cameraBrain->ActiveVirtualCamera())
        CameraTransitionCompletedEvent.Raise(*camera);
}

void SkimmoCameraController::OnCameraTransitionComplete(VirtualCamera& camera) {
    if (&camera == _teeOffCamera.Get())
        SetActiveCamera(*_playerCamera);
}

void SkimmoCameraController::ConnectTo(SkimmoNetworkBird& bird) {
    // Without this, the former bird's input and impacts would still move the camera.
    if (_networkBird) {
        _networkBird->LocalPlayerInputReceivedEvent.Unsubscribe(this);
        _networkBird->BirdStateFlagChangedEvent.Unsubscribe(this);
        _networkBird->LocalBirdImpactEvent.Unsubscribe(this);
    }
    _networkBird = &bird;
    SceneObject* drawn = bird.BirdAvatar() ? bird.BirdAvatar() : &bird.Object();
    _playerCamera->SetFollow(drawn);
    _greenCamera->SetFollow(drawn);
    bird.LocalPlayerInputReceivedEvent.Subscribe(this, &SkimmoCameraController::OnPlayerInput);
    bird.BirdStateFlagChangedEvent.Subscribe(this, &SkimmoCameraController::OnStateFlagChanged);
    bird.LocalBirdImpactEvent.Subscribe(this, &SkimmoCameraController::OnImpact);
}

void SkimmoCameraController::OnLoadedLevel(SceneObject& level) {
    const LevelBoundsNode* boundary = level.GetComponentInChildren<LevelBoundsNode>();
    _levelBoundary = boundary ? std::optional(boundary->LevelBounds()) : std::nullopt;
    if (!boundary)
        Log::Error("Couldn't find Level Boundary");
    const LevelManager* manager = LevelManager::Current();
    _teeSights = manager && manager->Definition() ? std::optional(TeeSights::Of(*manager->Definition())) : std::nullopt;
    // Bounds and tee sights must be in place by now: the sizes are limited by the first, and the
    // tee is framed from the second.
    SetCameraConfinerBounds();
    FitToScreen();
    if (manager)
        _teeOffCamera->SetFollow(manager->TeeBox);

    // Nothing of the last level is worth blending from, or waiting for.
    const bool wasShowcasing = _showcase.IsRunning();
    _showcase.Stop();
    _cameraTransitionCompleteMonitor.Stop();
    _cameraBrain->Cut();

    const Ref<GameTypeManager> gameType = GameTypeManager::Singleton();
    // Reading the flag also clears it, so a restart skips the showcase for one level load only.
    const bool isRestarting = std::exchange(_isRestartingHole, false);
    if (!gameType || gameType->CurrentServerState() == ServerStateType::Play || isRestarting) {
        SetActiveCamera(*_playerCamera);
        // A showcase that a restart has cut short ends here, for a tutorial that waits for its end.
        if (wasShowcasing)
            CameraShowcaseHoleAnimationCompletedEvent.Raise();
    } else {
        _showcase = ShowcaseHole();
    }
}

Routine SkimmoCameraController::ShowcaseHole() {
    const bool hasFlag = SetFlagCameraTarget();
    co_await Delay(_showcaseDelay);

    // A flap may have taken the view to the bird by now, and then there may be no blend left to wait for.
    if (hasFlag && !IsActiveCamera(*_playerCamera)) {
        // This starts a watch or relies on one already running. When it ends, the view has
        // settled, and OnCameraTransitionComplete hands the tee view on to the player camera.
        SetActiveCamera(*_teeOffCamera);
        do
            co_await EndOfFrame();
        while (_cameraTransitionCompleteMonitor.IsRunning());
    }
    // Reached without a cup and after an early flap too, so a listener waiting for the end still
    // gets it.
    CameraShowcaseHoleAnimationCompletedEvent.Raise();
}

bool SkimmoCameraController::SetFlagCameraTarget() {
    const LevelManager* level = LevelManager::Current();
    if (!level || !level->Cup) {
        Log::Error("Couldn't find flag by tag 'Cup'");
        return false;
    }
    _flagCamera->SetFollow(level->Cup);
    SetActiveCamera(*_flagCamera);
    return true;
}

void SkimmoCameraController::SetCameraConfinerBounds() {
    // An empty boundary is handed on as well, so that no confiner keeps the last level's bounds.
    for (CameraConfiner* confiner : Object().GetComponentsInChildren<CameraConfiner>())
        confiner->Bounds = _levelBoundary;
}

void SkimmoCameraController::FitToScreen() {
    // The limits come first because the zoom is clamped to them. They depend on the aspect ratio,
    // so a changed screen needs both steps again.
    LimitOrthoSizeToBounds();
    OnZoomSettingChanged(SettingsManager::Zoom());
}

void SkimmoCameraController::LimitOrthoSizeToBounds() {
    // Without bounds the previous limits stay in force.
    if (!_levelBoundary)
        return;
    const Vec2 half = _levelBoundary->Size() / 2;
    // The view must fit both ways. A level 40 wide and 200 high at an aspect of 0.5 allows
    // min(100, 20 / 0.5) = 40, or OrthoSizeMax if that is smaller; the small margin keeps the view
    // just inside.
    _effectiveOrthoSizeMax = std::min({half.Y, half.X / Camera::Aspect(), OrthoSizeMax}) - 0.0005f;
    // A very small level lowers the minimum too, since std::clamp needs it to be no greater than
    // the maximum.
    _effectiveOrthoSizeMin = std::min(_effectiveOrthoSizeMax, OrthoSizeMin);
    // From its authored size, or one small level would shrink it for all that follow. It draws back as far as shows
    // the cup from the tee, where it can.
    const float teeOff =
        _teeSights ? TeeOffHalfHeight(*_teeSights, Camera::Aspect(), _teeOffOrthoSize) : _teeOffOrthoSize;
    _teeOffCamera->OrthographicSize = std::min(teeOff, _effectiveOrthoSizeMax);
}

void SkimmoCameraController::OnZoom(float delta) {
    // Starts from the size in use, not from the setting, so a pinch acts at once even where the
    // level has clamped the zoom.
    const float size = _playerCamera->OrthographicSize + delta;
    // The setting runs from 0 at the largest view to 1 at the smallest: with sizes from 20 to 40,
    // a size of 25 is stored as 0.75. Its change event then resizes the cameras.
    SettingsManager::Zoom().SetValue(InverseLerp(OrthoSizeMax, OrthoSizeMin, size));
}

void SkimmoCameraController::OnZoomSettingChanged(float zoomAlpha) {
    // Only the size is clamped, not the setting, so a roomier level brings the chosen zoom back.
    SetZoom(std::clamp(Lerp(OrthoSizeMax, OrthoSizeMin, zoomAlpha), _effectiveOrthoSizeMin, _effectiveOrthoSizeMax));
}

void SkimmoCameraController::SetZoom(float newOrthoSize) {
    _playerCamera->OrthographicSize = _panCamera->OrthographicSize = _flagCamera->OrthographicSize = newOrthoSize;
    // With a minimum of 15 and a factor of 5, a size of 18 gives 15 on the green, not 13.
    _greenCamera->OrthographicSize = std::max(_effectiveOrthoSizeMin, newOrthoSize - IsOnGreenZoomFactor);
    // The framing depends on the size just set, so it has to follow.
    FrameTee();
}

void SkimmoCameraController::FrameTee() {
    if (!_teeSights) {
        // Restores the cameras' own offsets, so that nothing of an earlier level's framing
        // remains.
        _playerOffsetOnTee = _playerOffset;
        _teeOffCamera->ScreenOffset = _teeOffOffset;
        return;
    }
    const float aspect = Camera::Aspect();
    // The qualifier is needed to reach the namespace's function, which this method's name hides.
    // Each camera is framed for its own size.
    _playerOffsetOnTee = pw::FrameTee(*_teeSights, aspect, _playerCamera->OrthographicSize, _playerOffset).ScreenOffset;
    _teeOffCamera->ScreenOffset =
        pw::FrameTee(*_teeSights, aspect, _teeOffCamera->OrthographicSize, _teeOffOffset).ScreenOffset;
}

void SkimmoCameraController::OnPan(Vec2 delta) {
    SceneObject& pan = _panCamera->Object();
    if (_panCamera->Priority != ACTIVE_CAMERA_PRIORITY) {
        // A pan begins where the view is now, not where the last pan ended, which would make it
        // jump.
        pan.SetPosition(_cameraBrain->Object().Position());
        SetActiveCamera(*_panCamera);
    }
    // The camera moves against the drag, so the level appears to move with it.
    pan.SetPosition(pan.Position() - delta);
}

void SkimmoCameraController::OnPlayerInput() {
    // Input on the bird also ends a pan or cuts into a showcase, which checks for this after its
    // delay.
    SetActiveCamera(*_playerCamera);
}

void SkimmoCameraController::OnImpact(Vec2 velocity) {
    // Below 0.6 of the top speed an impact gives no impulse, and at 0.8 it gives half the force.
    const float force = InverseLerp(0.6f, 1, velocity.Length() / _networkBird->SkimmoBallData().MaxSpeed);
    if (const auto* source = GetComponent<CameraImpulseSource>(); source && force > 0)
        source->GenerateImpulse(force);
}

void SkimmoCameraController::OnStateFlagChanged(GameState flag, GameState newState) {
    // The event tells which flag changed; only the new flags tell whether it was set or cleared.
    const bool isSet = HasAll(newState, flag);
    const bool hasRespawned = (flag == GameState::ON_TEE && isSet) || (flag == GameState::DEAD && !isSet);
    if (!hasRespawned)
        return;
    // A respawned bird has jumped, so the camera jumps too instead of travelling across the level.
    // The shift is measured from the camera's own position, not the bird's, so it ends at its
    // resting view however far it lagged.
    const Vec2 framed = _playerCamera->RestingPositionFor(_networkBird->Object().Position());
    _playerCamera->OnTargetObjectWarped(framed - _playerCamera->Object().Position());
}

void SkimmoCameraConfiner2dCorrectionApplier::Adjust(VirtualCamera& camera, CameraState& state, float) {
    // The correction is part of the camera's state; adding it to the object as well makes the
    // confined place the object's own position.
    camera.Object().SetPosition(camera.Object().Position() + state.PositionCorrection);
}

} // namespace pw

#include "moc_SkimmoCameraController.cpp"

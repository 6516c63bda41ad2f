/*
 * Supplies the targets that the camera rig eases towards, one set of data per state. Each update
 * first reconciles the data's head point and range, and the free and tracking states then hand the
 * result to the machine. The preview state works in the late update instead: it moves the anchor
 * itself from cup to tee, and leaves when the server's state turns to play or game over.
 */
#include "Scripts/Gameplay/Presentation/Camera/CameraStates.h"

#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelManager.h"

namespace pw {

PW_QML_TYPE(CameraStateData)
PW_QML_BASE(Camera_BaseState)
PW_QML_TYPE(FreePan_State)
PW_QML_TYPE(TrackTarget_State)
PW_QML_TYPE(PreviewHole_State)

void CameraStateData::UpdateData() {
    // A moved head wins over a changed range, which is then recomputed from it. With the head left
    // at (0, 0, -10), setting the range to 20 moves it to (0, 0, -20).
    if (HeadPoint != _CurrentHead) {
        _CurrentHead = HeadPoint;
        _CurrentRange = CameraRange = HeadPoint.length();
    }
    if (std::abs(CameraRange - _CurrentRange) >= 0.001f) {
        _CurrentHead = HeadPoint = HeadPoint.normalized() * CameraRange;
        _CurrentRange = CameraRange;
    }
}

void Camera_BaseState::OnCreated() {
    FSM_State::OnCreated();
    CameraMachine = &Machine().Require<MainCamera_Machine>();
    StateData->UpdateData();
}

void Camera_BaseState::StateUpdate(float) {
    StateData->UpdateData();
}

void Camera_BaseState::ApplyStateData() {
    CameraMachine->SetMaxSpeedTime(StateData->MaxSpeed);
    CameraMachine->SetSmoothingTime(StateData->SmoothingTime);
    CameraMachine->SetFocusTarget(StateData->FocusPoint);
    CameraMachine->SetHeadTarget(StateData->HeadPoint);
}

void FreePan_State::StateUpdate(float deltaTime) {
    Camera_BaseState::StateUpdate(deltaTime);
    ApplyStateData();
}

void TrackTarget_State::OnEnterState() {
    Camera_BaseState::OnEnterState();
    CameraMachine->SetAnchorAngleTarget(0);
}

void TrackTarget_State::StateUpdate(float deltaTime) {
    Camera_BaseState::StateUpdate(deltaTime);
    // TargetPosition needs a target, so without one the anchor keeps the last point it was given.
    if (CameraMachine->TargetObject)
        CameraMachine->SetAnchorPointTarget(TargetPosition());
    ApplyStateData();
}

void PreviewHole_State::OnEnterState() {
    constexpr QVector3D FarFromAnyLevel{1000, 1000, 0};
    Camera_BaseState::OnEnterState();
    _previewTimer = 0;
    _teeBox = _cup = nullptr;
    CameraMachine->SnapCameraAnchorPoint(FarFromAnyLevel);

    GameTypeManager::ServerGameStateChangedEvent.Subscribe(this, [this](ServerStateType state) {
        if (state == ServerStateType::Play || state == ServerStateType::GameOver)
            CameraMachine->ChangeState(_followPlayerState);
    });
    if (SkimmoNetworkGameManager* game = SkimmoNetworkGameManager::Singleton()) {
        game->LevelLoadedEvent.Subscribe(this, &PreviewHole_State::OnLevelLoaded);
        // A level that loaded before this state was entered won't raise the event again, so it is
        // picked up here.
        if (SceneObject* level = game->CurrentLevelObject())
            OnLevelLoaded(*level);
    }
}

void PreviewHole_State::OnExitState() {
    GameTypeManager::ServerGameStateChangedEvent.Unsubscribe(this);
    if (SkimmoNetworkGameManager* game = SkimmoNetworkGameManager::Singleton())
        game->LevelLoadedEvent.Unsubscribe(this);
    Camera_BaseState::OnExitState();
}

void PreviewHole_State::OnLevelLoaded(SceneObject& level) {
    if (const LevelManager* manager = level.GetComponent<LevelManager>()) {
        _teeBox = manager->TeeBox;
        _cup = manager->Cup;
    }
}

void PreviewHole_State::StateLateUpdate(float deltaTime) {
    if (!_teeBox || !_cup)
        return;
    _previewTimer += deltaTime;
    const float progress = _previewDuration > 0 ? _previewTimer / _previewDuration : 1;
    // Snapping moves the anchor and its target together and clears the velocity, so smoothing adds
    // no lag to the timed sweep.
    CameraMachine->SnapCameraAnchorPoint(QVector3D(QPointF(Lerp(_cup->Position(), _teeBox->Position(), progress))));
    ApplyStateData();
}

} // namespace pw

#include "moc_CameraStates.cpp"

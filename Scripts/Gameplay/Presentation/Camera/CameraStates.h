#pragma once

#include "Scripts/Gameplay/Presentation/Camera/MainCamera_Machine.h"

namespace pw {

/// How a state of the rig moves, and where it holds the head and the focus.
class CameraStateData : public QObject, public Mortal {
    Q_OBJECT
    Q_PROPERTY(float maxSpeed MEMBER MaxSpeed)
    Q_PROPERTY(float smoothingTime MEMBER SmoothingTime)
    Q_PROPERTY(QVector3D focusPoint MEMBER FocusPoint)
    Q_PROPERTY(QVector3D headPoint MEMBER HeadPoint)

public:
    /// Keeps `HeadPoint` and `CameraRange` in agreement: a new range moves the head along its direction.
    void UpdateData();

    float MaxSpeed = 5;
    float SmoothingTime = 1;
    QVector3D FocusPoint;
    QVector3D HeadPoint;
    float CameraRange = 0;

private:
    QVector3D _CurrentHead;
    float _CurrentRange = 0;
};

class Camera_BaseState : public FSM_State {
    Q_OBJECT
    Q_PROPERTY(pw::CameraStateData* stateData MEMBER StateData REQUIRED)

public:
    void StateUpdate(float deltaTime) override;

    Ref<CameraStateData> StateData;

protected:
    void OnCreated() override;
    /// Hands the data's speed, smoothing time, focus and head to the machine.
    void ApplyStateData();

    Ref<MainCamera_Machine> CameraMachine;
};

/// Leaves the anchor's target wherever it is put.
class FreePan_State : public Camera_BaseState {
    Q_OBJECT

public:
    QVector3D TargetPosition() const { return CameraMachine->CurrentAnchorPointTarget; }
    void StateUpdate(float deltaTime) override;
};

class TrackTarget_State : public Camera_BaseState {
    Q_OBJECT

public:
    /// Throws when the machine has no target.
    QVector3D TargetPosition() const { return QVector3D(QPointF(CameraMachine->TargetObject->Position())); }
    void OnEnterState() override;
    void StateUpdate(float deltaTime) override;
};

/// Sweeps from the cup to the tee, until play begins.
class PreviewHole_State : public Camera_BaseState {
    Q_OBJECT
    Q_PROPERTY(float previewDuration MEMBER _previewDuration)
    Q_PROPERTY(pw::FSM_State* followPlayerState MEMBER _followPlayerState REQUIRED)

public:
    void OnEnterState() override;
    void OnExitState() override;
    void StateLateUpdate(float deltaTime) override;

private:
    void OnLevelLoaded(SceneObject& level);

    float _previewDuration = 2;
    Ref<FSM_State> _followPlayerState;
    Ref<SceneObject> _teeBox;
    Ref<SceneObject> _cup;
    float _previewTimer = 0;
};

} // namespace pw

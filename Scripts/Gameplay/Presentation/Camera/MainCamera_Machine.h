#pragma once

#include "Platform/Scene/WorldObject.h"
#include "Scripts/Framework/StateMachine/FSM_SingletonMachine.h"

#include <QVector3D>

namespace pw {

/// A part of the camera rig. It has depth, a yaw and a line of sight, which its object lacks; the object follows it in
/// x and y.
class RigTransform : public Component {
    Q_OBJECT

public:
    QVector3D LocalPosition() const { return _localPosition; }
    void SetLocalPosition(QVector3D position);

    /// Degrees about the y axis.
    float Yaw = 0;
    QVector3D Forward{0, 0, 1};

private:
    QVector3D _localPosition;
};

/// A small general camera rig, apart from the game scene's virtual cameras. Its states set targets, and it eases an
/// anchor in the world, and a head and a focus in the anchor's space, towards them. The head looks at the focus.
class MainCamera_Machine : public FSM_SingletonMachine<MainCamera_Machine> {
    Q_OBJECT
    Q_PROPERTY(pw::RigTransform* cameraFocus MEMBER CameraFocus REQUIRED)
    Q_PROPERTY(pw::RigTransform* cameraHead MEMBER CameraHead REQUIRED)
    Q_PROPERTY(pw::RigTransform* cameraAnchor MEMBER CameraAnchor REQUIRED)

public:
    Ref<RigTransform> CameraFocus;
    Ref<RigTransform> CameraHead;
    /// Its object's parents must stay at the origin.
    Ref<RigTransform> CameraAnchor;
    Ref<SceneObject> TargetObject;

    float CurrentMaxSpeed = 0;
    float CurrentSmoothingTime = 0;
    QVector3D CurrentAnchorPointTarget;
    float CurrentAnchorAngleTarget = 0;
    QVector3D CurrentFocusPointTarget;
    QVector3D CurrentHeadPointTarget;

    QVector3D CameraAnchorPosition() const { return CameraAnchor->LocalPosition(); }

    void SetCameraToTrackTarget(SceneObject* target) { TargetObject = target; }
    void SetMaxSpeedTime(float maxSpeed) { CurrentMaxSpeed = maxSpeed; }
    void SetSmoothingTime(float smoothTime) { CurrentSmoothingTime = smoothTime; }
    void SetAnchorPointTarget(QVector3D point) { CurrentAnchorPointTarget = point; }
    void SetAnchorAngleTarget(float angle) { CurrentAnchorAngleTarget = angle; }
    void SetFocusTarget(QVector3D point) { CurrentFocusPointTarget = point; }
    void SetHeadTarget(QVector3D point) { CurrentHeadPointTarget = point; }

    /// These set the target and jump there.
    void SnapCameraAnchorPoint(QVector3D point);
    void SnapAnchorAngle(float angle);
    void SnapCameraFocus(QVector3D point);
    /// The focus jumps to its target as well.
    void SnapCameraHead(QVector3D point);

protected:
    void OnLateFrameUpdate() override;

private:
    QVector3D Damp(QVector3D current, QVector3D target, QVector3D& velocity) const;
    void LookAtFocus();

    QVector3D AnchorPointVelocity;
    /// In x.
    QVector3D AnchorRotationVelocity;
    QVector3D FocusPointVelocity;
    QVector3D HeadPointVelocity;
};

} // namespace pw

/*
 * Eases the rig's anchor, head and focus towards their targets. The base machine's late update
 * runs first, so targets set during it count in the same frame. Each eased value keeps its own
 * velocity between frames, and a snap clears it so that no old motion carries on.
 */
#include "Scripts/Gameplay/Presentation/Camera/MainCamera_Machine.h"

namespace pw {

PW_QML_TYPE(RigTransform)
PW_QML_TYPE(MainCamera_Machine)

void RigTransform::SetLocalPosition(QVector3D position) {
    _localPosition = position;
    Object().SetLocalPosition(position.toPointF());
}

void MainCamera_Machine::SnapCameraAnchorPoint(QVector3D point) {
    CameraAnchor->SetLocalPosition(CurrentAnchorPointTarget = point);
    AnchorPointVelocity = {};
}

void MainCamera_Machine::SnapAnchorAngle(float angle) {
    CameraAnchor->Yaw = CurrentAnchorAngleTarget = angle;
    AnchorRotationVelocity = {};
}

void MainCamera_Machine::SnapCameraFocus(QVector3D point) {
    CameraFocus->SetLocalPosition(CurrentFocusPointTarget = point);
    FocusPointVelocity = {};
    LookAtFocus();
}

void MainCamera_Machine::SnapCameraHead(QVector3D point) {
    CameraHead->SetLocalPosition(CurrentHeadPointTarget = point);
    HeadPointVelocity = {};
    SnapCameraFocus(CurrentFocusPointTarget);
}

void MainCamera_Machine::OnLateFrameUpdate() {
    FSM_SingletonMachine::OnLateFrameUpdate();

    CameraAnchor->SetLocalPosition(Damp(CameraAnchorPosition(), CurrentAnchorPointTarget, AnchorPointVelocity));
    const float yaw = CameraAnchor->Yaw;
    // Takes the short way round: from a yaw of 350 to a target of 10 it eases towards 370, not
    // back through 180.
    const float nearestYaw = yaw + DeltaAngle(yaw, CurrentAnchorAngleTarget);
    // The angle travels in x to share Damp, so the speed limit here counts degrees per second.
    CameraAnchor->Yaw = Damp({yaw, 0, 0}, {nearestYaw, 0, 0}, AnchorRotationVelocity).x();
    CameraHead->SetLocalPosition(Damp(CameraHead->LocalPosition(), CurrentHeadPointTarget, HeadPointVelocity));
    CameraFocus->SetLocalPosition(Damp(CameraFocus->LocalPosition(), CurrentFocusPointTarget, FocusPointVelocity));
    LookAtFocus();
}

QVector3D MainCamera_Machine::Damp(QVector3D current, QVector3D target, QVector3D& velocity) const {
    // A spring that never sees its target further away than this never exceeds the speed.
    const float reach = CurrentMaxSpeed * CurrentSmoothingTime;
    // With a speed of 5 and a smoothing time of 1, a target 20 away is treated as 5 away.
    // Shortening the whole vector keeps its direction.
    if ((target - current).length() > reach)
        target = current + (target - current).normalized() * reach;
    for (int axis = 0; axis < 3; ++axis)
        current[axis] =
            SmoothDamp(current[axis], target[axis], velocity[axis], CurrentSmoothingTime, Time::DeltaTime());
    return current;
}

void MainCamera_Machine::LookAtFocus() {
    // With head and focus at one point there is no direction to look in, so the last one stays.
    if (const QVector3D sight = CameraFocus->LocalPosition() - CameraHead->LocalPosition(); !sight.isNull())
        CameraHead->Forward = sight.normalized();
}

} // namespace pw

#include "moc_MainCamera_Machine.cpp"

#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

class VirtualCamera;

/// What a virtual camera wants to show.
struct CameraState {
    Vec2 RawPosition;
    /// What it takes to obey the camera's limits.
    Vec2 PositionCorrection;
    Vec2 Shake;
    float OrthographicSize = 36;

    Vec2 FinalPosition() const { return RawPosition + PositionCorrection + Shake; }
};

/// A component beside a `VirtualCamera` that adjusts its state after it has followed its target.
class CameraExtension : public Component {
    Q_OBJECT

public:
    /// In the order in which they run.
    enum class Stage { Confine, Noise, Finalize };

    virtual Stage RunsAt() const = 0;
    virtual void Adjust(VirtualCamera& camera, CameraState& state, float deltaTime) = 0;
};

/// A shot that the `CameraBrain` can show. Without a target it stays where its object is put.
/// Zones are shares of half the view, so that framing feels the same at every zoom.
class VirtualCamera : public Component {
    Q_OBJECT
    Q_PROPERTY(int priority MEMBER Priority)
    Q_PROPERTY(float orthographicSize MEMBER OrthographicSize)
    Q_PROPERTY(float blendTime MEMBER BlendTime)
    Q_PROPERTY(QPointF screenOffset MEMBER ScreenOffset)
    Q_PROPERTY(QPointF deadZone MEMBER DeadZone)
    Q_PROPERTY(QPointF softZone MEMBER SoftZone)
    Q_PROPERTY(QPointF damping MEMBER Damping)
    Q_PROPERTY(float lookAhead MEMBER LookAhead)
    Q_PROPERTY(float lookDown MEMBER LookDown)
    Q_PROPERTY(float lookDownFrom MEMBER LookDownFrom)

public:
    /// The enabled ones, oldest first.
    static const std::vector<VirtualCamera*>& All();

    SceneObject* Follow() const { return _follow; }
    /// The next update frames a new target at once.
    void SetFollow(SceneObject* target);
    /// The target has jumped by `delta`: jump with it rather than glide.
    void OnTargetObjectWarped(Vec2 delta);

    /// Where the camera stands to frame a target that is at rest there.
    Vec2 RestingPositionFor(Vec2 target) const { return target - ScreenOffset * HalfView(); }

    void UpdateState(float deltaTime);
    const CameraState& State() const { return _state; }

    int Priority = 0;
    float OrthographicSize = 36;
    /// Seconds that the brain takes to go over to this camera.
    float BlendTime = 1;
    /// Where the target rests, from the middle of the view.
    Vec2 ScreenOffset;
    /// The target moves freely within the dead zone and cannot outrun the soft zone.
    Vec2 DeadZone;
    Vec2 SoftZone{0.7f, 0.7f};
    /// About how many seconds it takes to catch up, across and up.
    Vec2 Damping{0.3f, 0.3f};
    /// Seconds of the target's sideways motion that the camera leads by.
    float LookAhead = 0;
    /// The same for a fall, counting only the speed beyond `LookDownFrom`, so that bobbing leaves the view alone.
    float LookDown = 0;
    float LookDownFrom = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vec2 HalfView() const;
    Vec2 Track(Vec2 position, Vec2 target, float deltaTime);

    Ref<SceneObject> _follow;
    CameraState _state;
    bool _isSettled = false;
    std::optional<Vec2> _lastTarget;
    Vec2 _velocity;
    Vec2 _lead;
    Vec2 _leadVelocity;
};

} // namespace pw

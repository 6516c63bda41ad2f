/*
 * Follows a target with damping and a lead, and publishes the outcome as a `CameraState`. Each
 * `UpdateState` moves the object itself, rebuilds the state from it and then lets the extensions
 * on the same object adjust that state. The object's position therefore carries over from frame to
 * frame, together with the velocities and the last target.
 */
#include "Platform/Render/Cameras/VirtualCamera.h"

#include "Platform/Render/Cameras/Camera.h"

namespace pw {

PW_QML_BASE(CameraExtension)
PW_QML_TYPE(VirtualCamera)

namespace {

constexpr Vec2 LeadSmoothTime{0.7f, 0.25f};
/// A share of half the view.
constexpr Vec2 LongestLead{0.5f, 0.55f};
/// Half views a second: after a target that has jumped the camera sweeps, so that the player sees where it went.
constexpr float CatchUpSpeed = 12;

std::vector<VirtualCamera*> s_enabled;

Vec2 ClampWithin(Vec2 value, Vec2 reach) {
    return {std::clamp(value.X, -reach.X, reach.X), std::clamp(value.Y, -reach.Y, reach.Y)};
}

Vec2 Damp(Vec2 value, Vec2 goal, Vec2& velocity, Vec2 smoothTime, float deltaTime) {
    return {SmoothDamp(value.X, goal.X, velocity.X, smoothTime.X, deltaTime),
            SmoothDamp(value.Y, goal.Y, velocity.Y, smoothTime.Y, deltaTime)};
}

} // namespace

const std::vector<VirtualCamera*>& VirtualCamera::All() {
    return s_enabled;
}

void VirtualCamera::OnEnabled() {
    s_enabled.push_back(this);
}

void VirtualCamera::OnDisabled() {
    std::erase(s_enabled, this);
}

void VirtualCamera::SetFollow(SceneObject* target) {
    if (target == _follow.Get())
        return;
    _follow = target;
    _isSettled = false;
    OnTargetObjectWarped({});
}

void VirtualCamera::OnTargetObjectWarped(Vec2 delta) {
    Object().SetPosition(Object().Position() + delta);
    // Without a last target the next `Track` measures no speed, so the jump is not taken for
    // motion. `SetFollow` passes no delta and uses only this reset.
    _lastTarget.reset();
    _velocity = _lead = _leadVelocity = {};
}

void VirtualCamera::UpdateState(float deltaTime) {
    if (_follow)
        Object().SetPosition(Track(Object().Position(), _follow->Position(), deltaTime));
    // Built afresh, so that corrections and shake do not add up over frames.
    _state = {.RawPosition = Object().Position(), .OrthographicSize = OrthographicSize};

    auto extensions = Object().GetComponents<CameraExtension>();
    // Noise comes after the confiner, which therefore does not see the shake. Extensions of one
    // stage keep their order.
    std::ranges::stable_sort(extensions, {}, &CameraExtension::RunsAt);
    for (CameraExtension* extension : extensions) {
        if (extension->IsEnabled())
            extension->Adjust(*this, _state, deltaTime);
    }
}

Vec2 VirtualCamera::HalfView() const {
    return Vec2(Camera::Aspect(), 1) * OrthographicSize;
}

Vec2 VirtualCamera::Track(Vec2 position, Vec2 target, float deltaTime) {
    const Vec2 halfView = HalfView();
    const Vec2 rest = RestingPositionFor(target);
    if (!std::exchange(_isSettled, true))
        return rest;
    // A frame without time would divide by zero below.
    if (deltaTime <= 0)
        return position;

    const Vec2 targetVelocity = (target - _lastTarget.value_or(target)) / deltaTime;
    _lastTarget = target;
    // Only a fall leads downwards: at a speed of -20, a `LookDownFrom` of 12 and a `LookDown` of
    // 0.5 the lead is -4; at -10 it is 0.
    const Vec2 lead{targetVelocity.X * LookAhead, std::min(targetVelocity.Y + LookDownFrom, 0.f) * LookDown};
    _lead = Damp(_lead, ClampWithin(lead, halfView * LongestLead), _leadVelocity, LeadSmoothTime, deltaTime);

    const Vec2 wanted = rest + _lead;
    // The point of the dead zone nearest to the camera. Within the zone that is the camera's own
    // position, so nothing pulls at it.
    const Vec2 goal = wanted + ClampWithin(position - wanted, DeadZone * halfView);
    position = Damp(position, goal, _velocity, Damping, deltaTime);
    // The soft zone lies around the target itself, not its resting place. A camera already inside
    // is left alone; one outside is moved in, at a half height of 36 by at most 432 units a
    // second.
    const Vec2 inZone = target + ClampWithin(position - target, SoftZone * halfView);
    return MoveTowards(position, inZone, CatchUpSpeed * halfView.Y * deltaTime);
}

} // namespace pw

#include "moc_VirtualCamera.cpp"

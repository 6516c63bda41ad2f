/*
 * Simulates a trail flying round a circle and draws it into a texture. SetTrail takes the trail in
 * and resets the clock; from then on Step moves the trail, its ribbon and its particles by hand,
 * and Render films the result. Position, camera and roll all derive from `_internalTime`, so they
 * cannot fall out of step. A frozen trail is stepped only by Prewarm, within SetTrail.
 */
#include "Scripts/UI/Collection/UITrailRenderer.h"

#include "Platform/Scene/WorldObject.h"

#include <numbers>

namespace pw {

PW_QML_TYPE(UITrailRenderer)

namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr float PrewarmStep = 1 / 60.f;
/// The picture holds only a short stretch of the way, which should not be bare.
constexpr float ParticleDensity = 2.5f;

/// Keeps the renderers below it out of the world, and out of every other film.
class Studio : public WorldObject, public RenderStage {
public:
    Studio() : WorldObject("Studio") {}

    Vec2 ScreenToStage(Vec2 screenPoint) const override { return screenPoint; }
};

Vec2 Outwards(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

float UITrailRenderer::AngleForTime(float time) const {
    // The minus sign makes it clockwise. `fmod` keeps the sign of its input, so a time before 0
    // gives a positive angle, which is a place behind the start; Render needs this for its lagging
    // camera.
    return -std::fmod(Speed * time / (FullTurn * Radius), FullTurn);
}

Vec2 UITrailRenderer::PositionForAngle(float angle) const {
    return Outwards(angle) * Radius;
}

float UITrailRenderer::CameraRotationForAngle(float angle) const {
    // Subtracting the angle of the lag gives the camera's own place on the circle. With the
    // defaults the lag is 0.5 * 2 / (2π * 20), about 0.008 radians or 0.46 degrees, so at angle 0
    // the roll is 0.46 - 135 = -134.54.
    return (angle - AngleForTime(CameraOffset.X)) * 360 / FullTurn - CameraAngle;
}

void UITrailRenderer::SetTrail(SkimmoTrail& trail, bool shouldBeFrozen) {
    _trail = &trail;
    _internalTime = 0;
    IsFrozen = shouldBeFrozen;
    trail.Object().SetParent(&Object().AddChild(std::make_unique<Studio>()));
    trail.Object().SetLocalPosition(PositionForAngle(0));
    // Saved before the first Step, which may overwrite the start rotation.
    _defaultStartRotation = trail.Particles().StartRotation;
    for (ParticleSystem* system : trail.Object().GetComponentsInChildren<ParticleSystem>()) {
        // The picture has no up or down for things to fall along.
        system->Acceleration = {};
        system->RateOverDistance *= ParticleDensity;
    }
    trail.Clear();
    // Paused, so that nothing but `Step` moves it on.
    trail.Play();
    trail.Ribbon().IsPaused = true;
    trail.Particles().Pause();
    if (shouldBeFrozen)
        Prewarm();
    // A frozen trail gets no frame updates, so this draws its still.
    Render();
}

void UITrailRenderer::ShowOn(SpriteRenderer* screen) {
    // The old sprite gets its rotation back, as Render will no longer turn it.
    if (_screen)
        _screen->Object().SetLocalRotation(0);
    _screen = screen;
    if (!screen)
        return;
    screen->Look.SetMainTexture(TrailImageRenderTexture);
    // Render reads the trail, so SetTrail must come before a sprite is passed in.
    Render();
}

void UITrailRenderer::Prewarm() {
    // Long enough for both ribbon and particles to fill: 1.5 seconds makes 90 steps.
    const float seconds = std::max(_trail->Ribbon().Duration, _trail->Particles().StartLifetime.Max);
    for (long step = std::lrint(seconds / PrewarmStep); step > 0; --step)
        Step(PrewarmStep);
}

void UITrailRenderer::OnFrameUpdate() {
    if (IsFrozen || !_trail)
        return;
    // Unscaled, so the film runs on when game time is slowed or stopped.
    Step(Time::UnscaledDeltaTime());
    Render();
}

void UITrailRenderer::Step(float seconds) {
    _internalTime += seconds;
    const float angle = AngleForTime(_internalTime);
    _trail->Object().SetLocalPosition(PositionForAngle(angle));

    const float roll = CameraRotationForAngle(angle);
    const float degrees = angle * 360 / FullTurn;
    if (_trail->ShouldRotateWithBirdVelocity)
        _trail->Object().SetLocalRotation(degrees);
    if (_trail->ShouldMatchParticleStartRotationToBirdVelocity)
        _trail->Particles().StartRotation = degrees + 180;
    else if (!_trail->ShouldRotateWithBirdVelocity)
        _trail->Particles().StartRotation = {_defaultStartRotation.Min + roll, _defaultStartRotation.Max + roll};

    // Simulated after the move, so what this step emits starts from the new place.
    _trail->Ribbon().Simulate(seconds);
    _trail->Particles().Simulate(seconds);
}

void UITrailRenderer::Render() {
    const Vec2 camera = Outwards(AngleForTime(_internalTime - CameraOffset.X)) * (Radius + CameraOffset.Y);
    // Grown by half the side each way: a ViewSize of 16 films 8 units around the camera.
    const Rect view = Rect{camera, camera}.Grown(ViewSize / 2);
    Renderer::DrawAll(TrailImageRenderTexture->Begin(view, TextureSize, TextureSize), _trail->Ribbon().Stage());
    if (_screen)
        _screen->Object().SetLocalRotation(-CameraRotationForAngle(AngleForTime(_internalTime)));
}

} // namespace pw

#include "moc_UITrailRenderer.cpp"

/*
 * Fades and turns a trail without losing the colours it started with. Creation records each
 * renderer's tint, and a later alpha multiplies that record, not the tint now shown, so repeated
 * fades don't compound. Once linked, and with a rotation switch on, the trail reads the drawn
 * bird's velocity late in each frame.
 */
#include "Scripts/Gameplay/Presentation/Bird/SkimmoTrail.h"

#include "Scripts/Gameplay/Presentation/Bird/SkimmoClientBird.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

namespace pw {

PW_QML_TYPE(SkimmoTrail)

void SkimmoTrail::Refresh() {
    _originalColors.clear();
    for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>(true))
        _originalColors.push_back({renderer, renderer->Tint});
}

void SkimmoTrail::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
    for (const auto& [renderer, color] : _originalColors)
        renderer->Tint = {color.R, color.G, color.B, color.A * _alpha};
}

void SkimmoTrail::Play() {
    Particles().Play();
    Ribbon().IsEmitting = true;
}

void SkimmoTrail::Pause() {
    Particles().Pause();
    Ribbon().IsEmitting = false;
}

void SkimmoTrail::Clear() {
    Ribbon().Clear();
    Particles().Clear();
}

void SkimmoTrail::LinkToBird(SkimmoNetworkBird& networkBird) {
    _networkBird = &networkBird;
}

void SkimmoTrail::OnLateFrameUpdate() {
    if (!_networkBird || !(ShouldRotateWithBirdVelocity || ShouldMatchParticleStartRotationToBirdVelocity))
        return;
    if (const auto* drawn = dynamic_cast<SkimmoClientBird*>(_networkBird->ClientBird()))
        FaceAlong(drawn->RenderedVelocity());
}

void SkimmoTrail::FaceAlong(Vec2 velocity) {
    const float heading = SignedAngle({1, 0}, velocity);
    // Flying right gives a heading of 0 and a rotation of 90 degrees, which swings the y axis to
    // the left, back along the path.
    if (ShouldRotateWithBirdVelocity)
        Object().SetRotation(heading + 90);
    if (ShouldMatchParticleStartRotationToBirdVelocity && Particles().IsEmitting())
        Particles().StartRotation = heading - 90;
}

} // namespace pw

#include "moc_SkimmoTrail.cpp"

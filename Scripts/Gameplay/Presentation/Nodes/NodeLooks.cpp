/*
 * Fits node templates to the size, strength and colour they are given. The setters push values
 * straight into sprites, particle systems and scroll effects. Two frame callbacks do the rest: one
 * holds a look at its parent's position, the other turns the saw blade.
 */
#include "Scripts/Gameplay/Presentation/Nodes/NodeLooks.h"

#include "Scripts/Gameplay/Presentation/Scenery/SpriteParallaxEffect.h"

namespace pw {

PW_QML_TYPE(NodeLook)
PW_QML_TYPE(SawLook)
PW_QML_TYPE(ShieldLook)
PW_QML_TYPE(GravityFieldLook)
PW_QML_TYPE(MagnetLook)
PW_QML_TYPE(PortalLook)

void NodeLook::SetColour(Color colour) {
    // The tint's own alpha stays a factor: 0.5 under a colour of alpha 0.8 becomes 0.4. Another
    // call multiplies again, so a translucent colour fades further.
    for (const Ref<Renderer>& renderer : _tinted)
        renderer->Tint = {colour.R, colour.G, colour.B, colour.A * renderer->Tint.A};
}

void NodeLook::OnLateFrameUpdate() {
    Object().SetPosition(Object().Parent()->Position() + Lift);
}

void SawLook::SetRadius(float radius) {
    // The teeth reach a little past the deadly circle, so that a near miss looks nearer than it was.
    _blade->SetSize(Vec2::All(2.2f * radius));
}

void SawLook::OnFrameUpdate() {
    SceneObject& blade = _blade->Object();
    blade.SetLocalRotation(Repeat(blade.LocalRotation() + 360 * Time::DeltaTime(), 360));
}

void ShieldLook::SetRadius(float radius) {
    for (SpriteRenderer* sprite : Object().GetComponentsInChildren<SpriteRenderer>())
        sprite->SetSize(Vec2::All(2.2f * radius));
}

void GravityFieldLook::SetField(Vec2 size, int strength) {
    FrameSpriteRenderer->SetSize(size);
    const float texelHeight = 1 / Tex1SpriteRenderer->Look.MainTexture()->Size().Y;
    // The scroll effect multiplies by the texel height again, which cancels it here: at strength
    // 20 the streaks move 20 * 0.2 / 10 * 2.5 = 1 texture height a second.
    for (const auto& [sprite, rate] : {std::pair(Tex1SpriteRenderer, 0.2f), std::pair(Tex2SpriteRenderer, 0.06f)}) {
        sprite->SetSize(size - Vec2::All(1));
        // A field of no strength still pushes a little.
        const float speed = float(std::max(strength, 5)) * rate / (texelHeight * 10);
        sprite->Require<SpriteParallaxEffect>().AutoScrollSpeed = {0, speed};
    }
}

void MagnetLook::SetField(float radius, float strength) {
    constexpr float CoreSize = 2.2f;
    const float fullSize = 2.1f * radius;
    _reach->SetSize(Vec2::All(fullSize));
    RadianceEffect->SizeOverLifetime = strength > 0 ? Ramp{CoreSize, fullSize} : Ramp{fullSize, CoreSize};
    // Strength 25 gives a rate of 2.5. Below 10 it stays at 1, so that a weak magnet still shows
    // rings, and above 30 at 3.
    RadianceEffect->RateOverTime = std::clamp(std::abs(strength) / 10, 1.f, 3.f);
    SetColour(strength > 0 ? _pushColor : _pullColor);
}

void PortalLook::SetRadius(float radius) {
    SurfaceRenderer->SetSize({SurfaceRenderer->Size().X, 2.2f * radius});
    GlowRenderer->SetSize({GlowRenderer->Size().X, 2.4f * radius});
    _sparks->ShapeSize.Y = 1.7f * radius;
    _upperEnd->SetLocalPosition({0, radius});
    _lowerEnd->SetLocalPosition({0, -radius});
}

} // namespace pw

#include "moc_NodeLooks.cpp"

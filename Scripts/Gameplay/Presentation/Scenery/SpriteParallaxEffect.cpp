/*
 * Moves an object along with the main camera by a share of the camera's own movement, and scrolls
 * its texture. Both happen at the end of a frame, once the camera has settled, and a pinch updates
 * the position at once as well. All movement is measured from where the object stood on creation.
 */
#include "Scripts/Gameplay/Presentation/Scenery/SpriteParallaxEffect.h"

#include "Platform/Core/Application.h"
#include "Scripts/Gameplay/Presentation/Camera/SkimmoTouchInputListener.h"

namespace pw {

PW_QML_TYPE(SpriteParallaxEffect)

void SpriteParallaxEffect::OnCreated() {
    _spriteRenderer = &Require<Renderer>();
    _camera = Camera::Main();
    // The object must be in its resting place before this component is added, as later frames
    // start from here.
    _referencePosition = Object().Position();
    if (!_camera) {
        // Leaves before subscribing, so without a camera the object stays put.
        SetEnabled(false);
        Log::Error("SpriteParallaxEffect requires a camera with the MainCamera tag to be present in the scene.");
        return;
    }
    SkimmoTouchInputListener::PinchEvent.Subscribe(this, &SpriteParallaxEffect::UpdateParallax);
    // Not a late update: the camera moves in one of those.
    Application::FrameEnded.Subscribe(this, &SpriteParallaxEffect::OnFrameEnded);
}

void SpriteParallaxEffect::OnFrameEnded() {
    // The event comes from the application, so a disabled component has to turn it away itself.
    if (!IsActiveAndEnabled())
        return;
    UpdateAutoScroll();
    UpdateParallax();
}

void SpriteParallaxEffect::UpdateAutoScroll() {
    const auto& texture = _spriteRenderer->Look.MainTexture();
    if (AutoScrollSpeed.LengthSquared() < 1e-10f || !_camera || !texture)
        return;
    const Vec2 texelSize{1 / texture->Size().X, 1 / texture->Size().Y};
    // A speed of 4 moves the offset by -10 texels a second, or -0.1 on a texture 100 wide.
    const Vec2 offset = _currentAutoScrollOffset + texelSize * AutoScrollSpeed * (-2.5f * Time::DeltaTime());
    // Dropping whole repeats keeps the offset small, and so precise.
    _currentAutoScrollOffset = {std::fmod(offset.X, 1.f), std::fmod(offset.Y, 1.f)};
    if (_spriteRenderer->Look.Program().FindUniform("_Offset"))
        _spriteRenderer->Look.SetVector("_Offset", _currentAutoScrollOffset.X, _currentAutoScrollOffset.Y);
}

void SpriteParallaxEffect::UpdateParallax() {
    // A factor of 0 also skips the scaling below.
    if (ParallaxEffect == 0 || !_camera)
        return;
    if (ScaleWithZoom)
        Object().SetLocalScale(Vec2::All(_camera->OrthographicSize / ReferenceOrthoSize));
    const Vec2 referenceCamera{_referencePosition.X, ReferenceOrthoSize};
    // At 0.78 a camera 10 to the right takes the object 7.8 along, so it slips back 2.2 in the
    // view; at 1 it stays fixed there.
    Object().SetPosition(_referencePosition + (_camera->Object().Position() - referenceCamera) * ParallaxEffect);
}

} // namespace pw

#include "moc_SpriteParallaxEffect.cpp"

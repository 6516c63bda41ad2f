#pragma once

#include "Platform/Render/Drawing/RenderTexture.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoTrail.h"

namespace pw {

/// Makes a picture of a trail, which shows only while it moves: flies it clockwise round a circle on a stage of its
/// own, and films it with a camera that follows. A frozen one keeps its last picture and costs nothing.
class UITrailRenderer : public Component {
    Q_OBJECT
    Q_PROPERTY(float speed MEMBER Speed)
    Q_PROPERTY(float radius MEMBER Radius)
    Q_PROPERTY(QPointF cameraOffset MEMBER CameraOffset)
    Q_PROPERTY(float cameraAngle MEMBER CameraAngle)
    Q_PROPERTY(float viewSize MEMBER ViewSize)

public:
    static constexpr int TextureSize = 256;

    /// The trail covers `Speed / 2π` units in a second.
    float Speed = 0.5f;
    float Radius = 20;
    /// The seconds by which the camera lags behind, and how far outside the path it flies.
    Vec2 CameraOffset{2, 2};
    /// Degrees taken off the camera's roll. At 90 the trail flies level, to the right.
    float CameraAngle = 135;
    /// The side of the square that is filmed, in the trail's units.
    float ViewSize = 16;
    bool IsFrozen = false;
    const std::shared_ptr<RenderTexture> TrailImageRenderTexture = std::make_shared<RenderTexture>();

    /// Takes the trail's object over. A frozen preview starts with a still of the trail at full length.
    void SetTrail(SkimmoTrail& trail, bool shouldBeFrozen);
    /// Has that sprite show the film, or none. The film is shot upright, so the sprite's object is turned with the
    /// roll.
    void ShowOn(SpriteRenderer* screen);
    void Freeze() { IsFrozen = true; }
    void Unfreeze() { IsFrozen = false; }

protected:
    void OnFrameUpdate() override;

private:
    /// The trail's place on the circle, in radians.
    float AngleForTime(float time) const;
    Vec2 PositionForAngle(float angle) const;
    float CameraRotationForAngle(float angle) const;

    void Prewarm();
    void Step(float seconds);
    void Render();

    Ref<SkimmoTrail> _trail;
    Ref<SpriteRenderer> _screen;
    RandomRange _defaultStartRotation;
    float _internalTime = 0;
};

} // namespace pw

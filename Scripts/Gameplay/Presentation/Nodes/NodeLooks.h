/*
 * Components that fit a template to one level node. Their references come in as QML properties,
 * and a setter for the node's measures then uses them, so it must run after those are set. From
 * there the base class follows the parent in each late update, and the derived looks inherit that.
 */
#pragma once

#include "Platform/Render/Particles/ParticleSystem.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Scene/WorldObject.h"

namespace pw {

/// On the root of a template in Assets/Templates/World that shows a level node. It keeps the template level with the
/// drawn birds, which are half way up the terrain's top face.
class NodeLook : public Component {
    Q_OBJECT
    /// These take the node's colour.
    Q_PROPERTY(QQmlListProperty<pw::Renderer> tinted READ Tinted)

public:
    static constexpr Vec2 Lift{0, 0.7f};

    void SetColour(Color colour);

protected:
    // Writes the world position, so a turned or scaled parent doesn't turn or stretch the lift. It
    // needs a parent, and a subclass that overrides it must call it to keep following.
    void OnLateFrameUpdate() override;

private:
    QQmlListProperty<Renderer> Tinted() { return _tinted.Property(this); }

    RefList<Renderer> _tinted;
};

class SawLook : public NodeLook {
    Q_OBJECT
    Q_PROPERTY(pw::SpriteRenderer* blade MEMBER _blade REQUIRED)

public:
    void SetRadius(float radius);

protected:
    void OnFrameUpdate() override;

private:
    Ref<SpriteRenderer> _blade;
};

// Holds no references: the sprites are looked up at each call, so one added to the template is
// sized as well.
class ShieldLook : public NodeLook {
    Q_OBJECT

public:
    void SetRadius(float radius);
};

class GravityFieldLook : public NodeLook {
    Q_OBJECT
    Q_PROPERTY(pw::SpriteRenderer* frame MEMBER FrameSpriteRenderer REQUIRED)
    Q_PROPERTY(pw::SpriteRenderer* streaks MEMBER Tex1SpriteRenderer REQUIRED)
    Q_PROPERTY(pw::SpriteRenderer* arrows MEMBER Tex2SpriteRenderer REQUIRED)

public:
    void SetField(Vec2 size, int strength);

private:
    Ref<SpriteRenderer> FrameSpriteRenderer;
    // Needs a main texture, whose height sets the scroll speed of both moving sprites.
    Ref<SpriteRenderer> Tex1SpriteRenderer;
    Ref<SpriteRenderer> Tex2SpriteRenderer;
};

class MagnetLook : public NodeLook {
    Q_OBJECT
    Q_PROPERTY(pw::ParticleSystem* radiance MEMBER RadianceEffect REQUIRED)
    Q_PROPERTY(pw::SpriteRenderer* reach MEMBER _reach REQUIRED)
    Q_PROPERTY(QColor pushColor MEMBER _pushColor)
    Q_PROPERTY(QColor pullColor MEMBER _pullColor)

public:
    /// Its rings run outwards, or inwards for a negative strength.
    void SetField(float radius, float strength);

private:
    Ref<ParticleSystem> RadianceEffect;
    Ref<SpriteRenderer> _reach;
    // Chosen by the sign of the strength, with zero taking the pull colour, and passed to
    // SetColour, so it reaches just the tinted renderers.
    Color _pushColor;
    Color _pullColor;
};

class PortalLook : public NodeLook {
    Q_OBJECT
    Q_PROPERTY(pw::SpriteRenderer* surface MEMBER SurfaceRenderer REQUIRED)
    Q_PROPERTY(pw::SpriteRenderer* glow MEMBER GlowRenderer REQUIRED)
    Q_PROPERTY(pw::ParticleSystem* sparks MEMBER _sparks REQUIRED)
    Q_PROPERTY(pw::WorldObject* upperEnd MEMBER _upperEnd REQUIRED)
    Q_PROPERTY(pw::WorldObject* lowerEnd MEMBER _lowerEnd REQUIRED)

public:
    void SetRadius(float radius);

private:
    Ref<SpriteRenderer> SurfaceRenderer;
    Ref<SpriteRenderer> GlowRenderer;
    Ref<ParticleSystem> _sparks;
    // Placed one radius above the centre, its counterpart one below; the other parts keep their
    // widths and change in height.
    Ref<WorldObject> _upperEnd;
    Ref<WorldObject> _lowerEnd;
};

} // namespace pw

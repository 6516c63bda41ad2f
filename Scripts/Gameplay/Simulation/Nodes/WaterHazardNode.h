#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleDefinition.h"
#include "Scripts/Gameplay/Simulation/Nodes/ILevelNode.h"

namespace pw {

/// Drowns a bird. Its origin is the middle of its bottom edge. The waves are for show: the zone stays a box.
class WaterHazardNode : public Component, public ILevelNode {
public:
    struct WaveSpring {
        /// In the water's space.
        Vec2 Position;
        float Speed = 0;
        float Mass = 1;
    };

    /// Set these before the node is created.
    Vec2 Size;
    /// None takes the theme's.
    std::optional<Color> TintColor;
    float SpringsPerMeter = 2;
    float SpringMass = 1;
    /// Over this distance from each bank, waves die down.
    float ShoreDampingDistance = 4;

    /// What is left of a spring's speed after a frame.
    float Damping = 0.96f;
    /// The pull of a spring's neighbours, and of the rest level.
    float SpringConstant = 1;
    float SpringConstantToBaseline = 0.4f;
    float MaxSplashDepth = 4;
    float SplashRadius = 1.5f;

    /// A drawn bird went in.
    Event<const DrawnBirdTouch&> SplashedEvent;

    /// The surface, from left to right.
    const std::vector<WaveSpring>& WaveSprings() const { return _waveSprings; }
    /// False once the surface has come to rest.
    bool AreWavesDirty() const { return _areWavesDirty; }
    /// Gives the springs around local `x` a vertical speed.
    void Splash(float x, float speed, float radius);

    bool TryInteract(SkimmoNetworkBird& bird, bool isServer, bool isLocalPlayer, const Collision2D*,
                     Collider2D*) override;
    bool TryInteract(const DrawnBirdTouch& touch) override;

private:
    void OnCreated() override;
    void OnFrameUpdate() override;
    void UpdateWaves(float deltaTime);

    std::vector<WaveSpring> _waveSprings;
    bool _areWavesDirty = false;
    int _shoreDampingSteps = 1;
};

} // namespace pw

/*
 * Keeps a row of springs as the water's surface and kills birds that go in. A drawn bird's touch
 * sets springs moving through Splash, and frame updates carry the motion sideways until the
 * surface is at rest. The dirty flag links the two: Splash raises it, and UpdateWaves runs only
 * while it is up. None of this touches the deadly side of the zone.
 */
#include "Scripts/Gameplay/Simulation/Nodes/WaterHazardNode.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

namespace pw {

void WaterHazardNode::OnCreated() {
    // Without a width there are no springs, and the division by Size.X below is never reached.
    if (Size.X <= 0)
        return;
    // At least two springs, as the spacing divides by count - 1. A width of 8 at 2 per meter gives
    // 16, from -4 to 4.
    const int count = std::max(CeilToInt(Size.X * SpringsPerMeter), 2);
    for (int i = 0; i < count; ++i)
        _waveSprings.push_back({{Size.X * (static_cast<float>(i) / (count - 1) - 0.5f), Size.Y}, 0, SpringMass});
    // With those 16 springs, a damping distance of 4 covers 4 / 8 * 16 = 8 of them.
    _shoreDampingSteps = std::max(CeilToInt(ShoreDampingDistance / Size.X * static_cast<float>(count)), 1);
    _areWavesDirty = true;
}

void WaterHazardNode::OnFrameUpdate() {
    // A paused frame would still gather speed, with no time to spend it in.
    if (_areWavesDirty && Time::DeltaTime() > 0)
        UpdateWaves(Time::DeltaTime());
}

void WaterHazardNode::UpdateWaves(float deltaTime) {
    constexpr float Still = 0.001f;
    const int last = static_cast<int>(_waveSprings.size()) - 1;
    const float restLevel = Size.Y;
    // Cleared first, then raised again by any spring that still moves.
    _areWavesDirty = false;

    for (int i = 0; i <= last; ++i) {
        WaveSpring& spring = _waveSprings[i];
        float& height = spring.Position.Y;
        // The end springs stand in for their own missing neighbour, which then pulls with 0.
        const float neighbours = _waveSprings[std::max(i - 1, 0)].Position.Y - height +
                                 (_waveSprings[std::min(i + 1, last)].Position.Y - height);
        // Neighbours have no pull at the bank and full pull from _shoreDampingSteps inwards: with
        // 8 steps, the third spring gets 2 / 8 = 0.25.
        const float shore = Clamp01(static_cast<float>(std::min(i, last - i)) / _shoreDampingSteps);
        const float force = shore * SpringConstant * neighbours + SpringConstantToBaseline * (restLevel - height);

        // Both must be small: a spring at the top of its swing has no speed but a strong force,
        // and one passing the rest level the reverse.
        if (std::abs(force) < Still && std::abs(spring.Speed) < Still) {
            spring.Speed = 0;
            height = restLevel;
            continue;
        }
        spring.Speed = force / spring.Mass + spring.Speed * Damping;
        height = std::clamp(height + spring.Speed * deltaTime, restLevel - MaxSplashDepth, restLevel + MaxSplashDepth);
        _areWavesDirty = true;
    }
}

// Sets the speed rather than adding to it, and fades it towards the edge. At speed -6 and radius
// 1.5, a spring 0.75 away gets -6 * (1 - 0.25) = -4.5. A radius of 0 moves nothing.
void WaterHazardNode::Splash(float x, float speed, float radius) {
    for (WaveSpring& spring : _waveSprings) {
        const float distance = std::abs(x - spring.Position.X);
        if (distance >= radius)
            continue;
        const float reach = distance <= 0.01f ? 0 : distance / radius;
        spring.Speed = speed * (1 - reach * reach);
        _areWavesDirty = true;
    }
}

bool WaterHazardNode::TryInteract(SkimmoNetworkBird& bird, bool isServer, bool isLocalPlayer, const Collision2D*,
                                  Collider2D*) {
    // Other clients leave the death to these two, yet still report the touch as handled.
    if (isServer || isLocalPlayer)
        bird.TryKillBird(DeathCause::WATER);
    return true;
}

bool WaterHazardNode::TryInteract(const DrawnBirdTouch& touch) {
    // Springs are placed in the water's own space, so the touch point is converted first.
    Splash(Object().InverseTransformPoint(touch.Point).X, touch.Velocity.Y, SplashRadius);
    SplashedEvent.Raise(touch);
    return true;
}

} // namespace pw

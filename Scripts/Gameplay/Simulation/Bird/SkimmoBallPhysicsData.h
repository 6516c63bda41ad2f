#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Physics/Collision.h"

namespace pw {

/// How a bird flies. Speeds are in units a second, times in seconds, and gravities are multiples of the world's.
/// Every par in the game was set with these values.
struct SkimmoBallPhysicsData {
    float MagnitudeX = 2.25f; ///< Speed that a flap adds sideways, before the game's time scale.
    float MagnitudeY = 6.5f;  ///< Speed that a flap gives upward, before the game's time scale.
    float FlapCooldown = 0.1f;
    float VerticalMomentumBoostScale = 0.5f; ///< The share of its upward speed that a flapping bird keeps.
    float MaximumVerticalMomentumBoost = 8;

    float PreGlideWaitTime = 0.4f;
    float InitialGlideBoostFactor = 1; ///< Thrust at the start of a glide.
    float TargetGlideBoostFactor = 8;  ///< Thrust once the ramp is over.
    float GlideBoostRampupTime = 1;
    float GlideBoostVelocityCap = 12;
    float GlideTargetDownwardVelocity = 10;
    float GlideVerticalDragFactor = 0.98f;  ///< Each tick, on a glide that sinks faster than its target.
    float GlideTransitionVelocity = 8;      ///< A glide that is carried backwards faster than this brakes.
    float GlideHorizontalDragFactor = 0.8f; ///< While braking or diving.
    float DiveTransitionVelocity = 4;       ///< Braking turns into a dive below this.

    float VerticalDampeningThreshold = 8;
    int VerticalDampeningFlapImmunityTicks = 25;
    float VerticalDampeningScalar = 0.99f; ///< Each tick, on a bird that rises faster than the threshold.
    float MaxSpeed = 25;

    float StandardGravity = 1;
    float GlidingGravity = 0.75f;
    float DivingDampeningGravity = 2.5f;       ///< While a dive still rises.
    float DivingGravityIncreasePerTick = 0.5f; ///< Added once to the standard gravity: it does not build up.
    float DivingMaxGravity = 2.5f;
    float DivingGravityFieldBoost = 0.75f;
    float DroppingGravity = 2;

    float GreenBrakeDampener = 0.995f; ///< Each tick, on a bird that faces against its roll on a green.
    float StickyImmunityTime = 0.15f;

    PhysicsMaterial2D StandardFrictionPhysicMaterial{.Friction = 0.4f, .Bounciness = 0.25f};
    PhysicsMaterial2D LowFrictionPhysicMaterial{.Friction = 0.02f, .Bounciness = 0.25f};
    PhysicsMaterial2D HighFrictionPhysicMaterial{.Friction = 1, .Bounciness = 0.25f};

    Vec2 LeftForceVector() const { return {-MagnitudeX, MagnitudeY}; }
    Vec2 RightForceVector() const { return {MagnitudeX, MagnitudeY}; }
    Vec2 GetFlapForce(bool isRightFlap) const { return isRightFlap ? RightForceVector() : LeftForceVector(); }
};

} // namespace pw

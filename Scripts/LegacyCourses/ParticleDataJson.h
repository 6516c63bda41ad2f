/*
 * Holds the settings of one particle emitter as flat values, in the shape the JSON record has.
 * Colours are stored as separate channels because each channel has its own key; the colour methods
 * gather them into a Color on demand. Schema() supplies the key for each member, and a member left
 * unset keeps the default given here.
 */
#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Core/Json.h"

namespace pw::legacy {

/// A particle emitter.
struct ParticleDataJson {
    // The numeric values follow the order, Gravity 0 and Radial 1, so reordering changes the
    // number behind each name.
    enum class EmitterTypes { Gravity, Radial };
    enum class PositionTypes { Free, Relative, Grouped };

    float StartColorRed = 0;
    float StartColorGreen = 0;
    float StartColorBlue = 0;
    float StartColorAlpha = 0;
    float StartColorVarianceRed = 0;
    float StartColorVarianceGreen = 0;
    float StartColorVarianceBlue = 0;
    float StartColorVarianceAlpha = 0;
    float FinishColorRed = 0;
    float FinishColorGreen = 0;
    float FinishColorBlue = 0;
    float FinishColorAlpha = 0;
    float FinishColorVarianceRed = 0;
    float FinishColorVarianceGreen = 0;
    float FinishColorVarianceBlue = 0;
    float FinishColorVarianceAlpha = 0;
    float StartParticleSize = 0;
    float StartParticleSizeVariance = 0;
    float FinishParticleSize = 0;
    float FinishParticleSizeVariance = 0;
    float Angle = 0;
    float AngleVariance = 0;
    float SourcePositionVariancex = 0;
    float SourcePositionVariancey = 0;
    float Speed = 0;
    float SpeedVariance = 0;
    float Gravityx = 0;
    float Gravityy = 0;
    float RadialAcceleration = 0;
    float RadialAccelVariance = 0;
    float TangentialAcceleration = 0;
    float TangentialAccelVariance = 0;
    float MaxRadius = 0;
    float MaxRadiusVariance = 0;
    float MinRadius = 0;
    float MinRadiusVariance = 0;
    float RotatePerSecond = 0;
    float RotatePerSecondVariance = 0;
    float RotationStart = 0;
    float RotationStartVariance = 0;
    float RotationEnd = 0;
    float RotationEndVariance = 0;
    float ParticleLifespan = 0;
    float ParticleLifespanVariance = 0;
    int MaxParticles = 0;
    float Duration = 0;
    EmitterTypes EmitterType = EmitterTypes::Gravity;
    PositionTypes PositionType = PositionTypes::Free;
    // Unlike the other members, this one can tell "not given" from 0; test it before reading the
    // value.
    std::optional<int> ParticleLayer;
    int BlendFuncSource = 0;
    int BlendFuncDestination = 0;

    // Composed anew on each call and not clamped, so a later change to a channel shows in the next
    // call.
    Color StartColor() const { return {StartColorRed, StartColorGreen, StartColorBlue, StartColorAlpha}; }
    // A spread for each channel in the same order, so the fourth value is a variance of alpha and
    // not an opacity.
    Color StartColorVariance() const {
        return {StartColorVarianceRed, StartColorVarianceGreen, StartColorVarianceBlue, StartColorVarianceAlpha};
    }
    Color FinishColor() const { return {FinishColorRed, FinishColorGreen, FinishColorBlue, FinishColorAlpha}; }
    Color FinishColorVariance() const {
        return {FinishColorVarianceRed, FinishColorVarianceGreen, FinishColorVarianceBlue, FinishColorVarianceAlpha};
    }
    static const JsonSchema<ParticleDataJson>& Schema();
};

} // namespace pw::legacy

/*
 * Ties each JSON key of a particle emitter to the struct member that holds its value. The whole
 * mapping is one table of text and member pointer pairs, built once and handed out by reference.
 * Each key is the member's name with a small first letter, so "gravityx" goes with Gravityx. The
 * table and the struct must change together: a member added without a row here has no key in the
 * schema.
 */
#include "Scripts/LegacyCourses/ParticleDataJson.h"

namespace pw::legacy {

// The table is a function-local static, so it is built during the first call, and concurrent first
// calls wait for that one construction. Later calls return the same object.
const JsonSchema<ParticleDataJson>& ParticleDataJson::Schema() {
    using R = ParticleDataJson;
    // The keys are plain text, independent of the C++ names: renaming a member leaves the file
    // format alone, while editing the text changes which key is matched. The rows mix float, int,
    // enum and optional members, so JsonSchema has to accept all four kinds.
    static const JsonSchema<R> schema{
        {"startColorRed", &R::StartColorRed},
        {"startColorGreen", &R::StartColorGreen},
        {"startColorBlue", &R::StartColorBlue},
        {"startColorAlpha", &R::StartColorAlpha},
        {"startColorVarianceRed", &R::StartColorVarianceRed},
        {"startColorVarianceGreen", &R::StartColorVarianceGreen},
        {"startColorVarianceBlue", &R::StartColorVarianceBlue},
        {"startColorVarianceAlpha", &R::StartColorVarianceAlpha},
        {"finishColorRed", &R::FinishColorRed},
        {"finishColorGreen", &R::FinishColorGreen},
        {"finishColorBlue", &R::FinishColorBlue},
        {"finishColorAlpha", &R::FinishColorAlpha},
        {"finishColorVarianceRed", &R::FinishColorVarianceRed},
        {"finishColorVarianceGreen", &R::FinishColorVarianceGreen},
        {"finishColorVarianceBlue", &R::FinishColorVarianceBlue},
        {"finishColorVarianceAlpha", &R::FinishColorVarianceAlpha},
        {"startParticleSize", &R::StartParticleSize},
        {"startParticleSizeVariance", &R::StartParticleSizeVariance},
        {"finishParticleSize", &R::FinishParticleSize},
        {"finishParticleSizeVariance", &R::FinishParticleSizeVariance},
        {"angle", &R::Angle},
        {"angleVariance", &R::AngleVariance},
        {"sourcePositionVariancex", &R::SourcePositionVariancex},
        {"sourcePositionVariancey", &R::SourcePositionVariancey},
        {"speed", &R::Speed},
        {"speedVariance", &R::SpeedVariance},
        {"gravityx", &R::Gravityx},
        {"gravityy", &R::Gravityy},
        {"radialAcceleration", &R::RadialAcceleration},
        {"radialAccelVariance", &R::RadialAccelVariance},
        {"tangentialAcceleration", &R::TangentialAcceleration},
        {"tangentialAccelVariance", &R::TangentialAccelVariance},
        {"maxRadius", &R::MaxRadius},
        {"maxRadiusVariance", &R::MaxRadiusVariance},
        {"minRadius", &R::MinRadius},
        {"minRadiusVariance", &R::MinRadiusVariance},
        {"rotatePerSecond", &R::RotatePerSecond},
        {"rotatePerSecondVariance", &R::RotatePerSecondVariance},
        {"rotationStart", &R::RotationStart},
        {"rotationStartVariance", &R::RotationStartVariance},
        {"rotationEnd", &R::RotationEnd},
        {"rotationEndVariance", &R::RotationEndVariance},
        {"particleLifespan", &R::ParticleLifespan},
        {"particleLifespanVariance", &R::ParticleLifespanVariance},
        {"maxParticles", &R::MaxParticles},
        {"duration", &R::Duration},
        {"emitterType", &R::EmitterType},
        {"positionType", &R::PositionType},
        {"particleLayer", &R::ParticleLayer},
        {"blendFuncSource", &R::BlendFuncSource},
        {"blendFuncDestination", &R::BlendFuncDestination},
    };
    // The static outlives the call, so the returned reference does not dangle.
    return schema;
}

} // namespace pw::legacy

#pragma once

#include "Platform/Render/Particles/ParticleSystem.h"

namespace pw {

/// Draws a system's particles to its own object, so that each arrives as its life ends. For particles on
/// the screen, that object is a screen item.
class ParticleAttractor : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::ParticleSystem* particleSystem MEMBER System REQUIRED)
    Q_PROPERTY(float delayRate MEMBER DelayRate)

public:
    /// Once for each particle that arrives.
    Event<> Attracted;

    Ref<ParticleSystem> System;
    /// The share of its life for which a particle flies freely.
    float DelayRate = 0.4f;

protected:
    void OnFrameUpdate() override;
};

} // namespace pw

/*
 * Pulls a playing system's particles towards this object each frame, and raises an event for each
 * whose life ends in the coming step. The target is first brought into the space that holds the
 * particles.
 */
#include "Platform/Render/Particles/ParticleAttractor.h"

namespace pw {

PW_QML_TYPE(ParticleAttractor)

void ParticleAttractor::OnFrameUpdate() {
    if (!System || !System->IsPlaying())
        return;
    Vec2 target = Object().Position();
    if (const RenderStage* stage = System->Stage())
        target = stage->ScreenToStage(target);
    if (System->IsLocal)
        target = System->LocalToStage().Inverse().Point(target);
    const float seconds = System->DeltaTime();

    // The system ages its particles after this, so those that it is about to drop arrive now.
    const size_t arrivals = std::erase_if(
        System->Particles, [&](const Particle& particle) { return particle.Age + seconds >= particle.Lifetime; });

    for (Particle& particle : System->Particles) {
        const auto wayLeftAt = [&](float age) {
            const float progress = InverseLerp(particle.Lifetime * DelayRate, particle.Lifetime, age);
            return 1 - progress * progress;
        };
        // With a lifetime of 1 and a delay of 0.4, going from age 0.7 to 0.85 cuts the way left
        // from 0.75 to 0.4375, so 58% of the offset remains.
        if (const float before = wayLeftAt(particle.Age); before > 0)
            particle.Position = Lerp(target, particle.Position, wayLeftAt(particle.Age + seconds) / before);
    }
    // Raised after the loop, so that a handler may change the particles.
    for (size_t i = 0; i < arrivals; ++i)
        Attracted.Raise();
}

} // namespace pw

#include "moc_ParticleAttractor.cpp"

#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Render/Particles/ParticleAttractor.h"
#include "Platform/Ui/RectItem.h"

namespace pw {

/// How long a counter takes over a gain, in seconds.
struct RewardAnimationDuration {
    float DurationMin = 0.2f;
    float DurationMax = 2;
    float ValueMin = 1;
    float ValueMax = 10;

    float EvaluateDuration(float value) const;
};

/// A burst of icons that fly into a counter, each with a tick as it arrives.
class RewardGainsAnimation : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::RectItem* particleDestination MEMBER ParticleDestination REQUIRED)
    Q_PROPERTY(pw::ParticleSystem* iconParticleSystem MEMBER _iconParticleSystem REQUIRED)
    /// On the same object as the icons, so that they play together.
    Q_PROPERTY(pw::ParticleSystem* sparkleParticleSystem MEMBER _sparkleParticleSystem REQUIRED)
    Q_PROPERTY(pw::ParticleAttractor* particleAttractor MEMBER _particleAttractor REQUIRED)
    Q_PROPERTY(pw::AudioSource* particleSound MEMBER _particleSound REQUIRED)
    Q_PROPERTY(pw::AudioSource* counterSound MEMBER _counterSound REQUIRED)

public:
    Ref<RectItem> ParticleDestination;

    /// Seconds from `Play` until the counter should move, which is just before the first icon arrives.
    float CounterDelay() const { return 0.9f * _iconParticleSystem->StartLifetime.Max; }

    /// One icon leaves at once, and about `amount` more over `spawnDuration` seconds.
    void Play(int amount, float spawnDuration);
    /// The icons that are under way still arrive.
    void Stop();

private:
    void OnCreated() override;
    void OnParticleAttracted();

    Ref<ParticleSystem> _iconParticleSystem, _sparkleParticleSystem;
    Ref<ParticleAttractor> _particleAttractor;
    Ref<AudioSource> _particleSound, _counterSound;
    double _lastTickTime = 0;
};

} // namespace pw

/*
 * Times and plays a burst of icons towards a counter. `Play` sets the rate and starts the icons,
 * and the attractor reports arrivals to `OnParticleAttracted`, which ticks.
 */
#include "Scripts/UI/SinglePlayer/PlayerInfo/RewardGainsAnimation.h"

namespace pw {

PW_QML_TYPE(RewardGainsAnimation)

namespace {

constexpr double LeastTickInterval = 0.06;

} // namespace

float RewardAnimationDuration::EvaluateDuration(float value) const {
    // Equal bounds would divide by 0, so they give the shortest time. With the defaults, a value
    // of 4 gives 0.8 s.
    const float t = ValueMin == ValueMax ? 0 : Clamp01((value - ValueMin) / (ValueMax - ValueMin));
    return Lerp(DurationMin, DurationMax, t);
}

void RewardGainsAnimation::OnCreated() {
    _particleAttractor->Attracted.Subscribe(this, &RewardGainsAnimation::OnParticleAttracted);
}

void RewardGainsAnimation::Play(int amount, float spawnDuration) {
    _particleAttractor->Object().SetPosition(ParticleDestination->WorldRect().Center());
    _iconParticleSystem->Duration = _sparkleParticleSystem->Duration = spawnDuration;
    // 10 icons over 2 s make 5 a second.
    _iconParticleSystem->RateOverTime = spawnDuration > 0 ? float(amount) / spawnDuration : 0;
    _iconParticleSystem->Play();
    _iconParticleSystem->Emit(1);
    _particleSound->Play();
}

void RewardGainsAnimation::Stop() {
    _iconParticleSystem->Stop();
    _particleSound->Stop();
}

void RewardGainsAnimation::OnParticleAttracted() {
    // Arrivals within 0.06 s of the last tick are silent while it still sounds.
    if (_counterSound->IsPlaying() && Time::Realtime() - _lastTickTime <= LeastTickInterval)
        return;
    _lastTickTime = Time::Realtime();
    _counterSound->Play();
}

} // namespace pw

#include "moc_RewardGainsAnimation.cpp"

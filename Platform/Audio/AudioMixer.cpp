#include "Platform/Audio/AudioMixer.h"

#include "Platform/Core/Exception.h"
#include "Platform/Core/Math.h"
#include "Platform/Tween/Tweens.h"

namespace pw {
namespace {

constexpr float SilentDecibels = -80;

float ToGain(float decibels) {
    return decibels <= SilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

template <class Parameters>
auto& Parameter(Parameters& parameters, std::string_view name) {
    const auto parameter = parameters.find(name);
    if (parameter == parameters.end())
        throw ArgumentException("The mixer has no parameter '" + std::string(name) + "'.", "parameter");
    return parameter->second;
}

} // namespace

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    return Parameter(_parameters, parameter);
}

void AudioMixer::SetFloat(std::string_view parameter, float value) {
    Parameter(_parameters, parameter) = value;
}

void AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    if (snapshot != "Main")
        throw ArgumentException("The mixer has no snapshot '" + std::string(snapshot) + "'.", "snapshot");
    Tweens::Kill(this);
    Tweens::Value(this, GetFloat(LowPassCutoff), UnfilteredCutoff, seconds,
                  [this](float cutoff) { SetFloat(LowPassCutoff, cutoff); });
}

float AudioMixer::EffectsGain() const {
    return ToGain(GetFloat(MasterVolume)) * ToGain(GetFloat(EffectsVolume));
}

float AudioMixer::MusicGain() const {
    return ToGain(GetFloat(MasterVolume)) * ToGain(GetFloat(MusicVolume));
}

// OpenAL's low-pass is a shelf at a fixed frequency. Sinking the shelf moves its corner down, and this curve puts the
// corner near the cutoff over the range that the game uses.
float AudioMixer::MusicTreble() const {
    return std::pow(Clamp01(GetFloat(LowPassCutoff) / UnfilteredCutoff), 1.85f);
}

} // namespace pw

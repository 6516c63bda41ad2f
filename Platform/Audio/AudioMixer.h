#pragma once

#include "Platform/Core/Lifetime.h"

#include <map>
#include <string>

namespace pw {

/// The volumes of the two groups that every source belongs to, and the filter on the music.
class AudioMixer : public Mortal {
public:
    /// Decibels; -80 and below is silence.
    static constexpr char MasterVolume[] = "master_volume";
    static constexpr char EffectsVolume[] = "sfx_volume";
    static constexpr char MusicVolume[] = "bgm_volume";
    /// Hertz.
    static constexpr char LowPassCutoff[] = "lowpass_cutoff";
    static constexpr float UnfilteredCutoff = 22000;

    static AudioMixer& Main();

    /// Both throw `ArgumentException` for an unknown parameter.
    float GetFloat(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);

    /// Moves the filter to where the named snapshot has it. The volumes are the player's, and stay.
    void TransitionTo(std::string_view snapshot, float seconds);

    float EffectsGain() const;
    float MusicGain() const;
    /// What the filter leaves of the music's high frequencies, 0 to 1.
    float MusicTreble() const;

private:
    std::map<std::string, float, std::less<>> _parameters{
        {MasterVolume, 0}, {EffectsVolume, 0}, {MusicVolume, 0}, {LowPassCutoff, UnfilteredCutoff}};
};

} // namespace pw

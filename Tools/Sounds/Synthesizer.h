#pragma once

#include "Tools/Sounds/Score.h"

namespace pw::sounds {

inline constexpr int SampleRate = 44100;

/// The sound's samples; for a stereo one, left and right in turn. The same score always gives the same samples.
std::vector<float> Render(const Sound& sound);

} // namespace pw::sounds

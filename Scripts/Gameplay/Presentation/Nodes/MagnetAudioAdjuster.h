#pragma once

#include "Platform/Audio/AudioSource.h"

namespace pw {

class MagnetFieldNode;

/// Lets a magnet's hum carry as far as its field is wide.
class MagnetAudioAdjuster : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::AudioSource* audioSource MEMBER _audioSource REQUIRED)

public:
    void FitTo(const MagnetFieldNode& magnetFieldNode);

private:
    Ref<AudioSource> _audioSource;
};

} // namespace pw

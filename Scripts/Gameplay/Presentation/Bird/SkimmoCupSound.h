#pragma once

#include "Platform/Audio/AudioSource.h"

namespace pw {

/// On the root of a template in Assets/Templates/CupSounds, beside its audio source.
class SkimmoCupSound : public Component {
    Q_OBJECT
    Q_PROPERTY(QString previewImage MEMBER UIPreviewImage)

public:
    /// The asset key of the picture that stands for the sound in menus.
    String UIPreviewImage;

    /// A swish sounds the same.
    void Play(bool isSwish);
    /// Also works on a dormant copy.
    std::optional<AudioClip> TryGetClip() const;
};

} // namespace pw

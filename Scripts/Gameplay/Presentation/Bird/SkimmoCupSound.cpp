/*
 * Plays the clip of the audio source on its own object, and gives that clip to others.
 */
#include "Scripts/Gameplay/Presentation/Bird/SkimmoCupSound.h"

namespace pw {

PW_QML_TYPE(SkimmoCupSound)

void SkimmoCupSound::Play(bool) {
    Require<AudioSource>().Play();
}

// Empty both without a source and for one with no clip set.
std::optional<AudioClip> SkimmoCupSound::TryGetClip() const {
    const auto* source = GetComponent<AudioSource>();
    return source && source->Clip.IsSet() ? std::optional(source->Clip) : std::nullopt;
}

} // namespace pw

#include "moc_SkimmoCupSound.cpp"

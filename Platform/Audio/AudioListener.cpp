/*
 * Keeps the enabled listeners in the order they were enabled, so that the previous one takes over
 * when the current one is disabled.
 */
#include "Platform/Audio/AudioListener.h"

namespace pw {
namespace {

std::vector<AudioListener*> s_listeners;

} // namespace

PW_QML_TYPE(AudioListener)

AudioListener* AudioListener::Current() {
    return s_listeners.empty() ? nullptr : s_listeners.back();
}

void AudioListener::OnEnabled() {
    s_listeners.push_back(this);
}

void AudioListener::OnDisabled() {
    std::erase(s_listeners, this);
}

} // namespace pw

#include "moc_AudioListener.cpp"

/*
 * Maps clip names to sound files and shares their buffers through a cache, so that clips of the
 * same name use one buffer.
 */
#include "Platform/Audio/AudioClip.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Audio/AudioDevice.h"
#include "Platform/Core/Log.h"

#include <map>

namespace pw {
namespace {

constexpr float LongestKeptSeconds = 8;

// Loaded finds a buffer for as long as anyone holds it; Kept is the cache's own hold on a short
// one.
struct CacheEntry {
    std::weak_ptr<AudioBuffer> Loaded;
    std::shared_ptr<AudioBuffer> Kept;
};
std::map<std::string, CacheEntry> s_cache;

} // namespace

AudioClip::AudioClip(const QString& name) : _name(name.toStdString()) {
    if (IsSet() && !Exists())
        Log::Error("There is no sound '{}'.", _name);
}

bool AudioClip::Exists() const {
    return Assets::Exists(Key());
}

float AudioClip::Length() const {
    return IsSet() ? Load()->Length() : 0;
}

std::shared_ptr<AudioBuffer> AudioClip::Load() const {
    CacheEntry& entry = s_cache[_name];
    if (auto buffer = entry.Loaded.lock())
        return buffer;
    auto buffer = std::make_shared<AudioBuffer>(Assets::Path(Key()));
    // A 3 second clip stays; a 90 second one expires with its last outside holder.
    entry = {buffer, buffer->Length() <= LongestKeptSeconds ? buffer : nullptr};
    return buffer;
}

} // namespace pw

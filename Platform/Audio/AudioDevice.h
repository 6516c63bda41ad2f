#pragma once

#include "Platform/Core/Lifetime.h"

#include <AL/alc.h>
#include <filesystem>
#include <memory>
#include <span>

namespace pw {

/// Where the sound goes. There is at most one; without one the game plays on in silence.
class AudioDevice : public Mortal {
public:
    static constexpr int LoopbackRate = 44100;

    /// The system's default output. None, with a warning, if there is none.
    static std::unique_ptr<AudioDevice> Open();
    /// An output that is heard only through `Render`.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    static AudioDevice* Current();
    ~AudioDevice();

    /// Mixes the next samples of a loopback device, left and right in turn.
    void Render(std::span<float> samples);

private:
    friend class AudioVoice;

    AudioDevice(ALCdevice* device, ALCcontext* context);
    static std::unique_ptr<AudioDevice> Start(ALCdevice* device, const int* attributes);

    ALCdevice* _device;
    ALCcontext* _context;
    unsigned _lowPassFilter = 0;
};

/// A sound file. Its samples are read when a device first plays it.
class AudioBuffer {
public:
    explicit AudioBuffer(std::filesystem::path file);
    AudioBuffer(const AudioBuffer&) = delete;
    ~AudioBuffer();

    /// In seconds.
    float Length() const { return _length; }

private:
    friend class AudioVoice;
    unsigned UploadTo(AudioDevice& device);

    std::filesystem::path _file;
    float _length = 0;
    Ref<AudioDevice> _device;
    unsigned _id = 0;
};

/// A buffer sounding on the device, until this is destroyed.
class AudioVoice {
public:
    struct Settings {
        float Gain = 1;
        float Pitch = 1;
        /// -1 is left, 1 right. Stereo sounds ignore it.
        float Pan = 0;
        /// What remains of the high frequencies, 0 to 1.
        float Treble = 1;
        bool Loops = false;
        bool IsPaused = false;
    };

    AudioVoice(AudioDevice& device, std::shared_ptr<AudioBuffer> buffer, float startSeconds, const Settings& settings);
    AudioVoice(const AudioVoice&) = delete;
    ~AudioVoice();

    void Apply(const Settings& settings);
    bool HasEnded() const;

private:
    Ref<AudioDevice> _device;
    std::shared_ptr<AudioBuffer> _buffer;
    unsigned _id = 0;
    bool _isPaused = true;
};

} // namespace pw

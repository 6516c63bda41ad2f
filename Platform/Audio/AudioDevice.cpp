/*
 * Plays sound files through OpenAL: a device owns the context, a buffer stands for one file, and a
 * voice is a source that plays a buffer. A buffer reads only the header when it is built; the
 * first voice that needs it on a device uploads the samples. Buffers and voices check their
 * reference to the device before they free what they made on it.
 */
#include "Platform/Audio/AudioDevice.h"

#include "Platform/Core/Exception.h"
#include "Platform/Core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <cmath>
#include <sndfile.hh>

namespace pw {
namespace {

Ref<AudioDevice> s_current;

SndfileHandle OpenFile(const std::filesystem::path& path) {
    SndfileHandle file(path.c_str());
    // UploadTo knows only mono and stereo formats, so files with more channels are refused here.
    if (file.error() || file.channels() > 2)
        throw Exception(fmt::format("The sound '{}' cannot be read: {}", path.string(), file.strError()));
    return file;
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    return Start(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // Names and values in turn, ended by the 0. Render relies on this layout: interleaved stereo
    // floats.
    const int format[] = {ALC_FORMAT_CHANNELS_SOFT,
                          ALC_STEREO_SOFT,
                          ALC_FORMAT_TYPE_SOFT,
                          ALC_FLOAT_SOFT,
                          ALC_FREQUENCY,
                          LoopbackRate,
                          0};
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

std::unique_ptr<AudioDevice> AudioDevice::Start(ALCdevice* device, const int* attributes) {
    // A null device skips both the context and the closing. A device whose context fails is closed
    // below, as no AudioDevice takes it over.
    if (ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr)
        return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
    if (device)
        alcCloseDevice(device);
    Log::Warning("No sound device could be opened; the game plays in silence.");
    return nullptr;
}

AudioDevice* AudioDevice::Current() {
    return s_current;
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    s_current = this;
    // The al calls that follow act on the current context, so this comes first.
    alcMakeContextCurrent(_context);
    // Sources work out their own fall-off, in two dimensions.
    alDistanceModel(AL_NONE);
    alGenFilters(1, &_lowPassFilter);
    alFilteri(_lowPassFilter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

AudioDevice::~AudioDevice() {
    // The filter is deleted while its context is still current. The context is then released
    // before it is destroyed, and the device closes last.
    alDeleteFilters(1, &_lowPassFilter);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void AudioDevice::Render(std::span<float> samples) {
    // OpenAL counts frames, not floats: 1024 floats are 512 stereo frames.
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<int>(samples.size() / 2));
}

AudioBuffer::AudioBuffer(std::filesystem::path file) : _file(std::move(file)) {
    const SndfileHandle header = OpenFile(_file);
    // Frames count once for all channels, so 88200 frames at 44100 per second are 2 seconds in
    // mono and stereo alike.
    _length = static_cast<float>(header.frames()) / static_cast<float>(header.samplerate());
}

AudioBuffer::~AudioBuffer() {
    if (_device)
        alDeleteBuffers(1, &_id);
}

unsigned AudioBuffer::UploadTo(AudioDevice& device) {
    // The id is valid only on the device it was made for; another device gets its own upload.
    if (_device == &device)
        return _id;
    SndfileHandle file = OpenFile(_file);
    // 1000 stereo frames take 2000 shorts, which are passed on below as 4000 bytes.
    std::vector<short> samples(file.frames() * file.channels());
    file.readf(samples.data(), file.frames());
    _device = &device;
    alGenBuffers(1, &_id);
    alBufferData(_id, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<int>(samples.size() * sizeof(short)), file.samplerate());
    return _id;
}

AudioVoice::AudioVoice(AudioDevice& device, std::shared_ptr<AudioBuffer> buffer, float startSeconds,
                       const Settings& settings)
    : _device(&device), _buffer(std::move(buffer)) {
    const unsigned samples = _buffer->UploadTo(device);
    alGenSources(1, &_id);
    alSourcei(_id, AL_BUFFER, static_cast<int>(samples));
    alSourcei(_id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(_id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(_id, AL_SEC_OFFSET, startSeconds);
    Apply(settings);
}

// The source is deleted before the _buffer member is released, because OpenAL refuses to delete a
// buffer that a source still uses.
AudioVoice::~AudioVoice() {
    if (_device)
        alDeleteSources(1, &_id);
}

void AudioVoice::Apply(const Settings& settings) {
    if (!_device)
        return;
    alSourcef(_id, AL_GAIN, settings.Gain);
    alSourcef(_id, AL_PITCH, settings.Pitch);
    alSourcei(_id, AL_LOOPING, settings.Loops);
    // Places the source on a half circle of radius 1 in front of the listener: a pan of 0.6 gives
    // (0.6, 0, -0.8). Pan has to lie within -1 and 1, or the root is of a negative number.
    alSource3f(_id, AL_POSITION, settings.Pan, 0, -std::sqrt(1 - settings.Pan * settings.Pan));
    // A source copies the filter's values, so one filter serves them all.
    alFilterf(_device->_lowPassFilter, AL_LOWPASS_GAINHF, settings.Treble);
    alSourcei(_id, AL_DIRECT_FILTER, static_cast<int>(_device->_lowPassFilter));

    // Only a change of the pause state reaches the source. As _isPaused starts out true, the first
    // unpaused Apply starts playback. A new source is in its initial state, not stopped, so
    // HasEnded lets it through, while one that has played out is not started again.
    if (std::exchange(_isPaused, settings.IsPaused) == settings.IsPaused || HasEnded())
        return;
    if (_isPaused)
        alSourcePause(_id);
    else
        alSourcePlay(_id);
}

bool AudioVoice::HasEnded() const {
    // A voice whose device is gone counts as ended.
    int state = AL_STOPPED;
    if (_device)
        alGetSourcei(_id, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

} // namespace pw

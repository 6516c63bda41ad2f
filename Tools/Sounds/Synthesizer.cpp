/*
 * Turns the description of one sound into samples by summing enveloped oscillators, adding echoes
 * and scaling the result. Render drives it: free voices are mixed first and copied to each
 * channel, notes are added on top, then come the reverb, the folding into interleaved frames and
 * the scaling to the peak. Until the folding, each channel is a separate buffer that grows as
 * needed. No state outlives a call, and noise starts from a fixed seed, which makes the result
 * repeatable.
 */
#include "Tools/Sounds/Synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <tuple>

namespace pw::sounds {
namespace {

using Samples = std::vector<float>;

constexpr double Tau = 2 * std::numbers::pi;
constexpr double ReverbTail = 1.6;
// Glides and filter cutoffs are worked out once for this many samples.
constexpr size_t ControlInterval = 16;

// `seconds` must not be negative, as the unsigned result would become huge. 0.03 s gives 1323
// samples.
size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

/// Glides are exponential, as pitch is heard.
double ValueAt(const Glide& glide, double progress) {
    // Needs at least one point, and neighbouring points must be non-zero and of one sign for the
    // ratio and power below. {100, 400, 200} at progress 0.25 gives position 0.5, so 100 * 4^0.5 =
    // 200. Progress passes 1 during a voice's release, where the clamp holds the last point.
    const double position = std::min(progress, 1.0) * static_cast<double>(glide.size() - 1);
    const size_t index = static_cast<size_t>(position);
    if (index + 1 >= glide.size())
        return glide.back();
    return glide[index] * std::pow(glide[index + 1] / glide[index], position - static_cast<double>(index));
}

/// A state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    double Low = 0, Band = 0, High = 0;

    void Tune(double hertz, double resonance) {
        // The tangent grows without bound towards half the sample rate, so the clamp keeps the
        // gain finite. The stored state is left alone, which lets a sweep retune the filter in
        // mid-sound.
        _gain = std::tan(Tau / 2 * std::min(hertz / SampleRate, 0.45));
        _damping = 1 / resonance;
    }

    const Filter& Feed(double input) {
        // Solves the feedback loop for the current sample from the two stored integrator states,
        // so that no extra sample of delay creeps in. Both states may be overwritten only after
        // `band` and `Low` have used them.
        High = (input - (_damping + _gain) * _first - _second) / (1 + _gain * (_gain + _damping));
        const double band = _gain * High + _first;
        Low = _gain * band + _second;
        _first = band + _gain * High;
        _second = Low + _gain * band;
        // Scaled so that a tone at the cutoff passes at its own level, whatever the resonance.
        Band = band * _damping;
        return *this;
    }

private:
    double _gain = 0, _damping = 1, _first = 0, _second = 0;
};

class Oscillator {
public:
    explicit Oscillator(Voice::Wave shape) : _shape(shape) {}

    /// `step` is the part of a cycle that one sample takes, `bend` a phase offset in radians.
    double Next(double step, double bend) {
        // The phase accumulates instead of being computed from time, so a changed step bends the
        // pitch without a jump in the wave.
        _phase += step;
        _phase -= std::floor(_phase);
        switch (_shape) {
        case Voice::Wave::Sine: return std::sin(Tau * _phase + bend);
        case Voice::Wave::Triangle: return 1 - 4 * std::abs(std::fmod(_phase + 0.25, 1) - 0.5);
        case Voice::Wave::Saw: return Saw(_phase, step);
        // Two saws half a cycle apart: their ramps cancel and leave -1 in the first half and 1 in
        // the second, with both edges rounded.
        case Voice::Wave::Square: return Saw(_phase, step) - Saw(std::fmod(_phase + 0.5, 1), step);
        case Voice::Wave::Noise: return Noise();
        case Voice::Wave::Pluck: return Pluck(step);
        }
        return 0;
    }

private:
    /// With its edge rounded over one sample, against aliasing.
    static double Saw(double phase, double step) {
        // Right after the wrap `after` is 1 and lifts -1 to 0; right before it `before` is 1 and
        // lowers 1 to 0. The jump thus passes through the middle.
        const double after = std::max(0.0, 1 - phase / step), before = std::max(0.0, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

    double Noise() { return 2.0 * static_cast<double>(_random()) / std::minstd_rand::max() - 1; }

    /// A string: a sharp pulse that goes round a delay line and loses some treble each time.
    double Pluck(double step) {
        // Averaging two neighbouring echoes delays by another half sample, which is taken off here
        // to keep the pitch true. At 441 Hz a cycle is 100 samples and the delay 99.5.
        const double delay = 1 / step - 0.5;
        const double position = static_cast<double>(_string.size()) - delay;
        const auto echo = [&](double at) {
            const size_t index = static_cast<size_t>(at);
            return std::lerp(_string[index], _string[index + 1], at - static_cast<double>(index));
        };
        // Until a whole cycle is stored, the pulse itself is the output; 0.9 for a quarter and
        // -0.3 for the rest average to zero, so no constant offset circulates.
        const double sample = position < 1 ? (_phase < 0.25 ? 0.9 : -0.3) : (echo(position) + echo(position - 1)) / 2;
        return _string.emplace_back(sample);
    }

    Voice::Wave _shape;
    double _phase = 0;
    // Each oscillator starts from the same seed, so two noise voices run through the same
    // sequence.
    std::minstd_rand _random{20260};
    // Holds every sample so far, not just one cycle, so the delay can change while the pitch
    // glides.
    std::vector<double> _string;
};

double Envelope(const Voice& voice, double time, double length) {
    // With an Attack of 0 the first sample divides 0 by 0; `min` with 1.0 as its first argument
    // then yields 1.
    double level = voice.Level * std::min(1.0, time / voice.Attack);
    if (voice.Decay > 0)
        level *= std::exp(-time / voice.Decay);
    if (time > length)
        level *= 1 - (time - length) / voice.Release;
    if (voice.TremoloDepth > 0)
        level *= 1 - voice.TremoloDepth * (0.5 - 0.5 * std::cos(Tau * voice.TremoloRate * time));
    return level;
}

// Mixes into `output`, which grows if needed but never shrinks, so voices can overlap.
void AddVoice(Samples& output, const Voice& voice, double noteHertz, double noteLength) {
    // A voice that only decays rings until it is inaudible.
    const double length = voice.Length > 0 ? voice.Length : noteLength > 0 ? noteLength : voice.Decay * 6;
    const size_t start = ToSamples(voice.Start), count = ToSamples(length + voice.Release);
    output.resize(std::max(output.size(), start + count));

    Oscillator oscillator(voice.Shape);
    Filter low, high, band;
    double step = 0, modulatorPhase = 0, modulatorIndex = 0;
    for (size_t index = 0; index < count; ++index) {
        const double time = static_cast<double>(index) / SampleRate;
        if (index % ControlInterval == 0) {
            const double progress = time / length;
            const double hertz = voice.Pitch.empty() ? noteHertz : ValueAt(voice.Pitch, progress);
            const double vibrato = 1 + voice.VibratoDepth * std::sin(Tau * voice.VibratoRate * time);
            step = hertz * ValueAt(voice.Ratio, progress) * vibrato / SampleRate;
            modulatorIndex =
                voice.ModulatorIndex * (voice.ModulatorDecay > 0 ? std::exp(-time / voice.ModulatorDecay) : 1);
            for (auto [filter, cutoff] :
                 {std::pair(&low, &voice.LowPass), {&high, &voice.HighPass}, {&band, &voice.BandPass}}) {
                if (!cutoff->empty())
                    filter->Tune(ValueAt(*cutoff, progress), voice.Resonance);
            }
        }
        // A partial above what the sample rate can hold would fold back as a whistle.
        if (step >= 0.45)
            continue;
        // Skipped samples advance neither phase nor filters, but the envelope's time runs on. The
        // limit also keeps Pluck's delay above one sample, so its reads stay inside the string.
        modulatorPhase += step * voice.ModulatorRatio;
        double sample = oscillator.Next(step, modulatorIndex * std::sin(Tau * modulatorPhase));
        if (!voice.LowPass.empty())
            sample = low.Feed(sample).Low;
        if (!voice.HighPass.empty())
            sample = high.Feed(sample).High;
        if (!voice.BandPass.empty())
            sample = band.Feed(sample).Band;
        output[start + index] += static_cast<float>(sample * Envelope(voice, time, length));
    }
}

/// A small room: damped echoes in parallel, smeared by all-pass filters. `spread` makes the two sides differ.
void AddReverb(Samples& samples, double amount, size_t spread) {
    // The added silence gives the echoes room to die away: the longest line goes round about 35
    // times in it, and 0.8^35 is below 0.001.
    samples.resize(samples.size() + ToSamples(ReverbTail));
    Samples wet(samples.size());
    for (const size_t delay : {1231, 1409, 1567, 1699, 1861, 2003}) {
        Samples line(delay + spread);
        float damped = 0;
        for (size_t index = 0; index < samples.size(); ++index) {
            float& slot = line[index % line.size()];
            wet[index] += slot;
            // Mixing in the previous value dulls each round trip, so treble dies first. The
            // feedback of 0.8 must stay below 1 or the echoes would grow.
            damped = std::lerp(slot, damped, 0.4f);
            slot = samples[index] + damped * 0.8f;
        }
    }
    for (const size_t delay : {523, 347, 179}) {
        Samples line(delay + spread);
        for (size_t index = 0; index < wet.size(); ++index) {
            float& slot = line[index % line.size()];
            const float input = wet[index] + 0.6f * slot;
            wet[index] = slot - 0.6f * input;
            slot = input;
        }
    }
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] += wet[index] * static_cast<float>(amount / 4);
}

void AddNotes(std::vector<Samples>& channels, const std::vector<Note>& notes) {
    // Level, pan and start are applied after rendering and so are not part of the key; repeated
    // notes share one rendering.
    std::map<std::tuple<const Instrument*, double, double>, Samples> rendered;
    for (const Note& note : notes) {
        Samples& samples = rendered[{note.PlayedBy, note.Hertz, note.Length}];
        if (samples.empty()) {
            for (const Voice& voice : *note.PlayedBy)
                AddVoice(samples, voice, note.Hertz, note.Length);
        }
        const size_t start = ToSamples(note.Start);
        for (size_t side = 0; side < channels.size(); ++side) {
            // Pan must lie within -1 to 1. At 0 both sides get 1; at 1 the left gets 0 and the
            // right 1.41, so the total power stays the same.
            const auto level = static_cast<float>(note.Level * std::sqrt(1 + (side == 0 ? -note.Pan : note.Pan)));
            channels[side].resize(std::max(channels[side].size(), start + samples.size()));
            for (size_t index = 0; index < samples.size(); ++index)
                channels[side][start + index] += samples[index] * level;
        }
    }
}

/// Interleaves the channels into `frames` frames; what lies beyond wraps round.
Samples Fold(const std::vector<Samples>& channels, size_t frames) {
    Samples output(frames * channels.size());
    for (size_t side = 0; side < channels.size(); ++side) {
        for (size_t index = 0; index < channels[side].size(); ++index)
            output[index % frames * channels.size() + side] += channels[side][index];
    }
    return output;
}

} // namespace

std::vector<float> Render(const Sound& sound) {
    Samples voices;
    for (const Voice& voice : sound.Voices)
        AddVoice(voices, voice, 440, 0);
    std::vector<Samples> channels(sound.IsStereo ? 2 : 1, voices);
    AddNotes(channels, sound.Notes);
    // Must precede the reverb, whose tail would give an empty channel a length.
    if (channels[0].empty())
        throw std::runtime_error(sound.Name + " is empty");
    for (size_t side = 0; side < channels.size() && sound.Reverb > 0; ++side)
        AddReverb(channels[side], sound.Reverb, side * 31);

    // Folding comes before the peak is measured, because wrapped tails add to the beginning. In a
    // loop of 2 s, or 88200 frames, frame 90000 lands on 1800.
    Samples output = Fold(channels, sound.LoopLength > 0 ? ToSamples(sound.LoopLength) : channels[0].size());
    const auto [lowest, highest] = std::ranges::minmax(output);
    const float loudest = std::max(-lowest, highest);
    if (!(loudest > 0) || !std::isfinite(loudest))
        throw std::runtime_error(sound.Name + " is silent or out of range");
    // One factor for both sides keeps the stereo balance. A loudest sample of 2.8 with a Peak of
    // 0.7 scales everything by 0.25.
    for (float& sample : output)
        sample *= static_cast<float>(sound.Peak) / loudest;

    // A source counts as busy until its clip ends, so a silent tail would swallow the next sound.
    while (sound.LoopLength == 0 && std::abs(output.back()) < sound.Peak / 500)
        output.resize(output.size() - channels.size());
    return output;
}

} // namespace pw::sounds

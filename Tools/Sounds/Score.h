#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// The contents of the text files in Assets/Audio/, whose format docs/sounds.md describes.
namespace pw::sounds {

/// A value that glides through its points, evenly spread over the voice's length. Empty is "not set".
using Glide = std::vector<double>;

/// One oscillator with its envelope and filters. Times are seconds.
struct Voice {
    enum class Wave { Sine, Triangle, Square, Saw, Noise, Pluck };

    Wave Shape = Wave::Sine;
    /// Hertz. Without it, the note that the instrument is asked to play.
    Glide Pitch;
    Glide Ratio{1};
    double Level = 1;
    double Start = 0;
    /// Without it, the length of the note.
    double Length = 0;
    double Attack = 0.003;
    /// The time in which it falls to a third; 0 sustains.
    double Decay = 0;
    double Release = 0.03;
    double VibratoRate = 0, VibratoDepth = 0;
    double TremoloRate = 0, TremoloDepth = 0;
    double ModulatorRatio = 0, ModulatorIndex = 0, ModulatorDecay = 0;
    Glide LowPass, HighPass, BandPass;
    double Resonance = 0.7;
};

using Instrument = std::vector<Voice>;

struct Note {
    Instrument const* PlayedBy;
    double Hertz;
    double Start;
    double Length;
    double Level;
    double Pan;
};

struct Sound {
    std::string Name;
    bool IsStereo = false;
    /// The loudest sample, 0 to 1.
    double Peak = 0.7;
    double Reverb = 0;
    /// If not 0, the sound is this long and what rings on beyond wraps round to its beginning.
    double LoopLength = 0;
    std::vector<Voice> Voices;
    std::vector<Note> Notes;
};

struct Score {
    std::map<std::string, Instrument> Instruments;
    std::map<std::string, std::vector<std::string>> Phrases;
    std::vector<Sound> Sounds;

    /// Adds the file's contents. Throws `std::runtime_error` with the file and line of a mistake.
    void Read(const std::filesystem::path& file);
};

} // namespace pw::sounds

/*
 * Turns text scores into instruments, phrases and sounds with timed notes. Each line is split by
 * Line and handed to Reader, which picks the action by its first word and remembers the open list
 * of voices, the tempo and the swing for the lines that follow. Instruments and phrases must
 * therefore come before the lines that name them; they stay in the Score and serve later files,
 * while the Reader starts afresh with each file. Settings are removed as they are used, so
 * whatever is left at the end of a line is an error.
 */
#include "Tools/Sounds/Score.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <sstream>

namespace pw::sounds {
namespace {

using Words = std::vector<std::string>;

// Empty text gives no parts, and a separator at the very end adds none. An empty part in the
// middle, as in "1,,2", is kept, and ParseValue refuses it.
Words Split(const std::string& text, char separator) {
    Words parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

/// A plain number, or a note such as "C4", "F#5" or "Bb2" as hertz.
double ParseValue(const std::string& text) {
    // The place of a letter is its number of semitones above C: D is 2, F is 5, A is 9. The dots
    // only fill the gaps, and a number such as ".5" must not be taken for one of them.
    const size_t letter = text.empty() ? std::string::npos : std::string_view("C.D.EF.G.A.B").find(text[0]);
    if (letter != std::string::npos && text[0] != '.' && text.size() >= 2) {
        const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
        const double octave = ParseValue(text.substr(accidental ? 2 : 1));
        // A4 gives the exponent 0 and so 440. C4 is 9 semitones lower, 440 * 2^(-9/12) = 261.63,
        // and Bb2 is 11 - 1 - 9 = 1 semitone above A2, 116.54.
        return 440 * std::exp2(octave - 4 + (static_cast<int>(letter) + accidental - 9) / 12.0);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "12x" is refused, and so are empty text and a letter
    // without an octave.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("'" + text + "' is neither a number nor a note");
    return value;
}

// Empty text gives no values, which is how a setting that is left out keeps its default.
std::vector<double> ParseValues(const std::string& text, char separator) {
    std::vector<double> values;
    for (const std::string& part : Split(text, separator))
        values.push_back(ParseValue(part));
    return values;
}

/// One line: its first words, its `key=value` settings, and the steps after a colon.
class Line {
public:
    Words Heading;
    Words Steps;

    explicit Line(const std::string& text) {
        std::istringstream stream(text);
        bool isPastColon = false;
        // A word that starts with # ends the line as a comment. "F#5" is unharmed, as its sign is
        // not the first character.
        for (std::string word; stream >> word && word[0] != '#';) {
            if (isPastColon)
                Steps.push_back(word);
            else if (word == ":")
                isPastColon = true;
            else if (const size_t equals = word.find('='); equals != std::string::npos)
                _settings[word.substr(0, equals)] = word.substr(equals + 1);
            else
                Heading.push_back(word);
        }
    }

    // Needs at least one word in the heading for its message; Score::Read skips lines without any.
    const std::string& Name() const {
        if (Heading.size() != 2)
            throw std::runtime_error("'" + Heading[0] + "' takes one name");
        return Heading[1];
    }

    std::string TakeText(const std::string& key) {
        // Takes the setting out of the map, so that ExpectAllTaken finds only those that nobody
        // asked for. A missing setting and an empty one both give "".
        const auto setting = _settings.extract(key);
        return setting ? setting.mapped() : "";
    }

    double Take(const std::string& key, double fallback) {
        // Writes into the parameter itself, which keeps the fallback if the key is missing.
        Take(key, {&fallback});
        return fallback;
    }

    /// Reads `key=a,b,c` into as many of the targets as it has values.
    void Take(const std::string& key, std::initializer_list<double*> targets) {
        const std::vector<double> values = ParseValues(TakeText(key), ',');
        if (values.size() > targets.size())
            throw std::runtime_error("'" + key + "' has too many values");
        // Targets beyond the given values keep what they hold: "vibrato=5" sets the rate and
        // leaves the depth.
        for (size_t index = 0; index < values.size(); ++index)
            *targets.begin()[index] = values[index];
    }

    Glide TakeGlide(const std::string& key, Glide fallback = {}) {
        const std::string text = TakeText(key);
        // "880>440" becomes the two values 880 and 440.
        return text.empty() ? fallback : ParseValues(text, '>');
    }

    // Call it after the line has been handled; before that, valid settings would be reported as
    // unknown.
    void ExpectAllTaken() const {
        if (!_settings.empty())
            throw std::runtime_error("unknown setting '" + _settings.begin()->first + "'");
    }

private:
    std::map<std::string, std::string> _settings;
};

// Throws for an unknown name, where indexing the map would add an empty entry. The result refers
// into the map, so the map must outlive it.
template <class Map>
const auto& Lookup(const Map& map, const std::string& name, const char* kind) {
    const auto entry = map.find(name);
    if (entry == map.end())
        throw std::runtime_error(fmt::format("there is no {} '{}'", kind, name));
    return entry->second;
}

// Any first word that is no command lands here once a sound or instrument is open, so a mistyped
// command is reported as an unknown wave or command.
Voice ReadVoice(Line& line) {
    using enum Voice::Wave;
    static const std::map<std::string, Voice::Wave> waves{{"sine", Sine}, {"triangle", Triangle}, {"square", Square},
                                                          {"saw", Saw},   {"noise", Noise},       {"pluck", Pluck}};
    Voice voice;
    voice.Shape = Lookup(waves, line.Heading[0], "wave or command");
    voice.Pitch = line.TakeGlide("pitch");
    // Passes its own default as the fallback, unlike the other glides, which become empty when
    // left out.
    voice.Ratio = line.TakeGlide("ratio", voice.Ratio);
    voice.LowPass = line.TakeGlide("low");
    voice.HighPass = line.TakeGlide("high");
    voice.BandPass = line.TakeGlide("band");
    line.Take("q", {&voice.Resonance});
    line.Take("level", {&voice.Level});
    line.Take("at", {&voice.Start});
    line.Take("length", {&voice.Length});
    line.Take("attack", {&voice.Attack});
    line.Take("decay", {&voice.Decay});
    line.Take("release", {&voice.Release});
    line.Take("vibrato", {&voice.VibratoRate, &voice.VibratoDepth});
    line.Take("tremolo", {&voice.TremoloRate, &voice.TremoloDepth});
    line.Take("fm", {&voice.ModulatorRatio, &voice.ModulatorIndex, &voice.ModulatorDecay});
    return voice;
}

class Reader {
public:
    explicit Reader(Score& score) : _score(score) {}

    void Read(Line& line) {
        const std::string& command = line.Heading[0];
        if (command == "instrument")
            _voices = &_score.Instruments[line.Name()];
        else if (command == "sound" || command == "song")
            BeginSound(line);
        else if (command == "phrase")
            _score.Phrases[line.Name()] = Expand(line.Steps);
        else if (command == "play" && !_score.Sounds.empty())
            Play(line);
        else if (_voices)
            _voices->push_back(ReadVoice(line));
        else
            throw std::runtime_error("'" + command + "' belongs to no sound or instrument");
        line.ExpectAllTaken();
    }

private:
    void BeginSound(Line& line) {
        Sound& sound = _score.Sounds.emplace_back();
        // Voice lines that follow now belong to this sound, until the next sound or instrument.
        _voices = &sound.Voices;
        // Seconds per beat: a tempo of 120 gives 0.5. The default of 60 makes beats and seconds
        // the same. The loop below is given in beats and needs this first.
        _beatLength = 60 / line.Take("tempo", 60);
        _swing = line.Take("swing", 0);
        sound.Name = line.Name();
        sound.IsStereo = line.Heading[0] == "song";
        sound.LoopLength = line.Take("loop", 0) * _beatLength;
        line.Take("peak", {&sound.Peak});
        line.Take("reverb", {&sound.Reverb});
    }

    /// Replaces `$Phrase` by its steps, drops the bar lines, and checks that the bars are equally long.
    Words Expand(const Words& words) const {
        Words steps;
        size_t barLength = 0;
        for (const std::string& word : words) {
            if (word == "|") {
                // The first bar line sets the length, and the later ones test the running total:
                // after a first bar of 4 steps, a bar line may follow 8 steps but not 7. One
                // before any step is refused.
                barLength = barLength ? barLength : steps.size();
                if (barLength == 0 || steps.size() % barLength != 0)
                    throw std::runtime_error("the bars differ in length");
            } else if (word[0] == '$') {
                // Stored phrases are already free of bar lines and `$`, so copying their steps is
                // enough.
                const Words& phrase = Lookup(_score.Phrases, word.substr(1), "phrase");
                steps.insert(steps.end(), phrase.begin(), phrase.end());
            } else {
                steps.push_back(word);
            }
        }
        // Catches an unfinished last bar that no bar line closes. Steps without bar lines are not
        // checked.
        if (barLength && steps.size() % barLength != 0)
            throw std::runtime_error("the last bar differs in length");
        return steps;
    }

    /// Plays `figure` once on each chord; its numbers pick the chord's notes.
    static Words Accompany(const Words& figure, const Words& chords) {
        Words steps;
        for (const std::string& chord : chords) {
            const Words notes = Split(chord, '+');
            for (const std::string& step : figure) {
                std::string picked;
                for (const char sign : step)
                    picked += std::isdigit(sign) ? notes.at(sign - '1') : std::string(1, sign);
                steps.push_back(picked);
            }
        }
        return steps;
    }

    void Play(Line& line) {
        Words steps = Expand(line.Steps);
        if (const std::string chords = line.TakeText("over"); !chords.empty())
            steps = Accompany(steps, Lookup(_score.Phrases, chords, "phrase"));
        // Holds what all notes of this line share. Hertz is only a factor here, which AddNotes
        // multiplies by each pitch: a transposition of 12 semitones gives 2, an octave up.
        const Note model{.PlayedBy = &Lookup(_score.Instruments, line.Name(), "instrument"),
                         .Hertz = std::exp2(line.Take("transpose", 0) / 12),
                         .Level = line.Take("level", 1),
                         .Pan = line.Take("pan", 0)};
        const double stepBeats = line.Take("step", 0.5);
        const int repeats = static_cast<int>(line.Take("repeat", 1));
        const std::string starts = line.TakeText("at");
        // Starts are in beats, and several may be listed. Without any, the figure begins at beat
        // 0.
        for (const double start : ParseValues(starts.empty() ? "0" : starts, ',')) {
            for (int repeat = 0; repeat < repeats; ++repeat)
                AddNotes(steps, model, start + repeat * std::ssize(steps) * stepBeats, stepBeats);
        }
    }

    void AddNotes(const Words& steps, const Note& model, double startBeat, double stepBeats) {
        for (int index = 0; index < std::ssize(steps); ++index) {
            // Rests and holds start no note. The holds after a note have already been counted into
            // its length.
            if (steps[index] == "." || steps[index] == "-")
                continue;
            int end = index + 1;
            // "C4 - - E4" stops at index 3, so C4 lasts 3 steps; with half-beat steps at tempo 120
            // that is 0.75 seconds.
            while (end < std::ssize(steps) && steps[end] == "-")
                ++end;
            // Every second step of the figure is off the beat, counted from its own start, but
            // only if steps are shorter than a beat.
            const bool isOffBeat = index % 2 == 1 && stepBeats < 1;
            // "x" plays at 440 hertz, and a chord joined by "+" gives one note for each pitch, all
            // with the same timing.
            for (const double hertz : ParseValues(steps[index] == "x" ? "A4" : steps[index], '+')) {
                Note note = model;
                note.Hertz *= hertz;
                // Swing is a share of a step: 0.2 with half-beat steps delays the note by 0.1
                // beats. The length stays the same, so the note also ends later.
                note.Start = (startBeat + (index + (isOffBeat ? _swing : 0)) * stepBeats) * _beatLength;
                note.Length = (end - index) * stepBeats * _beatLength;
                note.Level *= isOffBeat ? 0.82 : 1;
                _score.Sounds.back().Notes.push_back(note);
            }
        }
    }

    Score& _score;
    // The list that voice lines add to. Null until the file's first instrument, sound or song
    // line.
    std::vector<Voice>* _voices = nullptr;
    double _beatLength = 1;
    double _swing = 0;
};

} // namespace

void Score::Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(file.string() + " cannot be read");
    Reader reader(*this);
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        ++number;
        try {
            // Blank lines and comments have no heading and are skipped, so Reader can rely on a
            // first word.
            if (Line line(text); !line.Heading.empty())
                reader.Read(line);
        } catch (const std::exception& error) {
            // Puts the file and line in front of the message, which the helpers that throw do not
            // know.
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
        }
    }
}

} // namespace pw::sounds

/*
 * Renders each sound of the given scores into a 16-bit WAV file below the output folder.
 */
#include "Tools/Sounds/Synthesizer.h"

#include <fmt/format.h>
#include <sndfile.hh>

namespace {

using namespace pw::sounds;

void Write(const Sound& sound, const std::filesystem::path& folder) {
    const std::vector<float> samples = Render(sound);
    const std::filesystem::path path = folder / (sound.Name + ".wav");
    // A sound's name may contain folders, which must exist before the file is opened.
    std::filesystem::create_directories(path.parent_path());
    SndfileHandle file(path.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, sound.IsStereo ? 2 : 1, SampleRate);
    // Counts single samples, so a stereo frame counts as two.
    if (file.write(samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw std::runtime_error(path.string() + ": " + file.strError());
}

} // namespace

int main(int count, char** arguments) try {
    if (count < 3)
        throw std::runtime_error("usage: pellowick-sounds OUTPUT_FOLDER SCORE...");
    Score score;
    // All scores are read before the first sound is written, so a faulty score leaves no output
    // behind.
    for (int index = 2; index < count; ++index)
        score.Read(arguments[index]);
    for (const Sound& sound : score.Sounds)
        Write(sound, arguments[1]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}

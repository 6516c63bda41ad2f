/*
 * Plays clips through a loopback device and judges the rendered samples by their energy, so
 * volume, side, distance and filtering are checked on what comes out. Listen steps the engine one
 * frame, renders that frame's samples and sums their squares, and the tests compare the sums. The
 * mixer is shared by the tests in a process, so the fixture resets it at the end of each.
 */
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/WorldObject.h"
#include "Tests/Support/EngineTest.h"

namespace pw {
namespace {

class Audio : public EngineTest {
protected:
    struct Heard {
        double Left = 0, Right = 0;
        /// How much neighbouring samples differ, which high frequencies raise.
        double Roughness = 0;
    };

    ~Audio() override { AudioMixer::Main() = {}; }

    /// The energy that comes out of the device in that time.
    Heard Listen(double seconds) {
        Heard heard;
        // One frame of sound, with left and right samples taking turns.
        std::vector<float> samples(2 * AudioDevice::LoopbackRate / 60);
        for (double elapsed = 0; elapsed < seconds; elapsed += Frame) {
            Step();
            Device->Render(samples);
            // Starts at the second pair because the roughness looks one pair back.
            for (size_t index = 2; index < samples.size(); index += 2) {
                heard.Left += std::pow(samples[index], 2);
                heard.Right += std::pow(samples[index + 1], 2);
                heard.Roughness += std::pow(samples[index] - samples[index - 2], 2);
            }
        }
        return heard;
    }

    Heard PlayAndListen(AudioClip clip, double seconds = 0.5) {
        Source.Clip = std::move(clip);
        Source.Play();
        return Listen(seconds);
    }

    std::unique_ptr<AudioDevice> Device = AudioDevice::OpenLoopback();
    AudioSource& Source = WorldObject::Create("Source").AddComponent<AudioSource>();
};

TEST_F(Audio, AFlapIsHeardUnlessItsGroupIsTurnedDown) {
    // Turning the music down must leave the effect audible, as each group has its own volume.
    AudioMixer::Main().SetFloat(AudioMixer::MusicVolume, -1346);
    EXPECT_GT(PlayAndListen("Sfx/Flap").Left, 10);
    EXPECT_FALSE(Source.IsPlaying());
    AudioMixer::Main().SetFloat(AudioMixer::EffectsVolume, -1346);
    EXPECT_LT(PlayAndListen("Sfx/Flap").Left, 1e-6);
}

TEST_F(Audio, APlacedLoopComesFromItsSideAndFadesWithDistance) {
    SceneObject& ear = WorldObject::Create("Ear").AddComponent<AudioListener>().Object();
    Source.SpatialBlend = 1;
    Source.Loop = true;
    // The ear stands to the right of the source, which therefore sounds from its left.
    ear.SetPosition({200, 0});
    EXPECT_LT(PlayAndListen("Sfx/SawLoop", 2).Left, 1e-6);
    ear.SetPosition({25, 0});
    const Heard heard = Listen(0.5);
    EXPECT_GT(heard.Left, 1.5 * heard.Right);
    EXPECT_GT(heard.Right, 0.1);
}

TEST_F(Audio, TheLowPassMufflesMusic) {
    Source.Output = AudioSource::Group::Music;
    const Heard open = PlayAndListen("Music/MainMenu", 2);
    AudioMixer::Main().SetFloat(AudioMixer::LowPassCutoff, 500);
    const Heard muffled = PlayAndListen("Music/MainMenu", 2);
    EXPECT_LT(muffled.Roughness, open.Roughness / 2);
    EXPECT_GT(muffled.Left, open.Left / 10) << "Muffled, not muted.";
}

TEST_F(Audio, WithoutADeviceASoundStillTakesItsTime) {
    Source.Clip = "Ui/StarRank";
    Source.SetPitch(2);
    Source.Play();
    Device.reset();
    // Pitch 2 halves the playing time: a clip of 1 second is checked at 0.4 and at 0.6 seconds.
    StepSeconds(Source.Clip.Length() / 2 - 0.1);
    EXPECT_TRUE(Source.IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(Source.IsPlaying());
}

} // namespace
} // namespace pw

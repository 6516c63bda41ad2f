/*
 * Compares what the player sees and hears of a bird with what the simulation does. DrawnBird plays
 * on the host, where the bird is drawn in the present, and reads the position, opacity, trail and
 * playing clips of the drawn bird after launches, deaths, cups and changes of cosmetics.
 * DrawnOnGuest first records a host and then plays the recording to a guest. There the drawing
 * runs some ticks behind and must stay smooth while the simulated bird jumps through corrections,
 * so the longest stride of each is measured per frame.
 */
#include "Platform/Assets/Assets.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"
#include "Scripts/Gameplay/Presentation/Bird/ClientBirdCosmeticsManager.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoClientBird.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoCupSound.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonSkin.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonTexture.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoTrail.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"
#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainInteraction.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainNode.h"
#include "Scripts/Infrastructure/Settings/SettingsManager.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Tests/Gameplay/Bird/GuestTest.h"

#include <gmock/gmock.h>
#include <set>

namespace pw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr const char* Avatar = "Birds/Avatar";

SkimmoClientBird& DrawnOf(const SkimmoNetworkBird& bird) {
    return bird.BirdAvatar()->Require<SkimmoClientBird>();
}

class DrawnBird : public BirdTest {
protected:
    // The mixer is shared by the whole process, and one test turns its effects down to zero;
    // without this reset later tests would inherit that volume.
    ~DrawnBird() override { AudioMixer::Main() = {}; }

    // The catalog is awaited before the bird is dressed from it, and the wait at the end means
    // that each test begins with the bird already in sight.
    void Play(const std::string& nodes = {}) {
        Await(BirdPartCatalog::LoadBasePartsCatalogAsync());
        Start(nodes, {.Avatar = Avatar});
        Wear(Bird::DefaultBird);
        ASSERT_TRUE(StepUntil([&] { return Drawn().IsVisible(); }));
    }

    /// The drawn bird is there too, as it would be after a portal.
    void Launch(Vec2 position, Vec2 velocity = {}) {
        Bird().RepositionImmediate(SkimmoBirdPosition::Free(position, ControlDirection::RIGHT, velocity), true, ACTIVE,
                                   ON_TEE);
        Step(3);
    }

    // Replaces the whole value: details and cosmetic parts that are not named go back to their
    // defaults rather than staying as they were.
    void Wear(const pw::Bird& cosmetics) { Bird().BirdDetails.SetValue({.BirdCosmetics = cosmetics}); }
    SkimmoClientBird& Drawn() { return DrawnOf(Bird()); }
    ClientBirdCosmeticsManager& Cosmetics() { return Drawn().Require<ClientBirdCosmeticsManager>(); }
    float Opacity() { return Cosmetics().Skin()->SkeletonTexture().Opacity(); }

    // One entry per playing source, so a clip that plays twice is listed twice, which makes an
    // exact match strict about doubled sounds.
    static std::vector<std::string> PlayingClips() {
        std::vector<std::string> clips;
        for (const AudioSource* source : Scenes::FindAll<AudioSource>()) {
            if (source->IsPlaying())
                clips.push_back(source->Clip.Name());
        }
        return clips;
    }

    // Runs the game on until the clip is playing, so time has passed when it returns; checks after
    // it see the bird at that later moment.
    [[nodiscard]] bool Hears(const std::string& clip) {
        return StepUntil([&] { return std::ranges::count(PlayingClips(), clip) > 0; }, 3);
    }
};

TEST_F(DrawnBird, MovesEvenlyAtAnyFrameRate) {
    Play();
    // Three steady rates, then a list of uneven frames that is cycled through, as a display near
    // 60 Hz would deliver them.
    const std::vector<std::vector<float>> frameTimes{{1 / 60.f}, {1 / 144.f}, {1 / 45.f}, {0.0161f, 0.0175f, 0.0164f}};
    for (const std::vector<float>& times : frameTimes) {
        Launch({50, 150}, {15, 0});
        for (size_t frame = 0; frame < 30; ++frame) {
            const float seconds = times[frame % times.size()];
            const Vec2 before = Drawn().Object().Position();
            Engine::Step(seconds);
            // Measured over each single frame and not as an average: a bird drawn only at whole
            // ticks would stand still in some frames at 144 Hz and leap in others, although its
            // average speed would be right.
            const float speed = (Drawn().Object().Position() - before).X / seconds;
            // The simulated velocity is per second of game time, while the frame is measured in
            // real seconds, hence the time scale.
            const float expected = Velocity().X * Game().GameTimeScale();
            ASSERT_NEAR(speed, expected, 0.03f * expected) << "frame " << frame << " of " << seconds << " s";
        }
    }
}

TEST_F(DrawnBird, KeepsItsVelocityThroughAFrameOfNoTime) {
    Play();
    Launch({50, 150}, {15, 0});
    Step();
    const Vec2 velocity = Drawn().RenderedVelocity();
    // Distance over a frame of zero seconds has no value, so the velocity of the frame before has
    // to be kept.
    Engine::Step(0);
    // Without this check, two velocities of zero would satisfy the comparison below.
    EXPECT_GT(velocity.X, 0);
    EXPECT_EQ(Drawn().RenderedVelocity(), velocity);
}

TEST_F(DrawnBird, LeavesNoTrailAcrossAJumpThatWasNotAnnouncedAsAWarp) {
    Play();
    // Unlike the fixture's own Launch, this moves the bird without telling the drawing that it is
    // a warp.
    Host().Launch({200, 150});
    Step(2);
    EXPECT_TRUE(Drawn().IsVisible());
    EXPECT_LT(Distance(Drawn().Object().Position(), Position()), 1);
    // A single position means that the ribbon began anew where the bird now is; a second one would
    // draw a line back to the tee.
    EXPECT_EQ(Cosmetics().Trail()->Ribbon().PositionCount(), 1u);
}

TEST_F(DrawnBird, RidesAMovingPieceWithoutSliding) {
    Play("box 100,30 30x3 top sticky move 20,0 2s");
    Launch({105, 36});
    // The bird starts above the plank, whose top is at 31.5, and the sound shows that it has
    // landed; the sticky terrain read below is there only once it holds on.
    ASSERT_TRUE(Hears("Sfx/Stick"));
    Step(3);
    const SceneObject& plank = *Bird().CachedStickyTerrainInteraction()->Terrain().Node().GraphicsObject;
    // Taken in the drawn plank's own coordinates, in which the plank's motion drops out and any
    // change is a slide.
    const Vec2 seat = plank.InverseTransformPoint(Drawn().Object().Position());
    for (int frame = 0; frame < 100; ++frame) {
        // Frames this short fall between ticks, so bird and plank have to be drawn for the same
        // moment; if one lagged behind the other, the seat would shift.
        Engine::Step(1 / 144.f);
        ASSERT_LT(Distance(plank.InverseTransformPoint(Drawn().Object().Position()), seat), 0.01f) << frame;
    }
}

TEST_F(DrawnBird, ADevelopmentOptionMarksWhereTheSimulationAndTheDrawnTickHaveIt) {
    // The option is global, and a failed ASSERT returns from the test early, so a destructor
    // switches it off again.
    struct Option {
        Option() { LaunchOptions::Current.DebugSmoothing = true; }
        ~Option() { LaunchOptions::Current.DebugSmoothing = false; }
    } option;
    Play();
    Launch({50, 150}, {15, 0});
    const auto marker = [&](const char* name) -> SpriteRenderer& {
        return Drawn().Object().FindDescendant(name)->Require<SpriteRenderer>();
    };

    // The host draws its bird in the present, by no job.
    EXPECT_EQ(Drawn().LastRenderedSmoothingType(), SkimmoClientBird::SmoothingType::NONE);
    EXPECT_TRUE(marker("Simulated").IsEnabled());
    // The marker sits 0.7 above the centre of the body, the same offset at which the bird itself
    // is drawn.
    EXPECT_LT(Distance(marker("Simulated").Object().Position(), Bird().BirdRigidBody().Position() + Vec2(0, 0.7f)),
              1e-4f);
    EXPECT_EQ(marker("Simulated").Tint, Color(1, 235 / 255.f, 4 / 255.f));
    EXPECT_TRUE(marker("TickTarget").IsEnabled());
    EXPECT_EQ(marker("TickTarget").Tint, Color(0, 1, 0));
    // With no smoothing at work there is no target for it to show.
    EXPECT_FALSE(marker("SmoothingTarget").IsEnabled());

    LaunchOptions::Current.DebugSmoothing = false;
    Step(1);
    // The markers are switched off but not removed, so they can still be found by name.
    for (const char* name : {"Simulated", "TickTarget", "SmoothingTarget"})
        EXPECT_FALSE(marker(name).IsEnabled()) << name;
}

TEST_F(DrawnBird, EachDeathHasItsEffectAndOnlyADrownedBirdStaysInSight) {
    Play();
    using enum DeathCause;
    for (const auto& [cause, clip] : {std::pair{BOUNDARY, "Sfx/DeathBoundary"},
                                      {WATER, "Sfx/DeathWater"},
                                      {ACID, "Sfx/DeathAcid"},
                                      {LASER, "Sfx/DeathLaser"},
                                      {KILLSAW, "Sfx/DeathSaw"}}) {
        SCOPED_TRACE(clip);
        // A bird that has just respawned is invulnerable for a while, and from the second round on
        // the kill would be refused.
        Bird().UnsetStateFlag(INVULNERABLE);
        Launch({100, 100});
        ASSERT_TRUE(Bird().TryKillBird(cause));
        Step(2);
        EXPECT_THAT(PlayingClips(), Contains(clip));
        // The clip and the opacity are read two steps after the death, before the respawn makes
        // the bird visible again.
        EXPECT_EQ(Opacity(), cause == WATER ? 0.5f : 0);

        ASSERT_TRUE(Hears("Sfx/Respawn"));
        EXPECT_LT(Distance(Drawn().Object().Position(), Position()), 1);
        EXPECT_EQ(Cosmetics().Trail()->Ribbon().PositionCount(), 1u) << "The trail must not bridge the jump.";
        // After a respawn the bird flashes: its opacity must be seen to fall below 0.3 and then
        // climb above 0.7, which a constant value cannot do.
        EXPECT_TRUE(StepUntil([&] { return Opacity() < 0.3f; }) && StepUntil([&] { return Opacity() > 0.7f; }));
        StepSeconds(1);
    }
}

TEST_F(DrawnBird, TheCupHidesItAndPlaysBothSoundsAndTheSwish) {
    Play();
    // An invulnerable bird flashes, and flashing sets the opacity over and over, so it competes
    // with the cup for hiding the bird.
    Bird().SetStateFlag(INVULNERABLE);
    Step();
    // Raised by hand, as there is no cup in this level; the id says which bird went in.
    GoalCupNode::CupTriggeredEvent.Raise(Bird().NetworkObjectId(), true);
    Step(2);
    EXPECT_THAT(PlayingClips(), IsSupersetOf({"Sfx/Cup", "CupSounds/canary-a", "Sfx/Swish"}));
    EXPECT_EQ(Opacity(), 0) << "Flashing must not bring it back.";
}

TEST_F(DrawnBird, APartThatFailsToLoadLeavesThePreviousOneAndASpectatorIsFaint) {
    Play();
    // A Ref turns false once its object is destroyed, so it shows below when the old trail goes.
    const Ref<SkimmoTrail> first = Cosmetics().Trail();
    // The template loads, but its object carries no trail component, so the failure comes after
    // loading.
    WriteAsset("Templates/Trails/ember.qml", "WorldObject {}");
    Wear({.TrailSetId = "ember"});
    Step();
    EXPECT_EQ(TakeLog("has no"), 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(Cosmetics().Trail(), first.Get());

    Bird().ControllingPlayer()->IsSpectating.SetValue(true);
    Wear({.TrailSetId = "hen"});
    Step();
    // The valid set replaces the trail that had survived the failed one, and the old trail is
    // destroyed with it.
    EXPECT_FALSE(first);
    // Dressing again must replace the skeleton and not add a second one over it.
    EXPECT_EQ(Drawn().Object().GetComponentsInChildren<SkimmoSkeletonSkin>().size(), 1u);
    EXPECT_EQ(Opacity(), ClientBirdCosmeticsManager::SPECTATOR_OPACITY_LOCAL);
    EXPECT_EQ(Cosmetics().Trail()->Ribbon().Tint.A, ClientBirdCosmeticsManager::SPECTATOR_OPACITY_LOCAL);
}

TEST_F(DrawnBird, AFlapComesOutOfTheDeviceUnlessEffectsAreAtZero) {
    const std::unique_ptr<AudioDevice> device = AudioDevice::OpenLoopback();
    const auto listen = [&] {
        double energy = 0;
        // Two channels for one sixtieth of a second, so each Render takes just the sound of the
        // step before it.
        std::vector<float> samples(2 * AudioDevice::LoopbackRate / 60);
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            device->Render(samples);
            for (const float sample : samples)
                energy += sample * sample;
        }
        return energy;
    };
    const auto flapAt = [&](float volume) {
        AudioMixer::Main().SetFloat(SettingsManager::EffectsVolumeKey, FloatSetting::ToDecibels(volume));
        Launch({50, 180});
        // Half a second of silence first, so that the energy measured afterwards belongs to the
        // flap and not to an earlier sound.
        EXPECT_LT(listen(), 1e-3);
        Bird().PlayerInputReceived(ControlDirection::RIGHT, true);
        Step(2);
        Bird().PlayerInputReceived(ControlDirection::RIGHT, false);
        // The exact list shows that the clip plays even at volume zero: the silence must come from
        // the mixer and not from a sound that never started.
        EXPECT_THAT(PlayingClips(), ElementsAre("Sfx/Flap"));
        return listen();
    };
    Play();
    EXPECT_GT(flapAt(1), 5);
    EXPECT_LT(flapAt(0), 1e-6);
    // The device is a local and is destroyed before the fixture is, so the game is stopped while
    // the device still exists.
    Stop();
}

TEST_F(DrawnBird, WhatItMeetsIsHeardAndEveryLoopEnds) {
    Play("sand 60..80\nshield 120,20\ngravity 160,100 20x20 right\nportal 200,40 up to 220,150 down");
    // At 40 there is bare ground, 70 lies within the sand, and 120 is the middle of the shield.
    for (const auto& [x, clip] : {std::pair{40.f, "Sfx/Bonk"}, {70.f, "Sfx/Sand"}, {120.f, "Sfx/ShieldEnter"}}) {
        Launch({x, 30}, {0, -15});
        EXPECT_TRUE(Hears(clip)) << clip;
        StepSeconds(1);
    }
    Launch({160, 100});
    EXPECT_TRUE(Hears("Sfx/GravityLoop"));
    Launch({200, 50}, {0, -10});
    EXPECT_TRUE(Hears("Sfx/Portal"));

    Launch({20, 190});
    Host().Hold(RIGHT_DOWN);
    EXPECT_TRUE(Hears("Sfx/Glide"));
    Host().Hold(NONE_DOWN);
    StepSeconds(1.5);
    // The gravity and glide sounds are loops and would play on for ever if leaving the field or
    // releasing the key did not stop them.
    EXPECT_THAT(PlayingClips(), IsEmpty());
}

TEST_F(DrawnBird, EverySetHasATrailAndACupSoundOfItsOwnThatWorkWithoutABird) {
    Await(BirdPartCatalog::LoadBasePartsCatalogAsync());
    ASSERT_THAT(BirdPartCatalog::TrailCatalog(), testing::Not(IsEmpty()));
    for (const BirdPartTrail* part : BirdPartCatalog::TrailCatalog()) {
        SkimmoTrail& trail = part->AssetReference().Instantiate();
        for (int frame = 0; frame < 30; ++frame) {
            // The trail is moved by hand, 0.4 a frame, since a ribbon gains positions only by
            // moving and no bird carries it here.
            trail.Object().SetPosition({0.4f * float(frame), 0});
            Step();
        }
        EXPECT_GT(trail.Ribbon().PositionCount(), 5u) << part->PartId();
        EXPECT_FALSE(trail.Particles().Particles.empty()) << part->PartId();
    }
    std::set<std::string> clips;
    for (const BirdPartCupSound* part : BirdPartCatalog::CupSoundCatalog()) {
        const SkimmoCupSound& sound = part->AssetReference().Instantiate();
        const AudioClip clip = sound.TryGetClip().value();
        // The insertion fails when another set has already used the clip, so this checks that the
        // sound exists and is unique at once.
        EXPECT_TRUE(clip.Exists() && clips.insert(clip.Name()).second) << part->PartId();
        EXPECT_TRUE(Assets::Exists(std::string(sound.UIPreviewImage))) << part->PartId();
    }
}

class DrawnOnGuest : public GuestTest {
protected:
    /// When the birds have long been in sight.
    static constexpr int Flight = 330;

    /// The longest way that a bird went in one frame.
    struct Strides {
        float Simulated = 0;
        float Drawn = 0;
    };

    /// Plays the recording while watching one bird, which must not blink and must end where it is simulated.
    Strides Watch(SkimmoNetworkBird& (*bird)(), Script script) {
        Strides longest;
        // The callback writes to locals of this call, so the subscription belongs to a local as
        // well and must not outlive it.
        Mortal watcher;
        // Starts five frames before the action so that the strides include its very beginning. An
        // entry of the caller's for the same frame would be replaced.
        script[Flight - 5] = [&] {
            Application::FrameEnded.Subscribe(&watcher, [&, simulated = bird().BirdRigidBody().Position(),
                                                         drawn = bird().BirdAvatar()->Position()]() mutable {
                // The exchange stores the new position and hands back the old one, so each call
                // measures one frame and prepares the next.
                const auto stride = [](Vec2& last, Vec2 now) { return Distance(std::exchange(last, now), now); };
                longest.Simulated = std::max(longest.Simulated, stride(simulated, bird().BirdRigidBody().Position()));
                longest.Drawn = std::max(longest.Drawn, stride(drawn, bird().BirdAvatar()->Position()));
                EXPECT_TRUE(DrawnOf(bird()).IsVisible()) << Peer().PresentTick();
            });
        };
        PlayToGuest(script, Avatar);
        // The guest draws the bird a number of ticks in the past, so the drawn position has to be
        // compared with the record of that tick and not with the present.
        const int drawnTick = Peer().PresentTick() - DrawnOf(bird()).RendererBufferTicks();
        const Vec2 simulated =
            Peer().GetBirdTickRecordForBirdId(bird().NetworkObjectId(), drawnTick)->Position.WorldPosition;
        EXPECT_LT(Distance(bird().BirdAvatar()->Position(), simulated + Vec2(0, 0.7f)), 0.6f);
        EXPECT_EQ(TakeLog("Unable to find render tick"), 0);
        return longest;
    }

    /// A bird at full speed goes nearly this far in a frame.
    static constexpr float LongestStride = 0.7f;
};

TEST_F(DrawnOnGuest, ItsOwnBirdDoesNotJumpWhenTheServerDropsAFlap) {
    RecordHost(
        {{Flight + 10, [this] { Wire->Call(1, GuestsBird(), 0, FlapInput{Flight + 1, 0, NONE_DOWN, RIGHT_DOWN}); }}});
    const Strides longest = Watch(GuestsBird, {{Flight, Press(GuestsBird)}});
    // Shows that the correction took place: without a jump in the simulation, the smooth drawing
    // below would prove nothing.
    EXPECT_GT(longest.Simulated, 3);
    EXPECT_LT(longest.Drawn, LongestStride);
}

TEST_F(DrawnOnGuest, AnotherBirdDoesNotJumpWhenItsFlapsArriveLate) {
    RecordHost({{Flight, Press(HostsBird)},
                {Flight + 5, Press(HostsBird, false)},
                {Flight + 50, Press(HostsBird)},
                {Flight + 55, Press(HostsBird, false)}});
    // The second flap is held up until the drawing has passed it.
    HoldUp(Flight + 48, Flight + 62);
    int predictions = 0;
    std::set<SkimmoClientBird::SmoothingType> smoothings;
    const Strides longest =
        Watch(HostsBird, {{Flight + 30, [&] {
                               // The drawing normally trails by more than the network's delay, so
                               // flaps arrive in time and only the hold-up forces a prediction.
                               // Watching starts after the first flap, so the smoothings collected
                               // belong to the late one.
                               EXPECT_GT(DrawnOf(HostsBird()).RendererBufferTicks(), LagFrames);
                               HostsBird().BirdSimulationCompleteEvent.Subscribe(this, [&] { ++predictions; });
                               Application::FrameEnded.Subscribe(
                                   this, [&] { smoothings.insert(DrawnOf(HostsBird()).LastRenderedSmoothingType()); });
                           }}});
    EXPECT_GT(predictions, 0);
    using enum SkimmoClientBird::SmoothingType;
    // The set is sorted by the values of the enum, and the exact match rules out any third kind of
    // smoothing.
    EXPECT_THAT(smoothings, ElementsAre(PREDICTIVE, NONE));
    EXPECT_GT(longest.Simulated, 3);
    // 1.05 in a frame: catching up may go somewhat faster than flight, but stays far below the
    // jump of more than 3 in the simulation.
    EXPECT_LT(longest.Drawn, 1.5f * LongestStride);
}

} // namespace
} // namespace pw

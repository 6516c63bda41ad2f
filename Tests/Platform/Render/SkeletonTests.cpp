/*
 * Parses a small rig from text, plays its clips and checks the resulting pose, mesh, slots and
 * events. SkeletonData is shared by the Skeleton, which holds skin and pose, and the
 * SkeletonAnimator, which holds the tracks. The animator's Advance moves time and raises events,
 * and Apply then writes the pose into the figure, so a check on the figure needs both. Events and
 * completed clips go into one list, which shows their order.
 */
#include "Platform/Core/Exception.h"
#include "Platform/Render/Skeletons/Skeleton.h"
#include "Platform/Render/Skeletons/SkeletonAnimator.h"
#include "Tests/Support/EngineTest.h"

namespace pw {
namespace {

using Texts = std::vector<std::string>;

// Positions are those of the pictures, with y downwards, while the mesh has y upwards. A key is
// time:value with an optional easing, so slide moves the trunk from 0 to 10 in one second; a lone
// value holds for the whole clip. Clips switch at once unless a test gives a MixDuration.
constexpr const char* Rig = R"(
mix 0
bone trunk 10,0
bone arm 20,0 on=trunk
bone twin 0,0 repeats=arm
layers twin trunk arm
skin plain Plain
skin fancy Fancy arm=0,5
skin stray Stray

clip slide 1   # a comment
  trunk x 0:0 1:10:linear
  event 0 start
  event 0.5 middle
  event 1 end
clip lifted 1
  trunk x 100
clip nudged 0.5
  trunk x 1
clip bent 1
  trunk turn 90
  arm scale 2
)";

class Skeletons : public EngineTest {
protected:
    // The members are built before this body runs, so the rig is parsed before its pictures are
    // written. They have to exist only once a skin is used.
    Skeletons() {
        WritePicture("Plain", R"(<rect id="arm" x="20" y="-1" width="10" height="2"/>
                                 <rect id="trunk-tint1" width="20" height="8"/>)");
        WritePicture("Fancy", R"(<rect id="trunk-tint1" width="40" height="8"/><circle id="trunk-badge" r="3"/>)");
        WritePicture("Stray", R"(<circle id="leg" r="3"/>)");
        _animator.EventReached.Subscribe(this, [this](int, const std::string& name) { _heard.push_back(name); });
        // The "!" tells a completed clip from an event in the same list.
        _animator.Completed.Subscribe(this, [this](int, const std::string& clip) { _heard.push_back(clip + "!"); });
    }

    void WritePicture(const std::string& name, const std::string& slotElements) {
        WriteAsset("Rig/" + name + ".svg",
                   R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">)" + slotElements + "</svg>");
    }

    // The result is the trunk's shift from its rest position, not its place: it is 0 at rest,
    // though the bone stands at x 10.
    float TrunkAfter(float seconds) {
        _animator.Advance(seconds);
        _animator.Apply(_figure);
        return _figure.Pose()[0].Values[BonePose::X];
    }

    Texts SlotNames() const {
        Texts names;
        for (const auto& slot : _figure.Slots())
            names.push_back(slot.Name);
        return names;
    }

    // Each slot has four vertices, in slot order, and the first and third are opposite corners.
    // Slot 2 uses vertices 8 and 10.
    Vec2 MiddleOfSlot(size_t slot) const {
        const auto& vertices = _figure.PosedMesh().Vertices;
        return (vertices[4 * slot].Position + vertices[4 * slot + 2].Position) / 2;
    }

    std::shared_ptr<SkeletonData> _data = std::make_shared<SkeletonData>(SkeletonData::Parse("Rig/Rig.skeleton", Rig));
    Skeleton _figure{_data};
    SkeletonAnimator _animator{_data};
    Texts _heard;
};

TEST_F(Skeletons, ABoneCarriesItsChildrenAndTheMeshIsUpright) {
    _figure.SetSkin("plain");
    // The twin shows the arm's picture moved from the arm's bone at x 20 to its own at 0, so the
    // middle goes from 25 to 5.
    EXPECT_LT(Distance(MiddleOfSlot(0), {5, 0}), 0.01f);
    EXPECT_LT(Distance(MiddleOfSlot(1), {10, -4}), 0.01f);
    EXPECT_LT(Distance(MiddleOfSlot(2), {25, 0}), 0.01f);

    _animator.Play(0, "bent");
    _animator.Apply(_figure);
    // The arm's bone is 10 from the trunk's, and its picture's middle 5 further, doubled to 10 by
    // the scale. A quarter turn puts those 20 units straight below (10, 0).
    EXPECT_LT(Distance(MiddleOfSlot(2), {10, -20}), 0.01f);
}

TEST_F(Skeletons, AMergedSkinReplacesSlotsOfTheSameNameAndABadOneChangesNothing) {
    Skin merged = *_data->FindSkin("plain");
    merged.Add(*_data->FindSkin("fancy"));
    _figure.SetSkin(merged);
    // The wider trunk of 40 replaces the one of 20, and the fancy skin's arm=0,5 moves the arm
    // down by 5.
    EXPECT_LT(Distance(MiddleOfSlot(1), {20, -4}), 0.01f);
    EXPECT_LT(Distance(MiddleOfSlot(3), {25, -5}), 0.01f);

    EXPECT_THROW(_figure.SetSkin("stray"), Exception);
    EXPECT_THROW(_figure.SetSkin("unknown"), Exception);
    EXPECT_EQ(SlotNames(), (Texts{"arm", "trunk-tint1", "trunk-badge", "arm"}));
}

TEST_F(Skeletons, EveryEventIsRaisedOnceForEachPassHoweverLongTheFrames) {
    for (const int frames : {1, 3, 135}) {
        _heard.clear();
        _animator.Play(0, "slide", {.Loops = true});
        for (int frame = 0; frame < frames; ++frame)
            _animator.Advance(2.25f / float(frames));
        // 2.25 seconds are two whole passes and a quarter of a third, which has reached only its
        // first event.
        EXPECT_EQ(_heard, (Texts{"start", "middle", "end", "slide!", "start", "middle", "end", "slide!", "start"}));
    }

    _heard.clear();
    _animator.Play(0, "slide");
    EXPECT_EQ(TrunkAfter(5), 10);
    EXPECT_EQ(TrunkAfter(5), 10);
    EXPECT_EQ(_heard, (Texts{"start", "middle", "end", "slide!"}));
}

TEST_F(Skeletons, PosedAtWholeStepsALoopHoldsEachPoseAndComesRoundToTheSamePoses) {
    // A step of 0.3 s fits a clip of 1 s as three of a third. The clip's own time, and its events, are not rounded.
    _animator.PoseStep = 0.3f;
    _animator.Play(0, "slide", {.Loops = true});
    std::vector<float> firstRound;
    // The time runs to 0.1, 0.3, 0.4 and 0.7 seconds. The last step begun by then is at 0, 0, 1/3
    // and 2/3, which gives 0, 0, 10/3 and 20/3.
    for (const auto& [seconds, trunk] : {std::pair{0.1f, 0.f}, {0.2f, 0.f}, {0.1f, 10 / 3.f}, {0.3f, 20 / 3.f}}) {
        EXPECT_FLOAT_EQ(TrunkAfter(seconds), trunk);
        firstRound.push_back(_figure.Pose()[0].Values[BonePose::X]);
    }
    EXPECT_EQ(_heard, (Texts{"start", "middle"}));

    std::vector<float> secondRound;
    // This brings the clip to the end of its second, so that the same four steps repeat from the
    // start.
    TrunkAfter(0.3f);
    for (const float seconds : {0.1f, 0.2f, 0.1f, 0.3f})
        secondRound.push_back(TrunkAfter(seconds));
    EXPECT_EQ(secondRound, firstRound);
}

TEST_F(Skeletons, AQueuedClipWaitsForAnEndButNotForALoop) {
    _animator.Play(0, "nudged");
    _animator.Queue(0, "lifted", {.Loops = true});
    _animator.Queue(0, "slide", {.Loops = true});
    EXPECT_EQ(TrunkAfter(0.25f), 1);
    // nudged ends at 0.5 of the 0.75 seconds. lifted loops and has a successor, so it gives way at
    // once, and slide gets the remaining 0.25 seconds: 2.5.
    EXPECT_FLOAT_EQ(TrunkAfter(0.5f), 2.5f);

    _animator.Queue(0, "lifted");
    EXPECT_EQ(TrunkAfter(0), 100);
    EXPECT_THROW(_animator.Play(0, "unknown"), Exception);
    EXPECT_EQ(_animator.CurrentClip(0), "lifted");
}

TEST_F(Skeletons, TracksAddUpAndAClipBlendsFromWhatWasShown) {
    _animator.Play(0, "lifted", {.Loops = true});
    _animator.Play(1, "nudged");
    _animator.QueueEmpty(1);
    EXPECT_EQ(TrunkAfter(0.25f), 101);
    EXPECT_EQ(TrunkAfter(0.5f), 100);
    EXPECT_EQ(_animator.CurrentClip(1), "");

    // bent does not move the trunk along x, so half of the blend takes 100 to 50. Playing it again
    // starts from the 50 that was shown and reaches 25.
    _animator.Play(0, "bent", {.MixDuration = 1});
    EXPECT_FLOAT_EQ(TrunkAfter(0.5f), 50);
    _animator.Play(0, "bent", {.MixDuration = 1});
    EXPECT_FLOAT_EQ(TrunkAfter(0.5f), 25);
    _animator.ClearTrack(0);
    EXPECT_EQ(TrunkAfter(0), 0);
}

TEST_F(Skeletons, AFaultInTheFileIsReportedWithItsLine) {
    for (const std::string line : {"bone b 0,0 on=nobody", "bone a 0,0", "bone b 0", "layers b", "clip d 0", "a tilt 3",
                                   "a x 1:0 0:1", "a x 0:0 1:1:wobbly", "a x wave 0 1 0", "a x 3px", "event 2 late"}) {
        try {
            // The faulty text is always the third line, after a valid bone and clip that it can
            // refer to.
            SkeletonData::Parse("Bad.skeleton", "bone a 0,0\nclip c 1\n" + line);
            ADD_FAILURE() << line;
        } catch (const Exception& failure) {
            EXPECT_TRUE(std::string(failure.what()).starts_with("Bad.skeleton:3: ")) << failure.what();
        }
    }
}

} // namespace
} // namespace pw

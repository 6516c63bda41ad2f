/*
 * Steps the camera rig through its preview and then its tracking of a target, checking the anchor
 * after set times. Checks separately that a camera state keeps its range and head point in
 * agreement.
 */
#include "Platform/Scene/Template.h"
#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Gameplay/Presentation/Camera/CameraStates.h"
#include "Tests/Gameplay/Bird/BirdTest.h"

namespace pw {
namespace {

using CameraRig = BirdTest;

TEST_F(CameraRig, PreviewsFromCupToTeeAndThenTracksWithinItsSpeed) {
    Start();
    auto& rig = Instantiate<MainCamera_Machine>("World/CameraRig");
    StepSeconds(1);
    EXPECT_NEAR(rig.CameraAnchorPosition().x(), 150, 3);
    StepSeconds(2);
    EXPECT_NEAR(rig.CameraAnchorPosition().x(), 20, 0.01f);

    SceneObject& target = WorldObject::Create("Target");
    target.SetPosition({220, 0});
    rig.SetCameraToTrackTarget(&target);
    rig.SnapAnchorAngle(350);
    GameTypeManager::ServerGameStateChangedEvent.Raise(ServerStateType::Play);
    StepSeconds(1);
    EXPECT_LT(rig.CameraAnchorPosition().x(), 20 + rig.CurrentMaxSpeed);
    StepSeconds(6);
    EXPECT_NEAR(rig.CameraAnchorPosition().x(), 220, 0.1f);
    // From 350 it turns 10 degrees on to 360, not 350 back to 0, so the yaw is compared unwrapped.
    EXPECT_NEAR(rig.CameraAnchor->Yaw, 360, 0.1f) << "It turns the short way round.";
}

TEST(CameraRange, MovesTheHeadAlongItsDirection) {
    CameraStateData data;
    data.HeadPoint = {0, 3, -4};
    data.UpdateData();
    EXPECT_FLOAT_EQ(data.CameraRange, 5);
    // The first update took the range of 5 from the head point; a changed range now rescales the
    // head point instead, here by two.
    data.CameraRange = 10;
    data.UpdateData();
    EXPECT_TRUE(qFuzzyCompare(data.HeadPoint, {0, 6, -8}));
}

} // namespace
} // namespace pw

/*
 * Checks by the clock that a shining button's glint is active during its sweeps and inactive
 * between them.
 */
#include "Scripts/UI/Buttons/CustomButtonFeedback.h"
#include "Tests/ScreenSupport/ScreenTest.h"

namespace pw {
namespace {

using MainMenuDrawing = ScreenTest;

TEST_F(MainMenuDrawing, AShiningButtonDrawsItsGlintOnlyWhileItSweepsAcross) {
    Show("ButtonFace { objectName: 'Button'; size: '500,160'; shines: true; CustomButton {} }");
    auto* shine = Find<CustomButtonFeedback>("Button").property("halftoneShine").value<RectItem*>();
    ASSERT_TRUE(shine);
    // A sweep of 0.35 s, then a pause of 3 s.
    StepSeconds(0.17);
    EXPECT_TRUE(shine->IsActiveInHierarchy()) << "in the first sweep";
    EXPECT_LT(std::abs(shine->AnchoredPosition().X), shine->Width());
    // Now at 1.17 s, within the pause from 0.35 s to 3.35 s.
    StepSeconds(1);
    EXPECT_FALSE(shine->IsActiveInHierarchy()) << "at rest, beyond its mask";
    // Now at 3.53 s, which is 0.18 s into the sweep that began at 3.35 s.
    StepSeconds(2.36);
    EXPECT_TRUE(shine->IsActiveInHierarchy()) << "in the second sweep";
}

} // namespace
} // namespace pw

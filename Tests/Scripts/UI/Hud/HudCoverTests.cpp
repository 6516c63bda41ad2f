#include "Platform/Ui/Box.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/Gameplay/Presentation/Camera/TeeFraming.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Tests/ScreenSupport/ScreenTest.h"

namespace pw {
namespace {

class HudCover : public ScreenTest {
protected:
    void SetUp() override {
        LaunchOptions::Current = {.Port = 0};
        LaunchOptions::Current.Hole = "Courses/Meadow/FirstFlight/01";
        Instantiate("App/AppFlow");
        ASSERT_TRUE(StepUntil(
            [] {
                const auto game = SkimmoNetworkGameManager::Singleton();
                const SkimmoNetworkBird* bird = game ? game->FindLocalNetworkBird() : nullptr;
                return bird && bird->IsStateFlagSet(GameState::ACTIVE);
            },
            30));
        StepSeconds(1);
    }
    void TearDown() override { Screen::Resize({1920, 1080}); }
};

// Holes are framed so that what opens them stays clear of the display's controls. That is only true while every
// control lies within the parts that the framing keeps clear, on every screen that it frames for.
TEST_F(HudCover, HoldsEveryControlThatAHoleOpensWith) {
    for (const float aspect : FramedAspects) {
        SCOPED_TRACE(aspect);
        Screen::Resize({static_cast<int>(std::lround(1080 * aspect)), 1080});
        StepSeconds(0.5);
        const std::vector<HudPart> cover = pw::HudCover(aspect);
        const auto isCovered = [&](const Rect& control) {
            return std::ranges::any_of(cover, [&](const HudPart& part) {
                return part.Area.Grown(1).Contains(control.Min) && part.Area.Grown(1).Contains(control.Max);
            });
        };
        for (const char* name : {"FlapLeft", "FlapRight"}) {
            // The button takes touches far around its face, but only the face hides the hole.
            const auto faces = Find(name).GetComponentsInChildren<Box>();
            ASSERT_FALSE(faces.empty());
            EXPECT_TRUE(isCovered(faces.front()->WorldRect())) << name;
        }
        for (const char* name : {"FlapCounter", "Par", "HoleFlag", "Restart", "Pause"})
            EXPECT_TRUE(isCovered(Find(name).WorldRect())) << name;
    }
}

} // namespace
} // namespace pw

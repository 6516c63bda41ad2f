/*
 * Runs the real app flow up to a live game and checks what floats above the birds: name tags
 * before a match and flap counters during it. Bird values are set on the game's own objects, and
 * the tests then wait for the overlay to follow. Nodes are found by type and filtered to the
 * visible ones, so a swap from tags to counters shows up as one list emptying and another filling.
 */
#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/UI/Colors/ColorManager.h"
#include "Scripts/UI/Hud/SkimmoBirdNode.h"
#include "Tests/ScreenSupport/ScreenTest.h"

namespace pw {
namespace {

class BirdOverlay : public ScreenTest {
protected:
    // Waiting for the first tag means that the game and the local bird exist when a test starts.
    // If none appears within 30 s, the fatal failure here keeps the test body from running.
    void SetUp() override {
        LaunchOptions::Current = {.Port = 0};
        LaunchOptions::Current.Host = "127.0.0.1";
        Instantiate("App/AppFlow");
        ASSERT_TRUE(StepUntil([] { return !Shown<SkimmoBirdIdentifierNode>().empty(); }, 30));
    }

    static SkimmoNetworkGameManager& Game() { return *SkimmoNetworkGameManager::Singleton(); }

    /// In the order of the birds.
    template <class Node>
    static std::vector<Node*> Shown() {
        // The search also returns nodes that are switched off, so these are removed. Removal keeps
        // the order, on which the indices into the counters depend.
        std::vector<Node*> nodes = Scenes::FindAll<Node>();
        std::erase_if(nodes, [](const Node* node) { return !node->IsActiveAndEnabled(); });
        return nodes;
    }
};

TEST_F(BirdOverlay, TheTagShowsTheNameLiterallyInThePlayersColourAboveTheBird) {
    SkimmoNetworkBird& bird = *Game().FindLocalNetworkBird();
    SkimmoBirdDetails details = bird.BirdDetails.Value();
    // Looks like both markup and a format placeholder, and has to be displayed as neither.
    details.DisplayName = "<u>{0}</u>";
    // The details are changed in a copy, so they reach the bird only through SetValue.
    bird.BirdDetails.SetValue(details);
    bird.BirdColourPalleteId.SetValue(3);
    StepSeconds(1);

    Graphic& tag = Find<Graphic>("BirdName");
    Label& name = *tag.GetComponentInChildren<Label>();
    EXPECT_EQ(name.Text(), details.DisplayName);
    // All ten characters must take up room. Read as markup, only the three of "{0}" would remain
    // and the label would be narrower.
    EXPECT_GT(name.Width(), 4 * name.FontSize());
    EXPECT_GT(tag.Width(), name.Width());
    EXPECT_EQ(tag.GetColor(), ColorManager::GetPlayerPalette(3).DarkColor);
    // The bird's position is projected to the screen to compare it with the tag. Y grows upwards,
    // so the tag's lower edge must lie above the bird.
    const Vec2 birdOnScreen = Camera::Main()->WorldToScreenPoint(bird.BirdRigidBody().Position());
    EXPECT_NEAR(tag.WorldRect().Center().X, birdOnScreen.X, 2);
    EXPECT_GT(tag.WorldRect().Min.Y, birdOnScreen.Y);
}

TEST_F(BirdOverlay, AMatchSwapsTagsForCountersAndAnotherBirdsCounterFadesOverOurs) {
    // A second bird is needed for the overlap, and it must be tracked for the overlay to give it a
    // counter.
    SkimmoNetworkBird& other = Game().SpawnBird(0);
    Game().TrackSkimmoBird(other);
    FriendlyMatchManager::Singleton()->StartFriendlyMatchRpc();
    ASSERT_TRUE(StepUntil([] { return Shown<FlapCountNode>().size() == 2; }, 30));
    // Leaves time for the tags to go and the fades to settle before the alphas are read.
    StepSeconds(10);

    EXPECT_TRUE(Shown<SkimmoBirdIdentifierNode>().empty());
    EXPECT_TRUE(Shown<SkimmoBirdColourPinNode>().empty());
    const std::vector<FlapCountNode*> counters = Shown<FlapCountNode>();
    ASSERT_EQ(counters.size(), 2);
    // The local bird came first, so index 0 is our counter and stays opaque while the other one
    // fades.
    EXPECT_EQ(counters[0]->Require<CanvasGroup>().Alpha(), 1);
    EXPECT_LT(counters[1]->Require<CanvasGroup>().Alpha(), 0.1f);

    // The flap belongs to the local bird, so its counter must show the 1.
    Tap("FlapRight");
    Step(3);
    EXPECT_EQ(counters[0]->Object().GetComponentInChildren<Label>()->Text(), "1");
}

} // namespace
} // namespace pw

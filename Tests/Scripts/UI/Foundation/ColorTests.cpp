/*
 * Exercises the colour code on small scenes built from text: palette lookup, greyscale applied to
 * a whole tree and taken off again, the colours a rank gives a label, and the star icon's pulse
 * and locked look. The greyscale and star tests let one change follow another on the same objects,
 * so the order of their calls is part of what they check.
 */
#include "Scripts/UI/Colors/ColorConstants.h"
#include "Scripts/UI/Colors/ColorManager.h"
#include "Scripts/UI/Colors/StarRankingIcon.h"
#include "Tests/ScreenSupport/ScreenTest.h"

namespace pw {
namespace {

using Colors = ScreenTest;
using rules::SkimmoStarRankType;

TEST_F(Colors, AFullLobbyHasAPaletteForEveryoneAndOtherSlotsGetTheDefault) {
    const int count = std::ssize(ColorManager::Instance().PlayerPalettes());
    EXPECT_GE(count, 8);
    // Both slots lie just outside the valid range of 0 to count - 1. Each lookup logs the message
    // once, hence the 2 below.
    for (const int slot : {-1, count})
        EXPECT_EQ(ColorManager::GetPlayerPalette(slot).ColorMapIndex, -1);
    EXPECT_EQ(TakeLog("that is out of bounds. Returning default colour pallet."), 2);
    // Unlike a player slot, a rarity outside the known ones has no default to fall back on.
    EXPECT_THROW(ColorManager::GetShopRarityPalette(rules::PartRarity(4)), ArgumentOutOfRangeException);
}

TEST_F(Colors, GreyingTwiceIsUndoneByOneCallForWhateverIsActive) {
    SceneObject& root = Show(R"(Box { objectName: 'box'; color: 'red'
        Label { objectName: 'text'; color: 'red' } Image { objectName: 'star'; material: Image.Shimmer }
        Box { objectName: 'hidden'; color: 'transparent' } })");
    ColorManager& colors = ColorManager::Instance();
    colors.EnableGreyscale(root);
    // The second call must not record the grey look as the original, or a single DisableGreyscale
    // would restore grey instead of red.
    colors.EnableGreyscale(root);
    // Text loses its hue, while a box keeps it and drops only to 0.85 alpha. What was transparent
    // stays so.
    EXPECT_EQ(Find<Graphic>("text").GetColor(), Color(0.299f, 0.299f, 0.299f, 0.55f));
    EXPECT_EQ(Find<Graphic>("box").GetColor(), Color(1, 0, 0, 0.85f));
    EXPECT_EQ(Find<Graphic>("hidden").Alpha(), 0);

    // Inactive objects are skipped, so the star stays grey until it is active during a later call.
    Find("star").SetActive(false);
    colors.DisableGreyscale(root);
    EXPECT_EQ(Find<Graphic>("text").GetColor(), Color(1, 0, 0));
    EXPECT_EQ(Find<Graphic>("star").GetMaterial(), Graphic::Material::Greyscale);
    Find("star").SetActive(true);
    colors.DisableGreyscale(root);
    EXPECT_EQ(Find<Graphic>("star").GetMaterial(), Graphic::Material::Shimmer);
}

TEST_F(Colors, ALabelLosesTheSuperstarGradientWithTheRank) {
    Label label;
    ColorConstants::SetupLabelRank(label, SkimmoStarRankType::Super);
    EXPECT_EQ(label.Gradient(), ColorConstants::SuperstarRankGradient);
    // The label is reused on purpose: Gold has to remove the gradient that Super set, not just
    // change the colour beneath it.
    ColorConstants::SetupLabelRank(label, SkimmoStarRankType::Gold);
    EXPECT_EQ(label.Gradient(), std::nullopt);
    EXPECT_EQ(label.GetColor(), ColorConstants::GoldRank);
}

TEST_F(Colors, AStarKeepsItsRankWhileLockedAndDeactivationCompletesItsPulse) {
    Show("StarIcon { objectName: 'a' }");
    auto& icon = Find<StarRankingIcon>("a");
    auto& image = Find<Image>("a");
    icon.PulseAnimation(SkimmoStarRankType::Super);
    Step(2);
    EXPECT_GT(image.LocalScale().X, 1);
    // Deactivating in mid-pulse must leave the resting scale and rotation, or the star would come
    // back enlarged or tilted.
    image.SetActive(false);
    EXPECT_EQ(image.LocalScale(), Vec2(1, 1));
    EXPECT_EQ(image.LocalRotation(), 0);
    EXPECT_EQ(image.GetMaterial(), Graphic::Material::Shimmer);

    icon.SetToLockedColor();
    EXPECT_EQ(icon.CurrentRank(), SkimmoStarRankType::Super);
    EXPECT_EQ(image.Sprite(), "Art/UI/StarNone.svg");
    EXPECT_EQ(image.GetMaterial(), Graphic::Material::Default);
}

} // namespace
} // namespace pw

/*
 * Opens the aviary, bird details and part collection in a scene of their own and checks what they
 * list, offer and play. The fixture clears state that outlives a test, fills the aviary with known
 * birds and ends on the aviary tab, where each test begins. Tests then change the static Aviary or
 * BirdPartCatalog, or tap, let time pass so that the screens rebuild, and read the tiles by list
 * name and index. The last test opens the collection fifty times and checks that all it made is
 * gone.
 */
#include "Platform/Assets/Assets.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/App/GameApp.h"
#include "Scripts/Gameplay/Presentation/Bird/BirdTints.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Collection/BirdieDetailsMenu.h"
#include "Scripts/UI/Collection/BirdieFeaturesMenu.h"
#include "Scripts/UI/Collection/BirdiesMenu.h"
#include "Scripts/UI/Collection/BirdiesMenuFeatureItemSlot.h"
#include "Scripts/UI/Collection/UITrailRenderer.h"
#include "Tests/ScreenSupport/ScreenTest.h"

#include <QPointer>
#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::ElementsAre;
using enum PoolStatus;

Bird BirdOf(const std::string& name, const std::string& set) {
    // All six parts come from the one set and the rarity is fixed, so two such birds differ only
    // by name and set.
    return {name, name, BirdPart::PartRarity::Rare, set, set, set, set, set, set};
}

// Importing a folder in QML makes the components in it usable by file name, which is how the scene
// below gets its Tab.
std::string FolderOf(const std::string& templateName) {
    return Assets::Path("Templates/" + templateName + ".qml").parent_path();
}

/// The main menu's aviary tab, with a session that has never signed in.
class Collection : public ScreenTest {
protected:
    Collection() {
        GameApp::CreatePersistentObjects();
        Instantiate("App/SessionManager");
        Await(BirdPartCatalog::LoadBasePartsCatalogAsync());
        // The pool and the inventory are static, so what an earlier test left in them has to go
        // before the screens read them.
        BirdPartCatalog::ForgetPartsPool();
        UserItemInventory::Forget();
        // The birds sit between empty slots, so a list in plain slot order would not pass for one
        // with the birds first. _pip and _gift are declared further down but are initialized
        // before this body runs.
        Aviary::ProcessAviary(Aviary({{}, {Bird::DefaultBird}, {}, {_pip}}, {{}, {_gift}}));
        const std::string imports = fmt::format("import 'file:{0}'\nimport 'file:{1}'", FolderOf("Collection/BirdSlot"),
                                                FolderOf("MainMenu/Tab"));
        WriteAsset("Scenes/Birds.qml", imports + R"(
            Scene {
                TabColumn { Tab {} Tab {} Tab { id: tab; objectName: "AviaryTab" } }
                AviaryPage { id: aviary; tabButton: tab.button }
                CollectionPage { openButton: aviary.collectionButton }
                BirdDetails {}
            })");
        Scenes::Load("Birds");
        Settle();
        TapAndSettle("AviaryTab");
    }

    // Done here and not at the end of the test that sets the hook, so that it happens even when
    // that test stops early.
    void TearDown() override { MatchScreen::IsTutorialActive = {}; }

    void Settle() { StepSeconds(1); }

    void TapAndSettle(std::string_view name) {
        Tap(name);
        Settle();
    }

    void Back() {
        PressKey(Qt::Key_Escape);
        Settle();
    }

    static RectItem& In(const SceneObject& parent, std::string_view name) {
        return Ref(parent.FindDescendant(name))->Require<RectItem>();
    }

    // Counts a thing as hidden when one of its parents is, too.
    static bool Shows(const SceneObject& parent, std::string_view name) {
        return In(parent, name).IsActiveInHierarchy();
    }

    RectItem& Child(std::string_view list, size_t index) { return *Find(list).ChildRects().at(index); }

    /// The text of that label on each of the first tiles that have one; the offer of more space does not.
    std::vector<std::string> Texts(std::string_view list, std::string_view label, size_t count = 100) {
        std::vector<std::string> texts;
        for (const SceneObject* tile : Find(list).Children()) {
            // A label that is there but hidden gives "-", so an empty slot keeps its place in the
            // result.
            if (texts.size() < count && tile->FindDescendant(label))
                texts.push_back(Shows(*tile, label) ? In(*tile, label).Require<Label>().Text() : "-");
        }
        return texts;
    }

    void TapTile(std::string_view list, size_t index) {
        Tap(Child(list, index).WorldRect().Center());
        // Shorter than Settle, which matters to the trail test: it adds up these waits against a
        // three second limit.
        StepSeconds(0.4);
    }

    const Bird _pip = BirdOf("Pip", "toucan");
    const Bird _gift = BirdOf("Gift", "hen");
};

TEST_F(Collection, TheAviaryListsItsBirdsFirstAndOnlyOnceHoweverOftenItChanges) {
    // Four slots and two more make six tiles: three with birds and three without.
    EXPECT_THAT(Texts("Slots", "BirdName"), ElementsAre("Fritters", "Pip", "Gift", "-", "-", "-"));
    EXPECT_TRUE(Shows(Child("Slots", 0), "Checkmark"));
    EXPECT_FALSE(Shows(Child("Slots", 1), "Checkmark"));

    Aviary::ProcessAviary(Aviary({{_pip}}, {}));
    Step();
    // The first change gets a frame to itself, while this one and the next fall into the same
    // frame. Only the last may show: Gift and one empty slot.
    Aviary::ProcessAviary(Aviary({{_pip}, {}}, {}));
    Aviary::ProcessAviary(Aviary({{}, {_gift}}, {}));
    Settle();
    EXPECT_THAT(Texts("Slots", "BirdName"), ElementsAre("Gift", "-"));
    // Counts slots in the whole scene, so tiles left over from the replaced lists would show up
    // here.
    EXPECT_EQ(Scenes::FindAll<BirdiesMenuSlot>().size(), 2u);

    TapAndSettle("CollectionButton");
    // The aviary changes while the collection covers it, and has to be up to date on the way back.
    Aviary::ProcessAviary(Aviary({{_pip}}, {}));
    Back();
    EXPECT_THAT(Texts("Slots", "BirdName"), ElementsAre("Pip"));
}

TEST_F(Collection, OnlyTheSelectedBirdMovesAndHasButtons) {
    // A second tap on slot 1 clears the selection, and so does a tap on slot 3, which is empty,
    // after slot 2 was selected.
    for (const auto& [tapped, selected] : {std::pair(0, 0), {1, 1}, {1, -1}, {2, 2}, {3, -1}}) {
        TapTile("Slots", tapped);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(fmt::format("slot {0} after a tap on {1}", i, tapped));
            EXPECT_EQ(Shows(Child("Slots", i), "Details"), i == selected);
            EXPECT_EQ(In(Child("Slots", i), "Portrait").Require<SkeletonRenderer>().IsFrozen, i != selected);
            EXPECT_NEAR(Child("Slots", i).Width(), i == selected ? 420 : 390, 0.1);
        }
    }
}

TEST_F(Collection, ReleaseIsOfferedOnlyForABirdThatMayGo) {
    const RectItem& details = Find("BirdDetails");
    // Permission alone is not enough: Pip may go when allowed, but Gift and the default bird are
    // never offered for release even with the flag set.
    for (const auto& [bird, isAllowed, isOffered] :
         {std::tuple(_pip, true, true), {_pip, false, false}, {_gift, true, false}, {Bird::DefaultBird, true, false}}) {
        BirdieDetailsMenu::InitializeAndPush(bird, isAllowed, true, true, false);
        Settle();
        EXPECT_EQ(Shows(details, "Release"), isOffered) << *bird.Name;
        // The count stays at five on each round, so opening the details again replaces the feature
        // slots and does not add to them.
        EXPECT_EQ(Scenes::FindAll<BirdiesMenuFeatureItemSlot>().size(), 5u);
        Back();
    }
}

TEST_F(Collection, TheDetailsStayOpenInATutorialAndAreLeftOutOfASavedStack) {
    BirdieDetailsMenu::InitializeAndPush(_pip, true, true, true, false);
    Settle();
    MatchScreen::IsTutorialActive = [] { return true; };
    Back();
    EXPECT_TRUE(Find<BirdieDetailsMenu>("BirdDetails").IsActive());

    // Saved while the details are still open on top. After the reload the aviary has to be the
    // active menu.
    MenuPanel::SaveCurrentUIStack();
    MenuPanel::RestoreUIStack();
    Scenes::Load("Birds");
    Settle();
    EXPECT_TRUE(Find<BirdiesMenu>("Aviary").IsActive());
}

TEST_F(Collection, TheTraitsWindowOpensOnATapAndClosesOnAnyPress) {
    BirdieDetailsMenu::InitializeAndPush(_pip, true, true, true, false);
    Settle();
    TapAndSettle("TraitsHelp");
    EXPECT_EQ(Find<CanvasGroup>("TraitsWindow").Alpha(), 1);
    // The press lands on something other than the window or its opener, and closes it all the
    // same.
    TapAndSettle("Experience");
    EXPECT_EQ(Find<CanvasGroup>("TraitsWindow").Alpha(), 0);
}

TEST_F(Collection, PartsGoByStatusAndThenRarityAndTwoRebuildsInAFrameListThemOnce) {
    TapAndSettle("CollectionButton");
    BirdPartCatalog::ProcessPool({{"hen/body", Collected}});
    // No step separates the two pools, so both rebuilds are due in one frame. A list built twice
    // would show in the tile count below.
    BirdPartCatalog::ProcessPool({{"hen/body", Collected},
                                  {"robin/body", Discovered},
                                  {"teapot/body", Discovered},
                                  {"ember/body", Collected},
                                  {"ember/trail", Collected}});
    Settle();
    EXPECT_EQ(Find("Tiles").Children().size(), BirdPartCatalog::BodyCatalog().size());
    EXPECT_THAT(Texts("Tiles", "PartName", 5), ElementsAre("Ember", "Hen", "Teapot", "Robin", "???"));
    // The third tile, Teapot, is only discovered and so does not show its rarity.
    EXPECT_THAT(Texts("Tiles", "Rarity", 3), ElementsAre("Legendary", "Common", "-"));

    TapAndSettle("TrailTab");
    EXPECT_THAT(Texts("Tiles", "PartName", 2), ElementsAre("Comet", "???"));
}

TEST_F(Collection, APartIsNewUntilItsOwnTabHasShownIt) {
    BirdPartCatalog::ProcessPool({{"hen/body", Collected}, {"hen/wings", Collected}});
    Settle();
    EXPECT_TRUE(Shows(Find("CollectionButton"), "Badge"));

    TapAndSettle("CollectionButton");
    BirdPartCatalog::ProcessPool({{"hen/body", Collected}, {"hen/wings", Collected}, {"kiwi/body", Discovered}});
    Settle();
    // The tile keeps its marker through a rebuild during the same visit and loses it on the next
    // one.
    EXPECT_TRUE(Shows(Child("Tiles", 0), "NewMarker"));
    Back();
    TapAndSettle("CollectionButton");
    EXPECT_FALSE(Shows(Child("Tiles", 0), "NewMarker"));
    // The bodies have been seen, but the wings have not, so the badge stays until their tab is
    // opened.
    EXPECT_TRUE(Shows(Find("Collection"), "Badge"));

    TapAndSettle("WingsTab");
    EXPECT_TRUE(Shows(Child("Tiles", 0), "NewMarker"));
    EXPECT_FALSE(Shows(Find("Collection"), "Badge"));
    EXPECT_FALSE(Shows(Find("CollectionButton"), "Badge"));
}

TEST_F(Collection, ATapPlaysACollectedTrailForThreeSecondsAndAKnownSoundOnce) {
    BirdPartCatalog::ProcessPool({{"hen/trail", Collected}, {"kiwi/trail", Discovered}, {"hen/cup_sound", Collected}});
    TapAndSettle("CollectionButton");
    TapAndSettle("TrailTab");
    const auto isRunning = [&](size_t index) {
        return !Child("Tiles", index).GetComponentInChildren<UITrailRenderer>()->IsFrozen;
    };
    // The frozen tile already has a trail and particles before any tap, so it shows a still
    // preview and not a blank one.
    EXPECT_GT(Child("Tiles", 0).GetComponentInChildren<TrailRenderer>()->PositionCount(), 5u);
    EXPECT_FALSE(Child("Tiles", 0).GetComponentInChildren<ParticleSystem>()->Particles.empty());
    // The kiwi trail is discovered but not collected, so its tap starts nothing.
    TapTile("Tiles", 1);
    EXPECT_FALSE(isRunning(0) || isRunning(1));

    // Each round lasts 0.4 + 2 seconds. Without a fresh start on the second tap the trail would
    // stop at 3, before the check at 4.8.
    for (int tap = 0; tap < 2; ++tap) {
        TapTile("Tiles", 0);
        StepSeconds(2);
        EXPECT_TRUE(isRunning(0));
    }
    // Now 3.4 seconds have passed since the second tap, which is over the limit of three.
    Settle();
    EXPECT_FALSE(isRunning(0));
    EXPECT_EQ(In(Child("Tiles", 0), "Play").Require<CanvasGroup>().Alpha(), 1);

    TapAndSettle("CupSoundTab");
    for (const size_t index : {0, 1}) {
        TapTile("Tiles", index);
        EXPECT_EQ(Child("Tiles", index).Require<AudioSource>().IsPlaying(), index == 0);
    }
}

TEST_F(Collection, AShortPaletteWrapsRoundItsSwatches) {
    auto& tile = Instantiate<BirdiesMenuFeatureItemSlot>("Collection/PartTile");
    // Two tints for four swatches: the tile goes round again and shows 4, 9, 4, 9.
    const BirdPartPalette palette("hen", BirdPart::PartRarity::Common, {4, 9});
    tile.Setup(&palette, false, false, true);
    std::vector<Color> colors;
    for (const Graphic* swatch : In(tile.Object(), "Swatches").GetComponentsInChildren<Graphic>())
        colors.push_back(swatch->GetColor());
    const Color first = *BirdTints::Find(4), second = *BirdTints::Find(9);
    EXPECT_EQ(colors, std::vector({first, second, first, second}));
}

TEST_F(Collection, EveryShippedPartHasAName) {
    for (const auto& [id, part] : BirdPartCatalog::GlobalPartCatalog()) {
        // Bodies are named after their set in one table, the other parts by their own id in
        // another.
        const bool isBody = part->Type() == BirdPart::PartType::Body;
        EXPECT_TRUE((isBody ? LocalizedString("Birdies", part->PartSetId) : LocalizedString("Parts", id)).Exists())
            << id;
    }
}

TEST_F(Collection, OpeningItFiftyTimesLeavesNoObjectOrTextureBehind) {
    const auto liveObjects = [] {
        return std::pair(Scenes::FindAll<SceneObject>(true).size(), Scenes::FindAll<Component>(true).size());
    };
    const auto before = liveObjects();
    constexpr std::array tabs{"BodyTab", "WingsTab", "PaletteTab", "TrailTab", "CupSoundTab"};
    // Both kinds of pointer notice the end of what they point to without keeping it alive: a
    // QPointer turns null and a weak_ptr expires.
    std::vector<QPointer<QObject>> tiles;
    std::vector<std::weak_ptr<RenderTexture>> films;
    for (size_t visit = 0; visit < 50; ++visit) {
        // Raised directly because the collection is closed at this point and its tabs cannot be
        // tapped. The tab is thus chosen before the menu opens.
        Find<CustomButton>(tabs[visit % tabs.size()]).OnClick.Raise();
        TapAndSettle("CollectionButton");
        for (const SceneObject* tile : Find("Tiles").Children())
            tiles.emplace_back(&tile->AsQObject());
        for (const UITrailRenderer* renderer : Scenes::FindAll<UITrailRenderer>())
            films.push_back(renderer->TrailImageRenderTexture);
        Back();
    }
    EXPECT_EQ(liveObjects(), before);
    // One visit in five is to the trail tab, so ten of the fifty have films. The count also keeps
    // the check below from passing on an empty list.
    EXPECT_EQ(films.size(), 10 * BirdPartCatalog::TrailCatalog().size());
    EXPECT_TRUE(std::ranges::all_of(films, &std::weak_ptr<RenderTexture>::expired));
    EXPECT_TRUE(std::ranges::all_of(tiles, &QPointer<QObject>::isNull));
}

} // namespace
} // namespace pw

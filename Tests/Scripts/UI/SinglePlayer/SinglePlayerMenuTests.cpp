/*
 * Runs the single-player pages on progress recorded in the local account, and checks when each
 * piece of it is revealed. Record writes the results and broadcasts the change; the player info
 * bar counts up first, and the tiles' stars and unlock animations follow. A superstar announcement
 * can hold that chain back until the player has gone through it. The session and the catalogs must
 * be loaded before progress is recorded or a page is opened, because both look up courses.
 */
#include "Scripts/DataManagement/Account/SuperstarReveal.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/SinglePlayer/CourseSelectButton.h"
#include "Scripts/UI/SinglePlayer/HoleSelectButton.h"
#include "Scripts/UI/SinglePlayer/LocalAccount.h"
#include "Scripts/UI/SinglePlayer/PlayerInfo/PlayerInfoUI.h"
#include "Scripts/UI/SinglePlayer/SinglePlayerCourseSelectPanel.h"
#include "Scripts/UI/SinglePlayer/SuperStarUnlockMenu.h"
#include "Tests/ScreenSupport/ScreenTest.h"
#include "Tests/ServerSupport/TestAssets.h"

namespace pw {
namespace {

using enum SkimmoStarRankType;
using Pars = server::TestAssets;

/// The single-player pages over a plain landing menu, on the thirty courses of `TestAssets`.
class SinglePlayerMenus : public ScreenTest {
protected:
    SinglePlayerMenus() {
        Assets::AddRoot(_assets.Path());
        WriteAsset("Strings/Main/test.json", R"({"WORLD": "World", "COURSE": "Course"})");
        WriteAsset("Templates/TestSession.qml", R"(WorldObject {
            SkimmoClientSessionManager { productionEnvironmentConfig: EnvironmentConfigData {} }
        })");
        _session = &Instantiate("TestSession");
        Await(WhenAll(BirdPartCatalog::LoadCachedPartsCatalogAsync(), SkimmoAccountDetails::InitStaticDataAsync(),
                      SkimmoSinglePlayerDetails::InitStaticDataAsync(), ItemCatalog::LoadCachedItemCatalogAsync(),
                      XPLevel::Initialize(), LevelDatabase::Initialize()));
        // What the bar last displayed and whether the superstars menu was seen are static, so they
        // would carry over from the test before. Without the reset a count would not start from 0.
        PlayerInfoUI::ForgetDisplayedValues();
        SuperstarReveal::HasSeenSuperstarsMenu = false;
    }
    ~SinglePlayerMenus() override { MatchScreen::IsTutorialActive = {}; }

    void ShowMenus() {
        SceneObject& root = Show("RectItem { RectItem { Canvas {} CanvasGroup {} GalleryMenu {} } }");
        // The pages share the landing menu's root, so destroying that root removes them all
        // together, as one test does before it shows the menus again.
        for (const std::string page : {"SuperStarUnlock", "CourseSelect", "HoleSelect", "PlayerInfo"})
            Instantiate("SinglePlayer/" + page, &root);
        StepSeconds(1);
    }

    void OpenCourses() {
        Find<SinglePlayerCourseSelectPanel>("CourseSelect").OnWorldSelected(*LevelDatabase::TryGetWorld(0));
        StepSeconds(0.25);
    }

    /// Holes count on through the courses, from 0. It pays nothing.
    static void Record(int firstHole, int count, int flaps) {
        for (int hole = firstHole; hole < firstHole + count; ++hole) {
            // The quotient picks the course and the remainder the hole within it, so one run of
            // holes can cross from a course into the next.
            const Course& course = *LevelDatabase::TryGetCourse(hole / Pars::HolesPerCourse);
            const Hole& data = course.Holes.at(hole % Pars::HolesPerCourse);
            LocalProgress()
                ->EditCourseDetails(course.CourseID)
                .UpdateFlapModeHoleDetails(data.Index, flaps,
                                           data.CalculateStarRank(flaps, SkimmoGameType::LowestFlaps, true));
        }
        // One broadcast follows the whole run, so the pages see many holes as a single change.
        SkimmoAccountDetails::BroadcastAccountDetailsChanged();
    }

    CourseSelectButton& Tile(int course) { return Find<CourseSelectButton>(fmt::format("course{0}", course)); }
    SkimmoStarRankType StarOf(int course, int hole) {
        return Tile(course).Object().GetComponentsInChildren<StarRankingIcon>().at(hole)->CurrentRank();
    }
    std::string TextIn(std::string_view parent, std::string_view name) {
        return Find(parent).FindDescendant(name)->GetComponentInChildren<Label>(true)->Text();
    }
    static bool HasSeenUnlock(const std::string& course) {
        return LocalProgress()->GetCourseDetails(course).HasSeenUnlock;
    }

    server::TestAssets _assets;
    Ref<SceneObject> _session;
};

TEST_F(SinglePlayerMenus, ACourseOpensAtItsStarsAndLooksLockedUntilTheCountUpsAreOver) {
    // Six stars are one short of the seven that course1 asks for, so the tap below must leave the
    // player on the course page.
    Record(0, 6, Pars::GoldFlaps);
    ShowMenus();
    OpenCourses();
    EXPECT_EQ(TextIn("course1", "Requirement"), "7");
    Tap("course1");
    StepSeconds(2);
    EXPECT_TRUE(Find<MenuPanel>("CourseSelect").IsActive());

    // A bronze star counts as the seventh just as a gold one would.
    Record(6, 1, Pars::BronzeFlaps);
    // The star is already in the account, but the tile must not give it away: while the bar
    // counts, it stays locked and the new star stays empty on each frame.
    while (IsBusy(PlayerInfoUI::AnimationState())) {
        ASSERT_TRUE(Tile(1).LooksLocked());
        ASSERT_FALSE(Tile(1).IsUnlockAnimationRunning());
        ASSERT_EQ(StarOf(0, 6), None);
        Step();
    }
    ASSERT_TRUE(StepUntil([&] { return Tile(1).IsUnlockAnimationRunning(); }));
    EXPECT_EQ(StarOf(0, 6), Bronze);
    StepSeconds(2);
    EXPECT_FALSE(Tile(1).LooksLocked());
    Tap("course1");
    StepSeconds(0.5);
    EXPECT_TRUE(Find<MenuPanel>("HoleSelect").IsActive());
}

TEST_F(SinglePlayerMenus, LeavingCompletesAnUnlockAndATileOutOfViewWaitsForItsOwn) {
    Record(0, 35, Pars::GoldFlaps);
    ShowMenus();
    OpenCourses();
    ASSERT_TRUE(StepUntil([&] { return Tile(1).IsUnlockAnimationRunning(); }));
    // Leaving in the middle of course1's unlock must record it as seen at once, along with its
    // stars, which is why no step comes before the checks. Course2 has not had its turn and keeps
    // its unlock for later.
    MenuPanel::PopAsync(true, true);
    EXPECT_TRUE(HasSeenUnlock("course1"));
    EXPECT_EQ(LocalProgress()->GetHoleDetails("course1", 2).LastSeenFlapStarRank(), Gold);
    EXPECT_FALSE(HasSeenUnlock("course2"));

    StepSeconds(1);
    OpenCourses();
    EXPECT_FALSE(Tile(1).LooksLocked());
    StepSeconds(15);
    EXPECT_FALSE(Tile(2).LooksLocked());
    // Course5 has enough stars too, but its tile is out of view. Its unlock waits until scrolling
    // brings it in, so that the player does not miss it.
    EXPECT_TRUE(Tile(5).LooksLocked());
    Tile(5).Object().GetComponentInParent<ScrollView>()->SetHorizontalNormalizedPosition(0.12f);
    EXPECT_TRUE(StepUntil([&] { return HasSeenUnlock("course5"); }, 15));
}

TEST_F(SinglePlayerMenus, TheBarCountsStarsThenExperienceThenBux) {
    ShowMenus();
    const int level3 = XPLevel::GetLevel(3)->Experience;
    // Set before Record, whose broadcast then announces the experience and the star together. The
    // 5 points beyond level 3 are what the bar must show at the end.
    LocalAccount()->SetXP(level3 + 5);
    Record(0, 1, Pars::GoldFlaps);
    const Task<> counting = PlayerInfoUI::CurrentAnimationTask();

    std::vector<std::string> changes;
    std::map<std::string, std::string> shown{{"Stars", "0"}, {"Level", "1"}, {"Bux", "0"}};
    ASSERT_TRUE(StepUntil(
        [&] {
            for (auto& [name, text] : shown) {
                // The exchange stores the new text and hands back the old one, so a difference
                // means that the value changed on this frame. For a level, the entry carries the
                // number just reached.
                if (std::exchange(text, TextIn("PlayerInfo", name)) != TextIn("PlayerInfo", name))
                    changes.push_back(name == "Level" ? "Level " + text : name);
            }
            return counting.IsCompleted();
        },
        20));
    // A count that rises over several frames leaves a run of equal entries, which shrinks to one
    // here. A value that changed again after another had started would still show as an extra
    // entry.
    changes.erase(std::ranges::unique(changes).begin(), changes.end());
    EXPECT_EQ(changes, (std::vector<std::string>{"Stars", "Level 2", "Level 3", "Bux"}));
    EXPECT_EQ(shown["Bux"], std::to_string(LocalAccount()->Bux().Balance));
    EXPECT_EQ(TextIn("PlayerInfo", "Xp"), fmt::format("5 / {0}", XPLevel::GetXpEarningRequirement(3)));

    // A newer change releases whoever waited for the older, and the top level ends on a full bar.
    LocalAccount()->SetXP(XPLevel::GetMaxLevel().Experience + 1000);
    SkimmoAccountDetails::BroadcastAccountDetailsChanged();
    const Task<> replaced = PlayerInfoUI::CurrentAnimationTask();
    StepSeconds(2);
    SkimmoAccountDetails::BroadcastAccountDetailsChanged();
    // Checked without a step in between: the broadcast itself must complete the older task, or
    // whoever awaits it would hang.
    EXPECT_TRUE(replaced.IsCompleted());
    ASSERT_TRUE(StepUntil([] { return !IsBusy(PlayerInfoUI::AnimationState()); }, 20));
    EXPECT_EQ(TextIn("PlayerInfo", "Level"), std::to_string(XPLevel::GetMaxLevel().Level));
    EXPECT_EQ(Find("PlayerInfo").GetComponentInChildren<Slider>()->NormalizedValue(), 1);
}

TEST_F(SinglePlayerMenus, SuperstarsShowAsGoldUntilTheyAreAnnouncedAndThenPulseAgain) {
    Record(0, 1, Pars::SuperFlaps);
    // Starts at hole 1 and runs to the very last one, so each hole has a star and exactly one of
    // them is super.
    Record(1, Pars::CourseCount * Pars::HolesPerCourse - 1, Pars::BronzeFlaps);
    ShowMenus();
    OpenCourses();
    ASSERT_TRUE(StepUntil([&] { return StarOf(0, 0) != None; }));
    EXPECT_EQ(StarOf(0, 0), Gold);

    SuperstarReveal::TriggerSuperStarsUnlockedEvent();
    // The bar is held back from the moment of the trigger, before the menu is shown.
    EXPECT_EQ(PlayerInfoUI::AnimationState(), UIAnimationState::Queued);
    auto& menu = Find<SuperStarUnlockMenu>("SuperStarUnlock");
    menu.Show();
    StepSeconds(3);
    EXPECT_TRUE(menu.IsActive());
    EXPECT_FALSE(Find("Next").IsActiveInHierarchy());
    menu.ShowRewardsView();
    StepSeconds(2);
    // The 1 is the single super star recorded above.
    EXPECT_EQ(TextIn("SuperStarUnlock", "Collected"), "You already have 1!");
    EXPECT_EQ(TextIn("SuperStarUnlock", "Xp"),
              std::to_string(SkimmoAccountDetails::RewardsMap.HoleRewards.GetRewardForStarRank(Super).XP));
    // Seeing the rewards is not enough. The tile turns from gold to super only after Next is
    // tapped.
    EXPECT_EQ(StarOf(0, 0), Gold);
    Tap("Next");
    EXPECT_TRUE(StepUntil([&] { return StarOf(0, 0) == Super; }));
}

TEST_F(SinglePlayerMenus, APendingAnnouncementGoesAboveTheLandingMenuUntilItsTutorialIsDone) {
    SuperstarReveal::TriggerSuperStarsUnlockedEvent();
    ShowMenus();
    // The landing menu and the announcement on top of it.
    ASSERT_EQ(MenuPanel::TraceStack().size(), 2u);
    EXPECT_EQ(SuperStarUnlockMenu::AnimationState(), UIAnimationState::Running);

    // Takes down the root with all its pages, so that the second showing starts afresh with the
    // tutorial done.
    MenuPanel::ActiveMenu()->Object().Parent()->DestroyImmediate();
    LocalAccount()->TutorialProgress.CompleteTutorial(SuperStarUnlockMenu::TutorialId);
    ShowMenus();
    EXPECT_EQ(SuperStarUnlockMenu::AnimationState(), UIAnimationState::Idle);
}

TEST_F(SinglePlayerMenus, NothingWaitsForAnAnnouncementThatHasNoAccountToShow) {
    SuperstarReveal::TriggerSuperStarsUnlockedEvent();
    _session->DestroyImmediate();
    ShowMenus();
    EXPECT_EQ(TakeLog("Cancelling SuperStarsUnlockEvent Show"), 1);
    // Without an account the announcement is cancelled, and the bar must not stay queued behind
    // it.
    EXPECT_EQ(PlayerInfoUI::AnimationState(), UIAnimationState::Idle);
}

TEST_F(SinglePlayerMenus, ATutorialThatAHolePressStartsKeepsTheHoleFromStarting) {
    ShowMenus();
    OpenCourses();
    Tap("course0");
    StepSeconds(0.5);
    int pressed = -1;
    HoleSelectButton::HoleButtonPressed.Subscribe(this, [&](const Hole& hole) {
        pressed = hole.Index;
        // The tutorial begins inside the press event, so a check made before the event would come
        // too early to stop the hole.
        MatchScreen::IsTutorialActive = [] { return true; };
    });
    ClientSessionManager::Singleton()->NetworkSearchEvent.Subscribe(this, [] { ADD_FAILURE() << "It connects."; });
    Tap("Hole7");
    // The buttons are named from 1 and the holes indexed from 0.
    EXPECT_EQ(pressed, 6);
}

TEST_F(SinglePlayerMenus, InALobbyTheMarkerFollowsTheMatchAndThereAreNoStars) {
    Record(0, 7, Pars::GoldFlaps);
    auto& tile = Instantiate<CourseSelectButton>("SinglePlayer/CourseTile");
    tile.SetupCourseButton(*LevelDatabase::TryGetCourseLocation(1), false, false);
    SceneObject& random = Instantiate("SinglePlayer/RandomCourseTile");
    Step();
    EXPECT_FALSE(tile.LooksLocked());
    EXPECT_FALSE(tile.Object().GetComponentInChildren<StarRankingIcon>());

    // The order moves the marker from one tile to the other and then to neither, so each tile is
    // seen both gaining and losing it.
    for (const std::string id : {"course1", "random", "course0"}) {
        SkimmoClientSessionManager::Singleton()->SetMatchDetails({.CourseID = id});
        EXPECT_EQ(tile.Object().FindDescendant("Selected")->IsActiveSelf(), id == "course1");
        EXPECT_EQ(random.FindDescendant("Selected")->IsActiveSelf(), id == "random");
    }
}

} // namespace
} // namespace pw

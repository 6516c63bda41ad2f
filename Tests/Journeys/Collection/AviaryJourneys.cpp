/*
 * Plays the real game against a test server to check what equipping or releasing a second bird
 * does. The fixture lets the game create its account, puts a prepared aviary into the server's
 * database and relaunches, so that each test begins in the aviary with Pip's slot tapped. The
 * tests then compare the screen, the flown bird and the experience in the database.
 */
#include "Tests/Journeys/Support/NewPlayer.h"
#include "Tests/Journeys/Support/Ways.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::HasSubstr;

// Pip's five parts all differ, and none is the canary-a that Fritters wears throughout, so a part
// left over from Fritters would show. The null is a place without a bird and gets no slot in the
// menu: Pip is third in this list but BirdiesMenuSlot[1] on the screen.
constexpr const char* SavedAviary = R"({"equipped": "", "slots": [
    {"id": "", "name": "Fritters", "rarity": "common", "body": "canary-a", "wings": "canary-a", "palette": "canary-a",
     "trail": "canary-a", "cup_sound": "canary-a"},
    null,
    {"id": "pip", "name": "Pip", "rarity": "rare", "body": "toucan", "wings": "hen", "palette": "robin",
     "trail": "postie", "cup_sound": "kiwi"}]})";

/// A player who has a second bird, and has selected it in the aviary.
class AviaryJourney : public testing::Test {
protected:
    // The order matters. The INSERT takes its ids from accounts, so it would add no row before the
    // first launch has signed in. The DELETE leaves the account with this aviary alone, and the
    // relaunch makes the game start from the changed row.
    void SetUp() override {
        ReachLandingMenu(_game);
        _server.Connect().Execute("DELETE FROM entities WHERE type = 'aviary'");
        _server.Connect().Execute("INSERT INTO entities SELECT id, 'aviary', :data FROM accounts",
                                  std::string(SavedAviary));
        Relaunch();
        _game.Do("tap AviaryTab\n wait-for text=Pip\n tap Slots/BirdiesMenuSlot[1]");
    }

    void Relaunch() {
        _game.Restart();
        WaitForLandingMenu(_game);
    }

    // Needs no WHERE because a single player signs in to this server. With no account at all,
    // value() throws.
    int XpOnServer() const { return std::get<0>(_server.Connect().SelectOne<int>("SELECT xp FROM accounts").value()); }

    // Must stay above the game, whose initializer uses it. The game is then also destroyed before
    // its server.
    server::TestServer _server;
    DrivenGame _game{WithServer(_server)};
};

TEST_F(AviaryJourney, AnEquippedBirdIsFlownWithItsTrailAndCupSoundAlsoAfterARestart) {
    _game.Do("tap Slots/BirdiesMenuSlot[1]/Equip\n wait-for Slots/BirdiesMenuSlot[1]/Checkmark");
    EXPECT_FALSE(_game.Shows("Slots/BirdiesMenuSlot[0]/Checkmark"));

    Relaunch();
    _game.Do("tap SinglePlayerButton\n tap WorldSelectButton[0]\n tap CourseSelectButton[0]\n tap Hole1");
    FinishHole(_game, "Courses/Meadow/FirstFlight/01");
    // These values trace back to Pip in SavedAviary: wings "hen" become "wing-hen", cup sound
    // "kiwi" its clip, and trail "postie" the Airmail ribbon.
    EXPECT_EQ(_game.Do("get SkimmoClientBird/SkimmoSkeletonSkin bodySkin"), "toucan");
    EXPECT_EQ(_game.Do("get SkimmoClientBird/SkimmoSkeletonSkin wingSkin"), "wing-hen");
    EXPECT_EQ(_game.Do("get SkimmoClientBird/SkimmoCupSound[1] clip"), "CupSounds/kiwi");
    EXPECT_EQ(_game.Do("get SkimmoClientBird/SkimmoTrail texture"), "Art/Effects/Ribbons/Airmail.svg");
}

TEST_F(AviaryJourney, EquippingInTheDetailsTakesTheReleaseButtonAway) {
    _game.Do("tap Slots/BirdiesMenuSlot[1]/Details\n wait-for BirdDetails/Release");
    _game.Do("tap BirdDetails/text=Equip\n wait-gone BirdDetails/Release\n wait-for BirdDetails/Checkmark");
    _game.Do("tap BirdDetails/Close\n wait-for Slots/BirdiesMenuSlot[1]/Checkmark");
}

TEST_F(AviaryJourney, ReleasingABirdPaysTheExperienceShown) {
    _game.Do("tap Slots/BirdiesMenuSlot[1]/Details\n tap BirdDetails/Release\n wait-for ConfirmationDialog");
    const std::string xp = _game.Do("text BirdDetails/Experience");
    EXPECT_EQ(_game.Do("text ConfirmationDialog/Body"), "PIP will fly away for good, and you get " + xp + " XP.");
    // Declining comes first, to show that opening the question has paid nothing yet.
    _game.Do("tap ConfirmationDialog/text=No\n wait-gone ConfirmationDialog");
    EXPECT_EQ(XpOnServer(), 0);

    _game.Do("tap BirdDetails/Release\n tap ConfirmationDialog/text=Yes\n wait-for Aviary\n wait 8");
    EXPECT_EQ(XpOnServer(), std::stoi(xp));
    EXPECT_THAT(_game.Do("text PlayerInfo"), HasSubstr(xp));
    EXPECT_FALSE(_game.Shows("text=Pip"));
    // Do throws when a step cannot be carried out, so this walk needs no expectation to show that
    // the menus still work after the release.
    _game.Do("tap CollectionButton\n tap TrailTab\n tap BackButton\n wait 1\n tap HomeTab\n tap SinglePlayerButton");
}

TEST_F(AviaryJourney, AReleaseThatFindsNoServerKeepsTheBird) {
    _game.Do("tap Slots/BirdiesMenuSlot[1]/Details\n tap BirdDetails/Release\n wait-for ConfirmationDialog");
    // Killed once the question is open, so that the release itself is the step that meets the dead
    // server.
    _server.Kill();
    _game.Do("tap ConfirmationDialog/text=Yes\n wait-log \"Failed to release bird\"\n wait-gone ConfirmationDialog");
    _game.Do("tap BirdDetails/Close\n wait-for Slots/text=Pip\n errors");
}

} // namespace
} // namespace pw

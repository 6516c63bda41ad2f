/*
 * Runs a real host against scripted guests, which join with a raw payload and make remote calls by
 * number, and checks what the host lets them do and what it sends back. The second half loads
 * levels on a host without guests. DisconnectReason is empty for a guest that is still connected,
 * so a reason of "" still means that it was turned away. Calls and joins take effect as frames are
 * stepped, which is why checks on guests follow a Step.
 */
#include "Tests/Gameplay/Bird/BirdTest.h"

#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Tests/Gameplay/Bird/ScriptedGuests.h"

namespace pw {
namespace {

// The places of the remote calls in their classes.
constexpr unsigned InputCall = 0, FixupCall = 1, RelayCall = 2, KillCall = 3, AliasCall = 5, DisconnectCall = 6;

class Hosting : public BirdTest {
protected:
    Hosting() {
        Start({}, {.GuestTransport = Guests});
        // Has to follow Start, which brings up the network that the guests imitate.
        Guests->Imitate(*Game().Network());
    }

    /// Waits until the guest has had time to get its bird.
    ClientId Join(const std::string& playerId) {
        // An id comes back for a refused guest too, so that its reason can be looked up.
        const ClientId guest = Guests->Join(DumpJson({{"id", playerId}}));
        StepSeconds(1.2);
        return guest;
    }

    SkimmoNetworkBird& BirdOf(const std::string& playerId) {
        return *Ref(Game().TryGetNetworkBirdForPlayerId(playerId));
    }

    /// A press or a release for the tick that lies this far after the last one that the host ran.
    void SendInput(ClientId guest, SkimmoNetworkBird& bird, int id, int ticksAhead, bool isPress = true) {
        // The host's next tick is one ahead, so an input sent with 0 is already one tick late.
        const auto [before, after] = isPress ? std::pair(NONE_DOWN, RIGHT_DOWN) : std::pair(RIGHT_DOWN, NONE_DOWN);
        Guests->Call(guest, bird, InputCall, FlapInput{Game().PresentTick() + ticksAhead, id, before, after});
    }

    const std::shared_ptr<ScriptedGuests> Guests = std::make_shared<ScriptedGuests>();
};

TEST_F(Hosting, APayloadOfTheWrongShapeOrWithTheHostsIdIsRefused) {
    for (const char* payload : {"", "\xff\xfe", "[]", R"({"id":"a")", R"({"id":7})", R"({"id":"host"})",
                                R"({"id":"a","bird_details":[]})", R"({"id":"a","bird_details":{"TotalStars":{}}})"}) {
        const ClientId guest = Guests->Join(payload);
        Step(2);
        EXPECT_EQ(Guests->DisconnectReason(guest), "") << payload;
    }

    const ClientId guest = Guests->Join(R"({"bird_details":{"DisplayName":"Wren"}})");
    StepSeconds(1.2);
    // Without an id in the payload, the player is named after the client id.
    EXPECT_EQ(BirdOf(fmt::format("Player_{}", guest)).DisplayName(), "Wren");
    // The host's bird and this one: the refused payloads have left none behind.
    EXPECT_EQ(Game().Birds().size(), 2u);
}

TEST_F(Hosting, AFullLobbyAdmitsOnlyThoseWhoComeBackAndTheyGetTheirOwnBird) {
    // Seven guests and the host fill the eight places. Client ids count up from 1 here, so client
    // 3 is "guest 3".
    for (int guest = 1; guest < 8; ++guest)
        Join(fmt::format("guest {}", guest));
    SkimmoNetworkBird& bird = BirdOf("guest 3");
    Guests->Leave(3);
    EXPECT_EQ(Guests->DisconnectReason(Join("ninth")), "LobbyFull");
    // The bird stays in the match without a player, and its place stays taken: the ninth player is
    // refused although one guest is gone.
    EXPECT_EQ(bird.ControllingPlayerId(), NoClientId);

    const ClientId back = Join("guest 3");
    // The same player joins while still connected. The newer connection takes over the bird, and
    // the older one is cut off.
    const ClientId backAgain = Join("guest 3");
    EXPECT_TRUE(Guests->DisconnectReason(back));
    EXPECT_EQ(&BirdOf("guest 3"), &bird);
    EXPECT_EQ(bird.ControllingPlayerId(), backAgain);
    EXPECT_EQ(bird.OwnerClientId(), backAgain);
    EXPECT_EQ(bird.BirdColourPalleteId.Value(), 3);
}

TEST_F(Hosting, AKickedPlayerStaysOutAndAnyRemovedBirdFreesItsColour) {
    const ClientId rude = Join("rude");
    // This guest is gone before the kick, so its bird is removed without a player to turn away.
    Guests->Leave(Join("absent"));
    Step(2);
    for (const char* player : {"rude", "absent"})
        Game().KickBirdAndControllingPlayer(BirdOf(player));
    Step(2);
    EXPECT_EQ(Guests->DisconnectReason(rude), "KickedFromMatch");
    EXPECT_EQ(Guests->DisconnectReason(Join("rude")), "KickedFromMatch");

    Join("new");
    // Let in again, unlike "rude": a kick bars the player who was connected when it came.
    Join("absent");
    // The two freed colours are given out again from the lowest; had they stayed taken, the next
    // would be 3.
    EXPECT_EQ(BirdOf("new").BirdColourPalleteId.Value(), 1);
    EXPECT_EQ(BirdOf("absent").BirdColourPalleteId.Value(), 2);
}

TEST_F(Hosting, AGuestCanDisconnectOnlyItselfAndTheHostLeavesInstead) {
    const int& exits = Count(NetworkGameManager::ExitGameEvent);
    const ClientId first = Join("first"), second = Join("second");
    // Its own id comes last, because after that call the guest is gone and the other two would
    // prove nothing.
    for (const ClientId target : {ServerClientId, second, first})
        Guests->Call(first, Game(), DisconnectCall, target, std::optional<std::string>("bye"));
    Step(2);
    EXPECT_EQ(Guests->DisconnectReason(first), "bye");
    EXPECT_FALSE(Guests->DisconnectReason(second));
    // The bird of a guest that asks to go is removed with it, while one whose guest just leaves
    // waits for its return.
    EXPECT_EQ(Game().Birds().size(), 2u);
    EXPECT_EQ(exits, 0);

    Game().RequestDisconnectClientRpc(ServerClientId, std::nullopt);
    EXPECT_EQ(exits, 1);
}

TEST_F(Hosting, AGuestCanSteerAndRenameOnlyItsOwnBird) {
    const ClientId guest = Join("guest");
    SkimmoNetworkBird& own = BirdOf("guest");
    own.SetStateFlag(ACTIVE);
    // The same calls go to the guest's own bird and to the host's; the second round must change
    // nothing.
    for (SkimmoNetworkBird* bird : {&own, &Bird()}) {
        SendInput(guest, *bird, 0, 5);
        SendInput(guest, *bird, 1, 700);
        Guests->Call(guest, *bird, AliasCall, std::optional(std::string(5000, 'x')));
        Guests->Call(guest, *bird, KillCall, DeathCause::ACID, 1);
    }
    Step(10);

    EXPECT_EQ(own.FlapCount(), 1);
    EXPECT_EQ(own.InputQueue().Inputs().size(), 1u);
    // The name of 5000 letters is cut to 16.
    EXPECT_EQ(own.DisplayName(), std::string(16, 'x'));
    EXPECT_EQ(Bird().GameStateBitmask(), ACTIVE | ON_TEE);
    EXPECT_EQ(Bird().DisplayName(), "");
}

TEST_F(Hosting, ALateInputIsMovedOrDroppedAndEveryoneIsTold) {
    const ClientId guest = Join("guest"), watcher = Join("watcher");
    SkimmoNetworkBird& bird = BirdOf("guest");
    bird.SetStateFlag(ACTIVE);
    const int now = Game().PresentTick();
    // Lateness counts from the next tick, now + 1. Seven ticks back is 8 late and dropped; six
    // back is 7 late, the most that is still moved.
    SendInput(guest, bird, 1, -7);
    SendInput(guest, bird, 2, -6);
    Step(10);
    const int later = Game().PresentTick();
    // Just one tick late, but its id is not above the last one taken, 2, so it is dropped as a
    // repeat.
    SendInput(guest, bird, 1, 0, false);
    // Taking the lowest int from a tick would overflow. The lateness reported for it below, later
    // + 1, is that of an input for tick 0.
    Guests->Call(guest, bird, InputCall, FlapInput{std::numeric_limits<int>::min(), 3});
    Step(2);

    using Fixups = std::vector<std::tuple<int, int, int>>;
    // Each entry holds the input's id, its new tick or -1 if dropped, and by how many ticks it was
    // late.
    EXPECT_EQ((Guests->Received<int, int, int>(guest, bird, FixupCall)),
              (Fixups{{1, -1, 8}, {2, now + 1, 7}, {1, -1, 1}, {3, -1, later + 1}}));
    // Fixups go to the sender alone; others learn the new tick from the relayed input.
    EXPECT_EQ((Guests->Received<int, int, int>(watcher, bird, FixupCall)), Fixups());
    EXPECT_EQ(std::get<0>(Guests->Received<FlapInput>(watcher, bird, RelayCall).at(1)).tick, now + 1);
    EXPECT_EQ(bird.FlapCount(), 1);

    SendInput(Join("guest"), bird, 1, 0);
    Step(2);
    EXPECT_EQ(bird.FlapCount(), 2) << "A player who has come back counts inputs from the start.";
}

// A host with the catalogue loaded and a screen cover present, so that a level load runs through
// its transitions as well.
class Levels : public BirdTest {
protected:
    static constexpr const char* First = "Courses/Meadow/FirstFlight/01";
    static constexpr const char* Second = "Courses/Meadow/FirstFlight/02";

    Levels() {
        Await(LevelDatabase::Initialize());
        WorldObject::Create("Cover").AddComponent<TransitionManager>();
        Start();
    }

    static bool IsUncovered() {
        return !TransitionManager::IsWaitingForFadeOut() && !TransitionManager::IsTransitioning();
    }
};

TEST_F(Levels, ALaterLoadSupersedesAnEarlierOneWheneverItComes) {
    const int& reports = Count(NetworkGameManager::ClientLoadedLevelEvent);
    // Each round lets the first load get one frame further before the second cuts in, from the
    // same frame up to 35 frames later.
    for (int frames = 0; frames < 36; ++frames) {
        Game().GetLocalNetworkPlayer()->IsReady.SetValue(true);
        Game().LoadLevel(First);
        EXPECT_FALSE(Game().GetLocalNetworkPlayer()->IsReady.Value());
        Step(frames);
        Game().LoadLevel(Second);
        // Read after the second load has begun, as the first may have finished and reported in the
        // frames before.
        const int reportsBefore = reports;
        ASSERT_TRUE(StepUntil([&] { return reports > reportsBefore && IsUncovered(); })) << frames;

        // Time for a leftover of the first load to show itself by a second report or a second
        // level under the anchor.
        Step(30);
        EXPECT_EQ(reports, reportsBefore + 1);
        EXPECT_EQ(Game().LevelAnchor().Children(), std::vector{Game().CurrentLevelObject()});
        EXPECT_EQ(Game().CurrentLevelObject()->Name(), "FirstFlight-02");
    }
}

TEST_F(Levels, AKeyThatIsNotInTheCatalogueUncoversTheScreenAndEndsTheMatch) {
    const int& exits = Count(NetworkGameManager::ExitGameEvent);
    // As a path this would lead to the first level, but a key has to match the catalogue as it is
    // written.
    Game().LoadLevel(std::string("Courses/../") + First);
    ASSERT_TRUE(StepUntil([&] { return exits == 1; }));
    EXPECT_TRUE(IsUncovered());
    EXPECT_EQ(TakeLog("Failed loading level "), 1);
}

} // namespace
} // namespace pw

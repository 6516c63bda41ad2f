/*
 * Plays matches over UDP on the local machine, with server and client state machines built from
 * QML that the fixture writes as assets. A hosting test calls StartHost, then
 * SetupGameManagerServer to spawn the rules, and only then instantiates the server machine. From
 * there the lobby, countdown, play and round end follow each other as the test steps time, and
 * reporting a level as loaded is what makes a player ready. A second fixture reuses this setup
 * without player objects to check which connections are admitted.
 */
#include "Platform/Net/UdpTransport.h"
#include "Platform/Scene/WorldObject.h"
#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Framework/Network/States/ClientGameStates.h"
#include "Scripts/Framework/Session/SessionManager.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/UdpProxy.h"

#include <QCoreApplication>
#include <QProcess>
#include <gmock/gmock.h>

namespace pw {

using testing::ElementsAre;

/// Loads nothing: a test says when a level is in.
class BareGame : public NetworkGameManager {
public:
    // Tests subtract two readings of this to measure a delay in ticks rather than in seconds.
    int LastTick = 0;

protected:
    // The name has to match both Templates/Rules.qml and the entry in NetworkTemplates that
    // AddPeer fills in.
    Template DetermineGameTypeManager() override { return "Rules"; }
    void ServerFixedUpdate(float) override {}
    void Tick(int tickNumber) override { LastTick = tickNumber; }
};

// Round counts kick-offs, not finished rounds. At 0 the level key is "Hole 1"; the first kick-off
// makes it 1, so the next key is "Hole 2"; the second kick-off makes IsGameOver true while that
// hole is still being played.
class TwoRoundRules : public GameTypeManager {
    Q_OBJECT

public:
    int Round = 0;
    bool HasLevels = true;

    bool IsGameOver() override { return Round == 2; }

    // The co_return makes this a coroutine, so the exception goes to the promise behind the task
    // and not straight to the caller.
    Task<std::string> DetermineLevelKeyAsync() override {
        if (!HasLevels)
            throw Exception("The course is empty.");
        co_return fmt::format("Hole {}", Round + 1);
    }

protected:
    void OnKickOffPlay() override { ++Round; }
};

// Templates/Rules.qml creates this type by name, so QML has to know it.
PW_QML_TYPE(TwoRoundRules)

namespace {

// The phases form a ring, and the only way to the game over state is from the lobby. A finished
// game therefore passes through the lobby once more before it ends.
constexpr auto ServerMachine = R"(WorldObject {
    FSM_Machine { startingState: lobby; startCondition: FSM_Machine.Started }
    WorldObject { ServerLobby_State { id: lobby; lobbyWaitDuration: 0.2; countdownState: countdown; gameOverState: over } }
    WorldObject { ServerCountdown_State { id: countdown; countdownDuration: 1.99; playState: play } }
    WorldObject { ServerPlay_State { id: play; roundEndState: roundEnd } }
    WorldObject { ServerRoundEnd_State { id: roundEnd; roundEndDuration: 0.2; lobbyState: lobby } }
    WorldObject { ServerGameOver_State { id: over } }
})";

// Setup can lead straight into any of the four phases, whichever the match is in. Those four sit
// on objects with an objectName, because that is the name the fixture records when a state is
// entered.
constexpr auto ClientMachine = R"(WorldObject {
    FSM_Machine { startingState: setup }
    WorldObject {
        ClientSetup_State { id: setup; lobbyState: lobby; countdownState: countdown; playState: play; roundEndState: end }
    }
    WorldObject { objectName: "lobby"; ClientLobby_State { id: lobby; countdownState: countdown; gameOverPanel: panel } }
    WorldObject { objectName: "countdown"; ClientCountdown_State { id: countdown; playState: play } }
    WorldObject { objectName: "play"; ClientPlay_State { id: play; roundEndState: end; countdownState: countdown } }
    WorldObject { objectName: "end"; ClientRoundEnd_State { id: end; lobbyState: lobby } }
    WorldObject { TarvoUIPanel { id: panel } }
})";

// Takes Json and not a string so that a test can also send an id of the wrong type, such as 7 or
// an array.
std::string PayloadWithId(const Json& id) {
    return DumpJson({{"account_details", {{"id", id}}}});
}

class Match : public EngineTest {
protected:
    // The assets come first because Session is instantiated from one of them right here. The
    // machines are only written, and each test instantiates the ones it needs.
    Match() {
        WriteAsset("Templates/Player.qml", "WorldObject { NetworkObject {} NetworkPlayer {} }");
        WriteAsset("Templates/Rules.qml", "WorldObject { NetworkObject {} TwoRoundRules {} }");
        WriteAsset("Templates/Session.qml",
                   "WorldObject { SessionManager { productionEnvironmentConfig: EnvironmentConfigData {} } }");
        WriteAsset("Templates/ServerMachine.qml", ServerMachine);
        WriteAsset("Templates/ClientMachine.qml", ClientMachine);
        Session = &Instantiate<SessionManager>("Session");
        Network = &AddPeer("host");
        Game = &AddGameObject().AddComponent<BareGame>();
        // Stands in for a player who is ready as soon as the level is in. Without it a reported
        // level would leave IsReady unset and the lobby would go on waiting.
        NetworkGameManager::ClientLoadedLevelEvent.Subscribe(
            this, [](NetworkPlayer* player) { player->IsReady.SetValue(true); });
    }

    // Called from this destructor because its body runs while the members of Match still exist;
    // they are gone by the time the base destructor runs.
    ~Match() override { EndLife(); }

    NetworkManager& AddPeer(const std::string& playerId) {
        auto& peer = WorldObject::Create("Network").AddComponent<NetworkManager>();
        peer.PlayerTemplate = "Player";
        peer.NetworkTemplates = {"Rules"};
        peer.ConnectionData = PayloadWithId(playerId);
        return peer;
    }

    static SceneObject& AddGameObject() {
        SceneObject& object = WorldObject::Create("Game");
        object.AddComponent<NetworkObject>().SceneKey = "Game";
        return object;
    }

    // Port 0 lets the system pick a free port, so the real number is read only after the host has
    // started.
    std::uint16_t StartHost() {
        const auto transport = std::make_shared<UdpTransport>("127.0.0.1", 0);
        Network->SetTransport(transport);
        EXPECT_TRUE(Network->StartHost());
        return transport->Port();
    }

    static Ref<TwoRoundRules> Rules() { return GameTypeManager::Singleton<TwoRoundRules>(); }
    // Also false while there are no rules at all, so a guest can poll it before the rules have
    // reached it.
    static bool IsIn(ServerStateType phase) { return Rules() && Rules()->CurrentServerState() == phase; }

    void StartClientMachine() {
        const SceneObject& machine = Instantiate("ClientMachine");
        GameOverPanel = machine.GetComponentInChildren<TarvoUIPanel>();
        for (FSM_State* state : machine.GetComponentsInChildren<ClientGame_BaseState>()) {
            // Setup is left out of the record, so the expected lists begin with the first real
            // phase.
            if (!dynamic_cast<ClientSetup_State*>(state))
                state->EnterStateEvent.Subscribe(this, [this, state] { ClientStates.push_back(state->Name()); });
        }
    }

    Ref<SessionManager> Session;
    Ref<NetworkManager> Network;
    Ref<BareGame> Game;
    Ref<TarvoUIPanel> GameOverPanel;
    std::vector<std::string> ClientStates;
};

// Each pass of the loop plays one hole. The kick-off is timed from the tick on which it was
// scheduled to the tick on which play began.
TEST_F(Match, TheLobbyWaitsForEveryPlayerInEveryRoundAndPlayBeginsOnTheKickOffTick) {
    StartHost();
    ASSERT_TRUE(Game->SetupGameManagerServer());
    Instantiate("ServerMachine");
    StartClientMachine();
    int scheduledAt = 0, kickedOffAt = 0;
    NetworkGameManager::KickOffPlayTickSet.Subscribe(this, [&] { scheduledAt = Game->LastTick; });
    NetworkGameManager::KickOffPlayEvent.Subscribe(this, [&] { kickedOffAt = Game->LastTick; });

    for (const char* level : {"Hole 1", "Hole 2"}) {
        // A minute is 300 times the lobby's wait of 0.2 seconds, so only the missing ready player
        // can be holding it. On the second pass this also shows that readiness from the first
        // round does not carry over.
        StepSeconds(60);
        ASSERT_TRUE(IsIn(ServerStateType::Lobby));
        EXPECT_EQ(Game->CurrentLevelName, level);

        Game->ReportClientLoadedLevelRpc();
        ASSERT_TRUE(StepUntil([] { return IsIn(ServerStateType::Play); }));
        // The countdown lasts 1.99 seconds, which at 60 ticks a second is 119.4, or 119 whole
        // ticks.
        EXPECT_EQ(kickedOffAt - scheduledAt, 119);
        EXPECT_FALSE(GameOverPanel->IsShowing);
        Rules()->EndRoundRpc();
    }

    ASSERT_TRUE(StepUntil([] { return IsIn(ServerStateType::GameOver); }));
    // Two full rounds give eight entries. The ninth is the lobby that finds the game over, and the
    // panel is showing only after that.
    EXPECT_THAT(ClientStates,
                ElementsAre("lobby", "countdown", "play", "end", "lobby", "countdown", "play", "end", "lobby"));
    EXPECT_TRUE(GameOverPanel->IsShowing);
}

TEST_F(Match, ALobbyThatCannotChooseALevelLeavesTheGame) {
    StartHost();
    ASSERT_TRUE(Game->SetupGameManagerServer());
    // Has to be set before the server machine exists, since its lobby asks for a level key once it
    // runs.
    Rules()->HasLevels = false;
    Instantiate("ServerMachine");
    int exits = 0;
    NetworkGameManager::ExitGameEvent.Subscribe(this, [&] { ++exits; });

    StepSeconds(1);

    EXPECT_EQ(exits, 1);
    EXPECT_EQ(TakeLog("The course is empty."), 1);
}

TEST_F(Match, RulesCanBeReplacedWithinAFrameButNeverExistTwice) {
    StartHost();
    ASSERT_TRUE(Game->SetupGameManagerServer());
    // No frame is stepped between the despawn and the next setup, so the old rules must give up
    // their place at once and not at the end of the frame.
    Rules()->GetNetworkObject().Despawn();
    ASSERT_TRUE(Game->SetupGameManagerServer());
    const auto rules = Rules();

    // The failed third setup must leave the second rules registered and spawned, which is why they
    // were kept in a variable for comparison.
    EXPECT_THROW(Game->SetupGameManagerServer(), InvalidOperationException);
    EXPECT_EQ(TakeLog("TwoRoundRules~ SingletonNetworkComponent of this type already exists!"), 1);
    EXPECT_EQ(Rules(), rules);
    EXPECT_TRUE(rules->IsSpawned());
}

// A process holds one match, so the guest is this same test run again in a second process.
TEST_F(Match, AGuestJoiningOverABadLineFollowsTheMatchButCannotEndARound) {
    using namespace std::chrono_literals;
    constexpr auto portVariable = "PELLOWICK_TEST_HOST_PORT";

    // The variable is unset in the process that hosts, which reads as 0 and skips this branch. The
    // guest finds the proxy's port there, plays its part and returns before the hosting code.
    if (const int port = qEnvironmentVariableIntValue(portVariable)) {
        Network->ConnectionData = PayloadWithId("guest");
        Network->SetTransport(std::make_shared<UdpTransport>("127.0.0.1", port));
        ASSERT_TRUE(Network->StartClient());
        StartClientMachine();
        ASSERT_TRUE(WaitFor([&] { return Game->CurrentLevelName == "Hole 1" && IsIn(ServerStateType::Lobby); }));
        // The guest never sets these details itself, so the value 8 can only have come from the
        // host.
        EXPECT_EQ(Session->MatchDetailsPayload(), Json({{"max_players", 8}}));
        EXPECT_TRUE(Game->GetLocalPlayerComponent()->IsLocalPlayer());

        Game->ReportClientLoadedLevelRpc();
        ASSERT_TRUE(WaitFor([] { return IsIn(ServerStateType::Play) && Rules()->Round == 1; }));
        // Both calls are made by a guest and must be refused. The report after them serves as a
        // marker: once the host has counted it, it expects to have logged both refusals.
        Rules()->EndRoundRpc();
        Rules()->RestartRoundRpc();
        Game->ReportClientLoadedLevelRpc();

        ASSERT_TRUE(WaitFor([&] { return Game->CurrentLevelName == "Hole 2"; }));
        // The extra report came during play of the first hole, and it must not count as being
        // ready for the second.
        EXPECT_FALSE(Game->GetLocalPlayerComponent()->IsReady.Value());
        EXPECT_THAT(ClientStates, ElementsAre("lobby", "countdown", "play", "end", "lobby"));
        return;
    }

    Session->SetMatchDetailsPayload({{"max_players", 8}});
    const UdpProxy proxy(StartHost(), {.Delay = 100ms, .Jitter = 20ms, .Loss = 0.05});
    ASSERT_TRUE(Game->SetupGameManagerServer());
    Instantiate("ServerMachine");
    int reports = 0;
    // Counts reports from both sides: the guest's first makes 1, the host's own makes 2, and the
    // guest's marker after its refused calls makes 3.
    NetworkGameManager::ClientLoadedLevelEvent.Subscribe(this, [&] { ++reports; });

    QProcess guest;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(portVariable, QString::number(proxy.Port()));
    guest.setProcessEnvironment(environment);
    guest.setProcessChannelMode(QProcess::ForwardedChannels);
    const QString self = testing::UnitTest::GetInstance()->current_test_info()->name();
    // The filter runs just this test in the new process, under its own name, so renaming the test
    // needs no change here.
    guest.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Match." + self});

    ASSERT_TRUE(WaitFor([&] { return reports == 1; }));
    Game->ReportClientLoadedLevelRpc();
    ASSERT_TRUE(WaitFor([&] { return reports == 3; }));
    // Still in play after the guest's attempts, so the round ends only through the host's own call
    // below.
    EXPECT_TRUE(IsIn(ServerStateType::Play));
    EXPECT_EQ(TakeLog("may not make this call"), 2);
    Rules()->EndRoundRpc();

    ASSERT_TRUE(WaitFor([&] { return guest.state() == QProcess::NotRunning; }));
    EXPECT_EQ(guest.exitStatus(), QProcess::NormalExit);
    // A test program returns 0 only if its tests passed, so this carries the guest's expectations
    // over to the host.
    EXPECT_EQ(guest.exitCode(), 0);
    EXPECT_TRUE(WaitFor([&] { return Game->ConnectedPlayers.size() == 1; }));
}

/// Guests in the host's own process. They get as far as being admitted, and have no players.
class Approval : public Match {
protected:
    Approval() { Network->PlayerTemplate = {}; }

    // Returns once the guest has an answer either way: admitted guests are connected, and refused
    // ones have stopped listening.
    NetworkManager& Knock(std::uint16_t port, std::string payload) {
        AddGameObject();
        NetworkManager& guest = AddPeer("");
        guest.PlayerTemplate = {};
        guest.ConnectionData = std::move(payload);
        guest.SetTransport(std::make_shared<UdpTransport>("127.0.0.1", port));
        EXPECT_TRUE(guest.StartClient());
        EXPECT_TRUE(WaitFor([&] { return guest.IsConnectedClient() || !guest.IsListening(); }));
        return guest;
    }

    // Raises the approval event directly, so an answer can be checked without a guest or a
    // transport.
    bool Approves(const ConnectionApprovalRequest& request) {
        ConnectionApprovalResponse response;
        Network->ConnectionApprovalEvent.Raise(request, response);
        return response.Approved;
    }
};

TEST_F(Approval, PayloadsThatAreBrokenOrClaimTheHostAreRefused) {
    const std::uint16_t port = StartHost();
    // Among these are a payload cut off before its braces close, 30,000 nested arrays, ids that
    // are not strings, and the host's own id.
    const std::string payloads[] = {
        "",
        "\xff\xfe\x01 noise",
        "[]",
        "{}",
        R"({"account_details": "ann"})",
        PayloadWithId("ann").substr(0, 25),
        std::string(30'000, '[') + std::string(30'000, ']'),
        PayloadWithId(7),
        PayloadWithId(Json::array()),
        PayloadWithId("host"),
    };
    for (const std::string& payload : payloads)
        EXPECT_FALSE(Knock(port, payload).IsListening()) << payload.substr(0, 40);

    // Ten refusals must leave no payload behind, so only the host's remains.
    EXPECT_EQ(Session->GetPayloadCount(), 1);
    EXPECT_EQ(Session->GetNetworkIdForPlayerId("host"), ServerClientId);
    // An account without an id is admitted, unlike a payload without an account. The host is 0 and
    // the ten refused guests used up 1 to 10, so this one is 11 and is named after that number.
    EXPECT_TRUE(Knock(port, R"({"account_details": {}})").IsConnectedClient());
    EXPECT_EQ(Session->GetPlayerIdForNetworkId(11), "Player_11");
}

TEST_F(Approval, AReturningPlayerReplacesItsOlderConnection) {
    const std::uint16_t port = StartHost();
    NetworkManager& older = Knock(port, PayloadWithId("ann"));
    EXPECT_TRUE(Knock(port, PayloadWithId("ann")).IsConnectedClient());

    EXPECT_TRUE(WaitFor([&] { return !older.IsListening(); }));
    // The host is 0, the older connection was 1 and the newer is 2. The player's id must now lead
    // to 2.
    EXPECT_THAT(Network->ConnectedClientsIds(), ElementsAre(0, 2));
    EXPECT_EQ(Session->GetNetworkIdForPlayerId("ann"), 2u);
}

TEST_F(Approval, AServerWithoutAPlayerAdmitsOnlyThoseItExpectsUnderTheirOwnIdentity) {
    // Storing a payload for a player beforehand is what makes the server expect that player.
    Session->SetPayloadDetailsForPlayer("ann", Json::object(), false);
    ASSERT_TRUE(Network->StartServer());

    EXPECT_FALSE(Approves({1, PayloadWithId("bob")}));
    // The payload names an expected player, but the request carries a different identity, so the
    // two must agree for approval.
    EXPECT_FALSE(Approves({2, PayloadWithId("ann"), "bob"}));
    EXPECT_TRUE(Approves({3, PayloadWithId("ann"), "ann"}));
}

} // namespace
} // namespace pw

#include "MatchTests.moc"

/*
 * Drives the client session through sign-in, logout, LAN, relay and matchmaking with scripted
 * online services, so that each answer and failure is chosen by the test. The fixture joins a
 * session, a network manager and those services, and records the session's events in one list.
 * Tests empty that list after each step and compare order as well as content. The last test
 * instead loads a small scene and checks which application states follow from the session's
 * events.
 */
#include "Platform/Core/KeyValueStore.h"
#include "Platform/Net/NetworkManager.h"
#include "Platform/Net/UdpTransport.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Framework/Session/MatchDetailsHelper.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"
#include "Tests/Support/EngineTest.h"

#include <deque>
#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Status = MatchAssignment::StatusType;

// Answers without any network. Failures are thrown as RequestFailedException with a code, so a
// test can follow that code to where the session reports it.
struct ScriptedServices : IOnlineServices {
    bool IsReachable = true;
    bool RefusesSignIn = false;
    // Each poll uses up one answer. An empty optional means that there is no assignment yet, while
    // an empty queue makes the request itself fail.
    std::deque<std::optional<MatchAssignment>> TicketAnswers;

    bool IsInternetReachable() const override { return IsReachable; }
    bool IsInitialized() const override { return true; }
    Task<> InitializeAsync(std::string) override { return {}; }
    // Never signed in, so an attempt to authenticate cannot skip the sign-in that RefusesSignIn
    // controls.
    bool IsSignedIn() const override { return false; }
    std::string PlayerId() const override { return "me"; }

    Task<> SignInAnonymouslyAsync() override {
        if (RefusesSignIn)
            throw RequestFailedException(51, "Refused.");
        co_return;
    }

    Task<JoinRelayData> JoinAllocationAsync(std::string joinCode) override {
        if (joinCode != "ABC234")
            throw RequestFailedException(404, "No such code.");
        co_return JoinRelayData();
    }

    // The two overloads give their transports different addresses, which is how a test tells
    // whether the session hosted or joined.
    std::shared_ptr<Transport> CreateRelayTransport(const HostRelayData&) override {
        return std::make_shared<UdpTransport>("relay host", 0);
    }
    std::shared_ptr<Transport> CreateRelayTransport(const JoinRelayData&) override {
        return std::make_shared<UdpTransport>("relay guest", 0);
    }

    Task<std::optional<MatchAssignment>> GetTicketAsync(std::string) override {
        if (TicketAnswers.empty())
            throw RequestFailedException(500, "Lost the ticket.");
        // Copied and not referenced, because pop_front destroys the element before it is returned.
        const auto answer = TicketAnswers.front();
        TicketAnswers.pop_front();
        co_return answer;
    }
};

// Replaces what a real backend would do. It keeps what it was asked to save or allocate, so tests
// can look at it afterwards.
class BackedSession : public ClientSessionManager {
public:
    // Authentication stays pending until a test completes this source, which makes it possible to
    // start a second attempt during the first.
    TaskSource<SharedSessionStatus> Authentication;
    int AllocatedConnections = 0;
    Json SavedAccount;

protected:
    void OnServicesInitialized(bool) override {}
    void SaveLocalAccountDetails() override { SavedAccount = AccountPayload(); }
    Json GetConnectionPayload() override { return {{"hello", 1}}; }
    Task<SharedSessionStatus> AuthenticatePlayerAsync() override { return Authentication.GetTask(); }
    Task<std::string> CreateMatchTicketTask(Ref<MatchPlayConfigData>) override { co_return "ticket"; }

    // Always hands out the one join code that JoinAllocationAsync accepts, so a hosted relay can
    // also be joined.
    Task<HostRelayData> AllocateRelayServerAndGetJoinCode(int maxConnections, std::optional<std::string>) override {
        AllocatedConnections = maxConnections;
        HostRelayData allocation;
        allocation.JoinCode = "ABC234";
        co_return allocation;
    }
};

class SessionFlow : public EngineTest {
protected:
    SessionFlow() {
        Session.OnlineServices = Services;
        // The session is created without an environment config and logs that. Taking the message
        // here keeps it out of the way of the tests' own log checks.
        TakeLog("Environment ConfigData not set!");
        Session.NetworkSearchEvent.Subscribe(this, [this] { Events.push_back("search"); });
        SessionManager::MatchDetailsUpdatedEvent.Subscribe(this, [this] { Events.push_back("details"); });
        Session.ConnectReadyEvent.Subscribe(this,
                                            [this](bool isReady) { Events.push_back(isReady ? "ready" : "failed"); });
    }

    // Empties the list as it returns it, so the next check sees only what happened since.
    std::vector<std::string> TakeEvents() { return std::exchange(Events, {}); }
    // The cast is to a reference, so a transport of another kind throws std::bad_cast instead of
    // giving a wrong address.
    std::string TransportAddress() const { return dynamic_cast<UdpTransport&>(*Network.GetTransport()).Address(); }

    std::shared_ptr<ScriptedServices> Services = std::make_shared<ScriptedServices>();
    // Members are initialized in the order of declaration, so the network manager exists before
    // the session does.
    NetworkManager& Network = WorldObject::Create("Network").AddComponent<NetworkManager>();
    BackedSession& Session = WorldObject::Create("Session").AddComponent<BackedSession>();
    std::vector<std::string> Events;
};

TEST_F(SessionFlow, LinkingReplacesWhatEitherSideWasLinkedTo) {
    Session.LinkPlayerIdAndNetworkId("ann", 5);
    Session.LinkPlayerIdAndNetworkId("bob", 7);
    Session.LinkPlayerIdAndNetworkId("cat", 9);
    // Breaks two links at once: ann leaves 5 and bob loses 7. Unlinking 5 afterwards finds
    // nothing, and both maps must still mirror each other.
    Session.LinkPlayerIdAndNetworkId("ann", 7);
    Session.UnLinkNetworkId(5);
    EXPECT_THAT(Session.PlayerNetworkIdMap(), ElementsAre(Pair("ann", 7), Pair("cat", 9)));
    EXPECT_THAT(Session.NetworkPlayerIdMap(), ElementsAre(Pair(7, "ann"), Pair(9, "cat")));

    Session.SetPayloadDetailsForPlayer("ann", {{"try", 1}}, false);
    // With false as the last argument a payload that is already there stays, so the first try is
    // the one read back.
    Session.SetPayloadDetailsForPlayer("ann", {{"try", 2}}, false);
    // Nobody is linked to 5 any more, so ann's payload must survive this. Removing by 7 further
    // down does reach it.
    Session.RemovePayloadDetailsForClientId(5);
    EXPECT_EQ(Session.GetPayloadDetailsForPlayer("ann")["try"], 1);
    // Asking for a player without a payload gives an empty object and stores nothing, as the final
    // count of 0 confirms.
    EXPECT_EQ(Session.GetPayloadDetailsForPlayer("bob"), Json::object());
    Session.RemovePayloadDetailsForClientId(7);
    EXPECT_EQ(Session.GetPayloadCount(), 0);
}

TEST_F(SessionFlow, RefusedAuthenticationsReportWhyAndLeaveTheStoredAccountAlone) {
    const Json stored{{"stars", 12}};
    Session.SetAccountPayload(stored);
    std::vector<int> codes;
    Session.SessionStatusChangedEvent.Subscribe(
        this, [&](const SessionStatus&, const SessionStatus& now) { codes.push_back(now.ErrorCode); });

    Services->IsReachable = false;
    EXPECT_EQ(Await(Session.AuthenticatePlayer())->ErrorCode, SessionErrorCodes::InternetNotReachable);
    Services->IsReachable = Services->RefusesSignIn = true;
    EXPECT_EQ(Await(Session.AuthenticatePlayer())->ErrorCode, 51);
    Services->RefusesSignIn = false;
    // Left pending on purpose, so that the next attempt meets one in progress. Its result is
    // awaited only after the source is completed below.
    const auto first = Session.AuthenticatePlayer();
    EXPECT_EQ(Await(Session.AuthenticatePlayer())->ErrorCode, SessionErrorCodes::AuthenticationInProgress);
    // None of the three refusals may have replaced the account with an empty or partial one.
    EXPECT_EQ(Session.SavedAccount, stored);
    EXPECT_EQ(TakeLog("Failed"), 3);

    const auto account = std::make_shared<Json>(Json{{"stars", 20}});
    const auto success = std::make_shared<SessionStatus>(true, account, 0, "");
    Session.Authentication.SetResult(success);
    // A separate object with the same contents. It must not count as a change, so the list of
    // codes below holds a single 0 for the success.
    Session.SetCurrentSessionStatus(std::make_shared<SessionStatus>(*success));
    EXPECT_TRUE(Await(first)->IsAuthenticated && Session.IsAuthenticated());
    EXPECT_EQ(Session.SavedAccount, *account);
    // The refused sign-in gave its caller 51, yet that code is not among the changes heard here.
    EXPECT_THAT(codes, ElementsAre(2, 1, 0));

    // A completed source cannot be completed again, so the next attempt needs a new one.
    Session.Authentication = {};
    const auto broken = Session.AuthenticatePlayer();
    Session.Authentication.SetException(Exception("Broken."));
    // An unexpected exception reaches the caller instead of becoming a status. The flag must be
    // cleared even so, or later attempts would be turned away as already in progress.
    EXPECT_THROW(Await(broken), Exception);
    EXPECT_FALSE(Session.IsAttemptingAuthentication);
}

TEST_F(SessionFlow, OnlyAForgettingLogoutDeletesTheStoredAccount) {
    PreferencesStore().SetString("account_details", "{}");
    Await(Session.LogoutAsync(false));
    EXPECT_TRUE(PreferencesStore().HasKey("account_details"));
    // Writes the key to disk first. After the restart it can be missing only if the forgetting
    // logout also changed the stored file.
    PreferencesStore().Save();
    Await(Session.LogoutAsync(true));
    RestartEngine();
    EXPECT_FALSE(PreferencesStore().HasKey("account_details"));
}

TEST_F(SessionFlow, ALanSessionIsReadyAMomentAfterItsDetailsWhichReadWithoutBeingWritten) {
    EXPECT_EQ(MatchDetailsHelper::MaxPlayers(), 4);
    EXPECT_EQ(MatchDetailsHelper::GameType(), "default");
    EXPECT_EQ(MatchDetailsHelper::LevelName(), "default");
    EXPECT_EQ(MatchDetailsHelper::RelayCode(), "");
    // Reading the four defaults above must not have written them into the payload.
    EXPECT_EQ(Session.MatchDetailsPayload(), Json::object());
    MatchDetailsHelper::SetRelayCode("ABC234");
    EXPECT_EQ(Session.MatchDetailsPayload(), Json({{"relay_code", "ABC234"}}));
    // Setting a single detail through the helper raises no event, unlike the new payload that
    // ConnectLAN brings.
    EXPECT_THAT(TakeEvents(), IsEmpty());

    const Task<> lan = Session.ConnectLAN(NetworkConnectType::Client, "10.0.0.9", 8421, {{"level_name", "Hole"}});
    // Both events arrive before any frame is stepped, so this part of ConnectLAN runs within the
    // call itself.
    EXPECT_THAT(TakeEvents(), ElementsAre("search", "details"));
    EXPECT_EQ(TransportAddress(), "10.0.0.9");
    EXPECT_EQ(Network.ConnectionData, R"({"hello":1})");
    EXPECT_EQ(MatchDetailsHelper::LevelName(), "Hole");
    // The new payload replaces the old one as a whole, so the relay code set earlier is gone.
    EXPECT_EQ(MatchDetailsHelper::RelayCode(), "");
    // Nothing has happened at 0.05 seconds and the session is ready by 0.15, so the wait lies
    // between the two. The connection type stays None until then.
    StepSeconds(0.05);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Session.SessionConnectionType, NetworkConnectType::None);
    StepSeconds(0.1);
    EXPECT_TRUE(lan.IsCompletedSuccessfully());
    EXPECT_THAT(TakeEvents(), ElementsAre("ready"));
    EXPECT_EQ(Session.SessionConnectionType, NetworkConnectType::Client);
}

TEST_F(SessionFlow, ARelayIsHostedAndJoinedAndAFailureIsReportedTwice) {
    Await(Session.HostRelayServer({{"max_players", 8}}));
    EXPECT_THAT(TakeEvents(), ElementsAre("search", "details", "details", "ready"));
    EXPECT_EQ(Session.SessionConnectionType, NetworkConnectType::Host);
    EXPECT_EQ(Session.GetRelayJoinCode(), "ABC234");
    // The number of connections to allocate comes from max_players in the match details.
    EXPECT_EQ(Session.AllocatedConnections, 8);
    EXPECT_EQ(TransportAddress(), "relay host");
    EXPECT_EQ(Network.ConnectionData, R"({"hello":1})");

    // The failure shows up both as an exception from the task and as a "failed" event. It also
    // takes the connection type from Host back to None.
    EXPECT_THROW(Await(Session.JoinRelayServer("WRONG2")), RequestFailedException);
    EXPECT_THAT(TakeEvents(), ElementsAre("search", "failed"));
    EXPECT_EQ(Session.SessionConnectionType, NetworkConnectType::None);

    Await(Session.JoinRelayServer("ABC234"));
    EXPECT_THAT(TakeEvents(), ElementsAre("search", "ready"));
    EXPECT_EQ(Session.SessionConnectionType, NetworkConnectType::Client);
    EXPECT_EQ(TransportAddress(), "relay guest");

    Session.OnlineServices = nullptr;
    EXPECT_THROW(Await(Session.HostRelayServer(Json::object())), InvalidOperationException);
    // Without services the first details event still comes, but not the second one seen when
    // hosting worked.
    EXPECT_THAT(TakeEvents(), ElementsAre("search", "details", "failed"));
}

TEST_F(SessionFlow, MatchmakingPollsUntilTheAssignmentIsFinal) {
    const auto search = [this](decltype(ScriptedServices::TicketAnswers) answers) {
        Services->TicketAnswers = std::move(answers);
        const Task<> flow = Session.JoinMatchedPlayAsync({});
        // The task has to complete normally even when no match is made. Matchmaking reports
        // failure through the event alone, unlike the relay calls.
        EXPECT_TRUE(StepUntil([&] { return flow.IsCompletedSuccessfully(); }));
        return TakeEvents().back();
    };
    // Set by name through Qt, which takes a misspelled name as a new dynamic property, so the name
    // must match the declared one exactly.
    Session.setProperty("matchToken", "1234");

    EXPECT_EQ(search({MatchAssignment{Status::InProgress}, MatchAssignment{Status::Timeout}}), "failed");
    EXPECT_EQ(TakeLog("Failed to make match."), 1);
    // With no answers left the very first poll throws, and the search still has to end as
    // "failed".
    EXPECT_EQ(search({}), "failed");

    // An empty answer means polling goes on. The second answer is final, and its address is the
    // one the transport gets.
    EXPECT_EQ(search({std::nullopt, MatchAssignment{Status::Found, "10.0.0.7", 9000}}), "ready");
    EXPECT_EQ(Session.SessionConnectionType, NetworkConnectType::Client);
    EXPECT_EQ(TransportAddress(), "10.0.0.7");
    // The session's own payload is kept, and the account is added to it with the id from PlayerId
    // and the token set above.
    EXPECT_EQ(Network.ConnectionData, R"({"hello":1,"account_details":{"id":"me","match_token":"1234"}})");
}

using AppFlow = EngineTest;

// The alias only gives this test a suite name of its own; the fixture is EngineTest unchanged.
TEST_F(AppFlow, StartUpEndsEvenOnARefusalAndTheMenusFollowASearch) {
    WriteAsset("Templates/Session.qml", R"(WorldObject {
        ServicesClientSessionManager { productionEnvironmentConfig: EnvironmentConfigData {} }
    })");
    WriteAsset("Scenes/Start.qml", R"(Scene { WorldObject {
        NetworkManager {}
        Master_Machine { clientInitState: init; startingState: init }
        WorldObject {
            ClientInit_State { id: init; requiredScene: "Start"; homeState: home
                               managerType: ClientInit_State.Services; servicesClientSessionManagerTemplate: "Session" }
        }
        WorldObject {
            Home_State { id: home; connectState: connecting }
            WorldObject { objectName: "Submachines"; WorldObject {
                FSM_Machine { startingState: menus }
                WorldObject { Menus_State { id: menus; searchingState: searching } }
                WorldObject { Searching_State { id: searching; menusState: menus } }
            } }
        }
        WorldObject { Connect_State { id: connecting; homeState: home; gameState: game } }
        WorldObject { Game_State { id: game; homeState: home } }
    } })");
    std::vector<std::string> entered;
    // Subscribes before the first step, so the initial states are recorded too.
    for (FSM_State* state : Scenes::Load("Start").GetComponentsInChildren<FSM_State>())
        state->EnterStateEvent.Subscribe(this, [&entered, state] { entered.push_back(TypeNameOf(*state)); });
    const auto takeEntered = [&] { return std::exchange(entered, {}); };

    Step(2);
    // Start-up is refused here, and the application must still arrive at its menus.
    EXPECT_EQ(TakeLog("Internet not reachable."), 1);
    EXPECT_THAT(takeEntered(), ElementsAre("ClientInit_State", "Home_State", "Menus_State"));

    const auto session = ClientSessionManager::Singleton();
    Await(session->JoinMatchedPlayAsync({}));
    // The search fails, so the inner machine returns to the menus while the outer one never leaves
    // Home_State.
    EXPECT_THAT(takeEntered(), ElementsAre("Searching_State", "Menus_State"));

    // This scene has no game to set up.
    session->ConnectLAN(NetworkConnectType::Host, "127.0.0.1", 0, Json::object());
    StepSeconds(0.5);
    EXPECT_EQ(TakeLog("Failed to set up GameTypeManager"), 1);
    // The connection succeeds and the game state is entered, but setting up the rules fails. That
    // leads back home, with the network stopped and the connection type reset.
    EXPECT_THAT(takeEntered(),
                ElementsAre("Searching_State", "Connect_State", "Game_State", "Home_State", "Menus_State"));
    EXPECT_FALSE(NetworkManager::Singleton()->IsListening());
    EXPECT_EQ(session->SessionConnectionType, NetworkConnectType::None);
}

} // namespace
} // namespace pw

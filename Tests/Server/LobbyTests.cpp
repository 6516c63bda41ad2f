/*
 * Checks that lobbies stay available under load and end when they should. The first test floods a
 * real server from several loopback addresses at once and then hosts as an ordinary player. The
 * second drives a Switchboard directly, with links that do nothing and times passed in as numbers,
 * so it can fill the relay and let the host deadline pass without waiting.
 */
#include "Server/Relay/Switchboard.h"
#include "Tests/Server/ServerTest.h"

#include <fmt/format.h>

#include <future>

namespace pw::server {

ON_BOTH_DATABASES(Lobbies);

namespace {

ApiReply Host(ApiClient& player) {
    return player.Try("script/run", {{"scriptName", "services/HostRelayServer"},
                                     {"scriptData", {{"accessToken", player.Token}, {"maxConnections", 8}}}});
}

// The status is tested first because at() would throw on a reply without these fields. A status of
// 200 is not enough, since a script's refusal can arrive as an ordinary response.
bool HasLobby(const ApiReply& reply) {
    return reply.Status == 200 && reply.Body.at("data").at("response").contains("joinCode");
}

/// Takes nothing from the relay but its lobbies.
struct SilentLinks final : RelayLinks {
    void Send(Slot, const relay::Message&, bool) override {}
    std::size_t Backlog(Slot) const override { return 0; }
    void Disconnect(Slot) override {}
    void Drop(Slot) override {}
};

// The whole 127 block is loopback on Linux, so one machine can pose as several. Household 2 gets 2
// as its second part and 5 as its last.
std::string HouseholdAddress(int household) {
    return fmt::format("127.{}.0.{}", household, 2 * household + 1);
}

ApiReply CreateAccount(ApiClient& device) {
    return device.Try("auth/anonymous", {{"secret", device.Secret}, {"forceCreate", true}});
}

// Copies the number into the first bytes of the id, so equal numbers give equal ids and a test can
// name a lobby again without keeping it.
Allocation Numbered(std::size_t number) {
    Allocation allocation{.Secret = "secret"};
    std::memcpy(allocation.Id.data(), &number, sizeof number);
    return allocation;
}

} // namespace

TEST_P(Lobbies, AFloodFromAFewAddressesLeavesRoomForARealHost) {
    TestServerOptions options = Options();
    // Unsetting this does not lift the limit on accounts: the newcomer at the end must still be
    // refused.
    options.AccountLimit = std::nullopt;
    const TestServer server(options);
    // Together they try for more lobbies than the relay holds.
    constexpr int AccountsPerAddress = 40;
    // Four addresses with 40 accounts and 30 lobbies each make 4800 attempts at most. A thread
    // gives up at its first refused account, and an account at its first refused lobby.
    constexpr int LobbiesPerAccount = 30;
    std::vector<std::future<void>> floods;
    for (int household = 2; household < 6; ++household) {
        floods.push_back(std::async(std::launch::async, [&, household] {
            for (int account = 0; account < AccountsPerAddress; ++account) {
                ApiClient flooder(server.Url());
                flooder.SourceAddress = HouseholdAddress(household);
                if (CreateAccount(flooder).Status != 200)
                    return;
                for (int lobby = 0; lobby < LobbiesPerAccount && HasLobby(Host(flooder)); ++lobby) {
                }
            }
        }));
    }
    // Waits for each thread and rethrows what it threw.
    for (auto& flood : floods)
        flood.get();

    ApiClient player(server.Url());
    player.SignIn();
    const ApiReply hosted = Host(player);
    EXPECT_TRUE(HasLobby(hosted)) << hosted.Body;
    const auto [lobbies, hosts] =
        server.Connect().SelectOne<int, int>("SELECT COUNT(*), COUNT(DISTINCT account_id) FROM lobbies").value();
    EXPECT_EQ(lobbies, hosts) << "a new lobby replaces its host's last";
    ApiClient newcomer(server.Url());
    // This address used up its accounts in the flood, while the player above came from another and
    // was let in.
    newcomer.SourceAddress = HouseholdAddress(2);
    EXPECT_EQ(CreateAccount(newcomer).Reason(), ReasonCode::TooManyRequests);
}

TEST(Switchboard, ALobbyEndsWhenClosedOrWhenItsHostNeverCameAndAClosedOneLeavesRoomAtOnce) {
    constexpr std::int64_t Start = 1'000'000;
    SilentLinks links;
    std::vector<relay::AllocationId> ended;
    Switchboard board(links, [&](const relay::AllocationId& id) { ended.push_back(id); }, Start);
    for (std::size_t lobby = 0; lobby < RelayLinks::Capacity; ++lobby)
        ASSERT_TRUE(board.OpenLobby(Numbered(lobby), 8, Start));
    EXPECT_FALSE(board.OpenLobby(Numbered(RelayLinks::Capacity), 8, Start));

    board.CloseLobby(Numbered(7).Id);
    // Succeeds before any Tick, so closing frees the place at once. The callback for the closed
    // lobby is checked only after the Tick.
    EXPECT_TRUE(board.OpenLobby(Numbered(RelayLinks::Capacity), 8, Start));
    board.Tick(Start);
    EXPECT_THAT(ended, testing::ElementsAre(Numbered(7).Id));
    // The deadline itself still counts as in time. One second later the remaining lobbies,
    // Capacity of them, end as well and join the one closed earlier.
    board.Tick(Start + Relay::HostSeconds);
    EXPECT_EQ(ended.size(), 1u);
    board.Tick(Start + Relay::HostSeconds + 1);
    EXPECT_EQ(ended.size(), RelayLinks::Capacity + 1);
}

} // namespace pw::server

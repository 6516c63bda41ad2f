/*
 * Checks how the server meets malformed input, old and new database schemas, restarts, lost
 * connections, TLS, bad settings and demanding peers. Most tests start a real server process and
 * talk to it through ApiClient, sending raw bytes where a proper request could not show the case.
 * A status of 0 stands for a connection that brought no HTTP reply. Tests of refused starts go
 * through one helper that turns the startup error into text, and the rate limiter is tested
 * directly with made-up times.
 */
#include "Server/Common/RateLimiter.h"
#include "Tests/Server/ServerTest.h"

#include <fmt/format.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pw::server {

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr std::string_view HealthCheck = "GET /health HTTP/1.1\r\nHost: localhost\r\n\r\n";

// Returns the startup error's text, or a fixed phrase if the server came up, so an unexpected
// start fails the caller's text match and shows in its output. A server that did start is
// destroyed on return. Exceptions other than std::runtime_error pass through.
std::string WhyItCannotStart(TestServerOptions options) {
    try {
        const TestServer server(std::move(options));
        return "it started";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

} // namespace

ON_BOTH_DATABASES(BadInput);

TEST_P(BadInput, GetsAClearErrorAndChangesNothing) {
    using namespace ReasonCode;
    // Doubled braces are literal in a format string, and the single pair takes the second hole.
    // The first hole is well formed, so a server that saved holes one by one would pay for it
    // before it met the bad one. The zero balance at the end rules that out.
    const auto report = [](std::string_view secondHole) {
        return fmt::format(R"({{"scriptName": "client/ReportSinglePlayerProgress", "scriptData":
            {{"single_player_details": {{"course_progress": {{"course0": {{"hole_progress":
            {{"0": {{"lowest_flaps_record": 1}}, "1": {}}}}}}}}}}}}})",
                           secondHole);
    };
    // Used both directly in a body and inside a context string, which is parsed separately. In the
    // body it follows a string that ends in an escaped backslash: a depth check that took the
    // closing quote for an escaped one would count the brackets as text.
    const std::string deep(100'000, '[');
    // The quantity 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, just as 1.5 would
    // if its fraction were dropped.
    const struct {
        const char* Operation;
        std::string Body;
        int Reason;
        const char* Message;
    } cases[] = {
        {"app/time", "{", MalformedRequest, "not a JSON object"},
        {"app/time", "[]", MalformedRequest, "not a JSON object"},
        {"app/time", "{\"a\": \"\xff\"}", MalformedRequest, "not a JSON object"},
        {"app/time", R"({"a": "\\", "b":)" + deep, MalformedRequest, "nested"},
        {"app/time", std::string(3'000'000, ' '), RequestTooLarge, "too large"},
        {"app/nothing", "{}", UnknownOperation, "no such operation"},
        {"script/run", R"({"scriptName": "client/Cheat"})", UnknownOperation, "no such script"},
        {"script/run", R"({"scriptName": "client/OpenEgg", "scriptData": 3})", MalformedRequest, "'scriptData'"},
        {"script/run", R"({"scriptName": "client/ReleaseBird"})", MalformedRequest, "'birdId'"},
        {"script/run", report(R"({"lowest_flaps_record": -1})"), MalformedRequest, "'lowest_flaps_record'"},
        {"script/run", report("true"), MalformedRequest, "'1' must be an object"},
        {"player/updateName", R"({"playerName": 7})", MalformedRequest, "'playerName'"},
        {"player/updateName", R"({"playerName": "abc\u0000d"})", MalformedRequest, "'playerName'"},
        {"items/purchase", R"({"defId": "EggCommon", "quantity": 4294967297})", MalformedRequest, "'quantity'"},
        {"items/purchase", R"({"defId": "EggCommon", "quantity": 1.5})", MalformedRequest, "'quantity'"},
        {"items/page", R"({"context": ")" + deep + "\"}", MalformedRequest, "'context' is nested"},
        {"items/page", R"({"context": "{\"pagination\": {\"rowsPerPage\": 1, \"pageNumber\": 1}}", "pageOffset": -1})",
         MalformedRequest, "'pageOffset'"},
    };
    for (const auto& [operation, body, reason, message] : cases) {
        // Some bodies are megabytes long, so the trace shows only their start.
        SCOPED_TRACE(body.substr(0, 300));
        const ApiReply reply = _player.Post(operation, body);
        EXPECT_EQ(reply.Reason(), reason);
        // The body repeats the HTTP status. The default of -1 makes a missing field fail.
        EXPECT_EQ(reply.Body.value("status", -1), reply.Status);
        EXPECT_THAT(reply.Body.value("status_message", ""), HasSubstr(message));
    }
    // These go out as raw bytes because they break the form of a request itself: no valid request
    // line, the wrong method, an oversized header, and a chunk that announces 268,435,455 bytes.
    // The last is refused on its announced size, as no chunk data follows.
    EXPECT_EQ(_player.Send("\x16\x03\x01 nonsense\r\n\r\n").Reason(), MalformedRequest);
    EXPECT_EQ(_player.Send("GET /v1/app/time HTTP/1.1\r\n\r\n").Reason(), UnknownOperation);
    EXPECT_EQ(_player.Send("GET / HTTP/1.1\r\nA: " + std::string(20'000, 'a') + "\r\n\r\n").Reason(), RequestTooLarge);
    EXPECT_EQ(_player.Send("POST /v1/app/time HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nfffffff\r\n").Reason(),
              RequestTooLarge);

    // Reading the balance signs in again, so this also shows that the server still answers.
    EXPECT_EQ(Bux(), 0);
    EXPECT_EQ(_server.Stop(), 0) << _server.Log();
}

ON_BOTH_DATABASES(Schema);

TEST_P(Schema, OfANewerServerIsLeftAlone) {
    // Stands for a migration that this server does not know. The second server, started on the
    // same database, must refuse rather than run on a schema it cannot judge.
    _server.Connect().Execute("INSERT INTO migrations (number) VALUES (9999)");
    EXPECT_THAT(WhyItCannotStart(Options()), HasSubstr("needs a newer server"));
}

TEST_P(Schema, GetsAnEarlierMigrationThatItLacksBesideALaterOne) {
    _server.Stop();
    Connection db = _server.Connect();
    db.Execute("DROP TABLE lobbies");
    // Later migrations stay recorded, so a server that compared only the highest number would find
    // nothing to do. It has to look for each number, and the query below fails if the table was
    // not created again.
    db.Execute("DELETE FROM migrations WHERE number = 2");
    _server.Start();
    EXPECT_THAT(db.Select<int>("SELECT COUNT(*) FROM lobbies"), testing::ElementsAre(std::tuple(0)));
}

TEST_P(Schema, UpgradesADatabaseOfTheLastReleaseAndItsOpenOrders) {
    // Ordered before the downgrade, so the row has to survive the loss and return of its session
    // column.
    const Json order = _player.Call("teststore/order", {{"productId", "pellowick.premium"}});
    _server.Stop();
    Connection db = _server.Connect();
    // Puts the schema back to the state before migration 6. Table, column and migration records
    // must go together, or the next start would skip the work or repeat it on what is still there.
    db.Execute("DROP TABLE answered_requests");
    db.Execute("ALTER TABLE orders DROP COLUMN session_digest");
    db.Execute("DELETE FROM migrations WHERE number >= 6");
    _server.Start();

    ApiClient player(_server.Url());
    // Takes over the old token instead of signing in, so the session must also survive the
    // upgrade.
    player.Token = _player.Token;
    const std::string receipt = player.Call("teststore/pay", order).at("receipt");
    EXPECT_EQ(player.Call("store/verify", {{"receipt", receipt}}).at("hasPurchasedPremium"), true);
    EXPECT_TRUE(player.Run("client/WatchAdForBux").contains("bux_added")) << "calls with a request id work";
}

/// Whether a socket of another program could take the port for itself now.
bool IsFree(int port) {
    // The close-on-exec flag keeps child processes from inheriting the socket and holding the port
    // after it is closed here.
    const int taker = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Binding is enough to learn whether the port can be taken, and nothing needs to listen. The
    // result is kept before the socket is closed.
    const bool bound = bind(taker, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(taker);
    return bound;
}

// Tests run side by side, each with servers on free ports: one that came up on the port of a server that is down
// would answer its clients.
TEST(Operating, AServerThatIsDownKeepsItsPortUntilItComesBack) {
    TestServer server;
    const int port = server.Port();
    // Each round ends with the server running again, ready to be taken down the other way.
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "stopped");
        if (killed)
            server.Kill();
        else
            server.Stop();
        EXPECT_FALSE(IsFree(port));
        EXPECT_THROW(ApiClient(server.Url()).Call("app/time"), std::exception) << "nothing answers while it is down";
        server.Start();
        EXPECT_EQ(server.Port(), port);
        ApiClient player(server.Url());
        EXPECT_NO_THROW(player.SignIn());
    }
}

TEST(Operating, TheShippedDataAgreesWithItself) {
    // Default options name no assets of a test's own, so none of the round-number data is
    // involved.
    EXPECT_EQ(WhyItCannotStart({}), "it started");
}

TEST(Operating, TheServerOutlivesItsPostgresConnections) {
    const TestAssets assets;
    const TestServer server(
        {.Database = std::make_shared<TestDatabase>(DatabaseKind::Postgres), .Assets = assets.Path()});
    ApiClient player(server.Url());
    // Gives the server cause to open database connections before they are cut.
    for (int call = 0; call < 20; ++call)
        player.SignIn();
    // Ends every other session on this database and waits up to 60,000 ms for each to go. Its own
    // session is left out, as the query would otherwise end itself.
    server.Connect().Select<std::string>("SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity "
                                         "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    // None of these calls may fail, not even the first one after the cut.
    for (int call = 0; call < 20; ++call)
        EXPECT_EQ(player.Try("app/time").Status, 200);
}

TEST(Operating, TlsServesOnlyThoseWhoTrustTheCertificate) {
    const TestAssets assets;
    // Makes a self-signed certificate with its key beside it under the added ending ".key". The
    // key has no passphrase, so the server can read it unattended. Waiting for the process ensures
    // that both files exist before they are used.
    const auto makeCertificate = [&](const std::string& name) {
        const std::string path = assets.Path() / name;
        ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=" + name, "-out", path,
                      "-keyout", path + ".key"},
                     "/dev/null")
            .Wait();
        return path;
    };
    const std::string ours = makeCertificate("ours");
    const std::string theirs = makeCertificate("theirs");
    const TestServer server({.Assets = assets.Path(), .Arguments = {"--certificate", ours, "--key", ours + ".key"}});

    EXPECT_EQ(ApiClient(server.Url(), theirs).Send(HealthCheck).Status, 0);
    // Dropping the five letters of "https" and putting "http" in front gives the same port without
    // TLS.
    EXPECT_EQ(ApiClient("http" + server.Url().substr(5)).Send(HealthCheck).Status, 0);
    ApiClient player(server.Url(), ours);
    EXPECT_EQ(player.SignIn()["newUser"], "true");
    EXPECT_EQ(player.Post("app/time", std::string(3'000'000, ' ')).Reason(), ReasonCode::RequestTooLarge);

    // Both files are valid by themselves, but the key belongs to the other certificate. The
    // mismatch must stop the start instead of surfacing at the first connection.
    EXPECT_THAT(
        WhyItCannotStart({.Assets = assets.Path(), .Arguments = {"--certificate", ours, "--key", theirs + ".key"}}),
        HasSubstr("Cannot use the certificate"));
}

TEST(Operating, AServerThatCannotWorkSafelySaysWhy) {
    const TestAssets assets;
    // Listening on all interfaces without a certificate is refused.
    EXPECT_THAT(WhyItCannotStart({.Assets = assets.Path(), .Arguments = {"--listen=0.0.0.0"}}),
                HasSubstr("in the clear"));
    EXPECT_THAT(WhyItCannotStart({.Assets = assets.Path(), .Arguments = {"--minimum-app-version=latest"}}),
                HasSubstr("not a version"));

    // Written after the other cases because they start from the same assets, and this reward names
    // an item that the catalog lacks.
    assets.Write("Data/ProgressRewards.json", R"({"hole_rewards": {}, "course_rewards": {},
        "xp_level_rewards": {"2": {"items": [{"defId": "Omelette", "quantity": 1}]}}})");
    EXPECT_THAT(WhyItCannotStart({.Assets = assets.Path()}),
                HasSubstr("ProgressRewards.json: there is no item 'Omelette'"));
}

TEST(Operating, TheDatabasesPasswordStaysOutOfErrors) {
    // The first URL can be parsed but leads to no server. The second has an unclosed bracket and
    // fails in parsing, where the error could quote the URL whole.
    for (const char* url : {"postgresql://pip:hunter2@/db?host=/nowhere", "postgresql://pip:hunter2@[broken"}) {
        const auto connect = [&] { Connection db(url); };
        EXPECT_THAT(connect, testing::ThrowsMessage<DatabaseError>(Not(HasSubstr("hunter2"))));
    }
}

TEST(Operating, SlowGreedyAndHastyPeersAreCutOff) {
    const TestAssets assets;
    const TestServer impatient({.Assets = assets.Path(), .Arguments = {"--timeout=1"}});
    // Announces nine bytes of body but sends one, so the request never completes and the
    // one-second timeout ends it without a reply.
    EXPECT_EQ(ApiClient(impatient.Url()).Send("POST /v1/app/time HTTP/1.1\r\nContent-Length: 9\r\n\r\n{").Status, 0);

    const TestServer strict({.Assets = assets.Path(), .RateLimit = 1, .Arguments = {"--connection-limit=1"}});
    ApiClient client(strict.Url());
    EXPECT_EQ(client.Send(HealthCheck).Status, 200);
    // The first client still holds the only connection allowed, so a second one gets no answer.
    EXPECT_EQ(ApiClient(strict.Url()).Send(HealthCheck).Status, 0);
    int calls = 0;
    // The bound keeps the loop finite if no limit applies, and the check below then fails.
    while (calls < 1000 && client.Send(HealthCheck).Reason() != ReasonCode::TooManyRequests)
        ++calls;
    EXPECT_LT(calls, 1000);
}

TEST(RateLimiter, AllowsABurstAndThenItsRateForEachKey) {
    // Two calls a second with a burst of three. Times are passed in, so nothing sleeps: key "a"
    // empties its three at second 10 and has two again at 11. By second 500 it would have earned
    // 978, but the burst caps it at three. Key "b" has its own allowance.
    RateLimiter limiter(2, 3);
    const auto allowedAt = [&](const char* key, int second) {
        int allowed = 0;
        for (int call = 0; call < 10; ++call)
            allowed += limiter.Allow(key, RateLimiter::Clock::time_point(std::chrono::seconds(second)));
        return allowed;
    };
    EXPECT_EQ(allowedAt("a", 10), 3);
    EXPECT_EQ(allowedAt("b", 10), 3);
    EXPECT_EQ(allowedAt("a", 11), 2);
    EXPECT_EQ(allowedAt("a", 500), 3);
}

} // namespace pw::server

/*
 * Runs the real client against a real server on a temporary database and checks what ends up in
 * its tables. A test starts the client, queues events, lets them go by count, age or `Flush`, and
 * then waits for the rows, since sending is asynchronous. Where nothing may arrive, it watches for
 * a limited time instead. `LossyProxy` sits in between only where a reply has to be lost.
 */
#include "Platform/Core/KeyValueStore.h"
#include "Platform/Services/Analytics/AnalyticsClient.h"
#include "Tests/ServerSupport/TestAssets.h"
#include "Tests/ServerSupport/TestServer.h"
#include "Tests/Support/EngineTest.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Stands between the game and the server, and loses the server's first few replies on the way back, as a dropped
/// connection would.
class LossyProxy {
public:
    LossyProxy(const std::string& serverUrl, int repliesToLose) : _repliesToLose(repliesToLose) {
        const QUrl url(QString::fromStdString(serverUrl));
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this, url] {
            while (QTcpSocket* game = _server.nextPendingConnection())
                Connect(game, url);
        });
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{0}", _server.serverPort()); }
    /// Every request that reached it, whole or not.
    const std::string& Received() const { return _received; }
    int RepliesLost() const { return _repliesLost; }

private:
    void Connect(QTcpSocket* game, const QUrl& url) {
        // As a child of `game` it is deleted along with it, which ends both halves of the
        // connection.
        auto* server = new QTcpSocket(game);
        // Returns before the connection stands; Qt buffers what is written until then.
        server->connectToHost(url.host(), static_cast<quint16>(url.port()));
        QObject::connect(game, &QTcpSocket::readyRead, server, [game, server, this] {
            const QByteArray bytes = game->readAll();
            _received += bytes.toStdString();
            server->write(bytes);
        });
        QObject::connect(server, &QTcpSocket::readyRead, game, [game, server, this] {
            const QByteArray bytes = server->readAll();
            // By now the server has answered, so only the client takes the request for a failure.
            // What counts as a reply is one read of bytes, and losing it cuts the connection.
            if (_repliesLost < _repliesToLose) {
                ++_repliesLost;
                game->abort();
                // Not deleted on the spot: `server`, whose signal is being handled here, is its
                // child and would go with it.
                game->deleteLater();
            } else {
                game->write(bytes);
            }
        });
        QObject::connect(game, &QTcpSocket::disconnected, game, &QObject::deleteLater);
    }

    QTcpServer _server;
    std::string _received;
    int _repliesToLose;
    int _repliesLost = 0;
};

/// The client of this run, and a real server on a temporary database.
class AnalyticsTransport : public EngineTest {
protected:
    using Parameters = AnalyticsClient::Parameters;
    static constexpr int BatchSize = AnalyticsClient::BatchSize;

    static AnalyticsClient& Client() { return AnalyticsClient::Instance(); }

    void Start(const std::string& url) {
        Client().Initialize(url);
        ASSERT_TRUE(StepUntil([] { return Client().IsReady(); }, 1));
    }

    int StoredEvents() const {
        return std::get<0>(_server.Connect().SelectOne<int>("SELECT COUNT(*) FROM analytics_events").value());
    }
    int StoredBatches() const {
        return std::get<0>(_server.Connect().SelectOne<int>("SELECT COUNT(*) FROM analytics_batches").value());
    }

    /// Each stored event's name and data, in the order in which they came.
    std::vector<std::pair<std::string, std::string>> Stored() const {
        std::vector<std::pair<std::string, std::string>> events;
        // `sequence` orders events only within their batch, so the time the batch came in sorts
        // first.
        for (auto& [name, data] : _server.Connect().Select<std::string, std::string>(
                 "SELECT e.name, e.data FROM analytics_events e JOIN analytics_batches b ON b.id = e.batch_id "
                 "ORDER BY b.received_at_ms, e.sequence"))
            events.emplace_back(std::move(name), std::move(data));
        return events;
    }

    void SendNumbered(int count) {
        for (int n = 0; n < count; ++n)
            Client().NewCustomEvent("Numbered", Parameters{{"n", std::to_string(n)}});
    }

    // Declared before the server, which takes its path when built and so is also destroyed first.
    server::TestAssets _assets;
    server::TestServer _server{{.Assets = _assets.Path()}};
};

TEST_F(AnalyticsTransport, EventsGoInBatchesOnceEnoughHaveComeOrTheOldestHasWaitedLongEnough) {
    Start(_server.Url());
    Client().SetCustomUserDataAttribute("CustomUserId", "pip");
    Client().TrackInAppPurchaseEvent("TestStore", "EUR", 4.99f, "bux_pack_1", "consumable");
    Client().TrackAdEvent(1, "Pellowick", "rewarded_video", "BuxButton", 0.0125);
    Client().NewCustomEvent("PlayerCompletedLevel",
                            Parameters{{"courseName", "desert-dunes-2"}, {"hole", "3"}, {"score", "1,250"}});
    // Three events are queued already, the attribute not being one, so this makes a full batch and
    // two over: if a batch held 50, 3 + 49 = 52.
    SendNumbered(BatchSize - 3 + 2);
    ASSERT_TRUE(WaitFor([&] { return StoredEvents() == BatchSize; }));
    EXPECT_EQ(StoredBatches(), 1);
    // Waited for on its own, as the client drops the batch from its queue only once the reply is
    // in, after the rows are stored.
    EXPECT_TRUE(WaitFor([] { return Client().QueuedEvents() == 2; }));

    // The two left over are too few for a batch, so only their age can send them: not after half
    // the interval, but after the whole.
    StepSeconds(AnalyticsClient::BatchInterval / 2);
    EXPECT_FALSE(WaitFor([&] { return StoredEvents() > BatchSize; }, 1));
    StepSeconds(AnalyticsClient::BatchInterval / 2);
    ASSERT_TRUE(WaitFor([&] { return StoredEvents() == BatchSize + 2; }));
    EXPECT_EQ(StoredBatches(), 2);

    const auto events = Stored();
    // The nearest float to 4.99 is about 4.9899998, yet it must be stored as 4.99. Ad type 1 comes
    // out as "rewarded", and "1,250" stays text.
    EXPECT_THAT(
        std::vector(events.begin(), events.begin() + 3),
        ElementsAre(Pair("purchase", R"({"store":"TestStore","currency":"EUR","amount":4.99,)"
                                     R"("itemId":"bux_pack_1","category":"consumable"})"),
                    Pair("ad", R"({"adType":"rewarded","provider":"Pellowick",)"
                               R"("adUnitName":"rewarded_video","location":"BuxButton","revenue":0.0125})"),
                    Pair("PlayerCompletedLevel", R"({"courseName":"desert-dunes-2","hole":"3","score":"1,250"})")));

    const std::string installId = PreferencesStore().GetString(AnalyticsClient::InstallIdKey);
    EXPECT_THAT(installId, testing::MatchesRegex("[0-9a-f]{32}"));
    const auto batches =
        _server.Connect().Select<std::string, std::string>("SELECT install_id, attributes FROM analytics_batches");
    EXPECT_THAT(batches, testing::Each(std::tuple(installId, R"({"CustomUserId":"pip"})")));
}

TEST_F(AnalyticsTransport, NothingLeavesBeforeInitializeNorAfterStopTracking) {
    Client().SetCustomUserDataAttribute("CustomUserId", "pip");
    SendNumbered(BatchSize);
    EXPECT_EQ(TakeLog("not been initialized"), BatchSize);
    EXPECT_FALSE(Client().IsReady());
    EXPECT_FALSE(PreferencesStore().HasKey(AnalyticsClient::InstallIdKey));

    Start(_server.Url());
    EXPECT_EQ(Client().QueuedEvents(), 0);
    // Three are too few to leave by count, so they are still queued when `StopTracking` throws
    // them away.
    SendNumbered(3);
    Client().StopTracking();
    EXPECT_EQ(Client().QueuedEvents(), 0);
    // A full batch, a flush and a second `Initialize` would each be a way to send again; two whole
    // intervals then rule out the timer.
    SendNumbered(BatchSize);
    Client().Flush();
    Client().Initialize(_server.Url());
    EXPECT_EQ(TakeLog("started or stopped already"), 1);
    StepSeconds(2 * AnalyticsClient::BatchInterval);
    EXPECT_FALSE(WaitFor([&] { return StoredBatches() > 0; }, 2));
}

TEST_F(AnalyticsTransport, AnInstallIdThatTheServerWouldRefuseIsDrawnAnew) {
    // Not 32 hexadecimal digits, so it must be replaced; the three stored events show that the
    // server accepts the new one.
    PreferencesStore().SetString(AnalyticsClient::InstallIdKey, "left by a damaged file");
    Start(_server.Url());
    SendNumbered(3);
    Client().Flush();
    ASSERT_TRUE(WaitFor([&] { return StoredEvents() == 3; }));
    EXPECT_THAT(PreferencesStore().GetString(AnalyticsClient::InstallIdKey), testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(AnalyticsTransport, ABatchWhoseReplyIsLostGoesAgainAndIsStoredOnce) {
    const LossyProxy proxy(_server.Url(), 1);
    Start(proxy.Url());
    SendNumbered(3);
    Client().Flush();
    ASSERT_TRUE(WaitFor([&] { return proxy.RepliesLost() == 1; }));
    // The client may have sent it again already, on a connection of its own.
    Client().Flush();
    ASSERT_TRUE(WaitFor([&] { return Client().QueuedEvents() == 0; }));

    EXPECT_EQ(StoredBatches(), 1);
    EXPECT_EQ(StoredEvents(), 3);
    const std::string& sent = proxy.Received();
    const size_t idAt = sent.find("\"batchId\":\"");
    ASSERT_NE(idAt, std::string::npos);
    // The key with its quotes and colon takes 11 characters, the id 32. The search then starts one
    // past the first find, so it can only hit a second sending.
    const std::string batchId = sent.substr(idAt, 11 + 32);
    EXPECT_NE(sent.find(batchId, idAt + 1), std::string::npos) << "It did not go again under the same id.";
}

TEST_F(AnalyticsTransport, AServerThatIsDownGetsTheNewestEventsOnceItIsBack) {
    _server.Stop();
    // `Start` waits for `IsReady`, so the client must become ready without a server.
    Start(_server.Url());
    const int extra = 10;
    // Numbers 0 to 9 are the oldest and are dropped. With room for 1000, say, 10 to 1009 would
    // remain. All ten losses share one warning.
    SendNumbered(AnalyticsClient::MostQueuedEvents + extra);
    EXPECT_EQ(TakeLog("the oldest are dropped"), 1);
    EXPECT_EQ(Client().QueuedEvents(), AnalyticsClient::MostQueuedEvents);
    ASSERT_TRUE(WaitFor([&] { return TakeLog("could not reach") == 1; }));
    StepSeconds(AnalyticsClient::FirstRetryDelay * 3);
    EXPECT_FALSE(WaitFor([&] { return TakeLog("could not reach") > 0; }, 1)) << "Each attempt is logged.";

    _server.Start();
    Client().Flush();
    ASSERT_TRUE(WaitFor([&] { return Client().QueuedEvents() == 0; }));
    std::set<int> numbers;
    for (const auto& [name, data] : Stored())
        numbers.insert(std::stoi(Json::parse(data).at("n").get<std::string>()));
    // The set drops repeats and sorts, so the right size between the right ends means that no
    // number is missing.
    ASSERT_EQ(numbers.size(), AnalyticsClient::MostQueuedEvents);
    EXPECT_EQ(*numbers.begin(), extra);
    EXPECT_EQ(*numbers.rbegin(), AnalyticsClient::MostQueuedEvents + extra - 1);
}

TEST_F(AnalyticsTransport, AnEventThatTheServerWouldRefuseIsDroppedAloneAndTheOthersArrive) {
    Start(_server.Url());
    // Five events with one defect each: an overlong name, an overlong value, an ad type past the
    // last of 0 to 2, a revenue that is not a number, which JSON cannot express, and a negative
    // price.
    Client().NewCustomEvent(std::string(65, 'a'));
    Client().NewCustomEvent("TooLong", Parameters{{"text", std::string(257, 'a')}});
    Client().TrackAdEvent(3, "Pellowick", "banner", "Menu", 0);
    Client().TrackAdEvent(0, "Pellowick", "interstitial", "Hole", std::nan(""));
    Client().TrackInAppPurchaseEvent("TestStore", "EUR", -1.0f, "bux_pack_1", "consumable");
    EXPECT_EQ(TakeLog("is dropped"), 5);
    Client().NewCustomEvent("PlayerJoinedFriendlyMatch");
    Client().Flush();
    ASSERT_TRUE(WaitFor([&] { return StoredEvents() == 1; }));
    EXPECT_THAT(Stored(), ElementsAre(Pair("PlayerJoinedFriendlyMatch", "{}")));
}

} // namespace
} // namespace pw

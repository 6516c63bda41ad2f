/*
 * Tests how the player's counters move between the device, the StatisticsManager and a real
 * server, and how a bird's flight feeds them. The Statistics fixture counts the manager's download
 * and upload events, and its helpers step the engine until one of those counts rises. Server rows
 * are written and read directly in the database, so what the game sent is checked apart from what
 * it shows. CountedFlight needs no server: it flies a bird through replays and look-aheads and
 * checks that the counters ignore the ticks that run again.
 */
#include "Platform/Core/KeyValueStore.h"
#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Rules/ReasonCode.h"
#include "Scripts/Services/Statistics/StatisticsManager.h"
#include "Tests/Gameplay/Bird/BirdTest.h"
#include "Tests/Scripts/Backend/PlayerTest.h"

#include <locale>

namespace pw {
namespace {

namespace Keys = rules::PlayerStatistics;

constexpr const char* ManagerTemplate = "Templates/TestStatistics.qml";
constexpr const char* ManagerQml = "WorldObject { StatisticsManager {} }";

/// Writes numbers with a ',' as their decimal separator, as many of the players' languages do.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

float Stored(std::string_view key) {
    // -1 stands for a key that was never stored, which a stored 0 could not be told from
    // otherwise.
    return PreferencesStore().GetFloat("STAT_" + std::string(key), -1);
}

/// The game's session and its statistics, with a real server.
class Statistics : public PlayerTest {
protected:
    Statistics() {
        // The template has to be written before Open, which instantiates it by its name.
        WriteAsset(ManagerTemplate, ManagerQml);
        Open();
    }

    // Called again after a relaunch, because the new manager has none of the old one's
    // subscriptions.
    void Open() {
        Instantiate("TestStatistics");
        Manager().GotPlayerStatisticsFromServerEvent.Subscribe(this, [this] { ++_downloads; });
        Manager().ReportedPlayerStatisticsEvent.Subscribe(this, [this] { ++_uploads; });
        Step();
    }

    static StatisticsManager& Manager() { return *StatisticsManager::Singleton(); }

    /// Signs in, and waits for the backend's values to have been merged.
    void SignInAndDownload() {
        // Read before the sign-in, so a download that finishes during it still counts.
        const int before = _downloads;
        SignIn();
        ASSERT_TRUE(WaitFor([&] {
            Step();
            return _downloads > before;
        }));
    }

    /// True if an upload succeeded.
    bool Upload() {
        const int before = _uploads;
        Manager().SendPlayerStatisticsToServer();
        // False covers both a payload that was not sent and one that failed, as neither raises the
        // event; the log tells them apart.
        return WaitFor(
            [&] {
                Step();
                return _uploads > before;
            },
            5);
    }

    /// What the server holds for the account.
    Json OnServer(const std::string& accountId) {
        Json totals = Json::object();
        // The table holds whole thousandths: 45500 there is 45.5 here.
        for (auto& [name, thousandths] : _server.Connect().Select<std::string, std::int64_t>(
                 "SELECT name, thousandths FROM statistics WHERE account_id = :id ORDER BY name", accountId))
            totals[name] = static_cast<double>(thousandths) / 1000;
        return totals;
    }

    void PutOnServer(const std::string& accountId, std::string_view key, double value) {
        _server.Connect().Execute("INSERT INTO statistics (account_id, name, thousandths) VALUES (:id, :name, :value)",
                                  accountId, key, static_cast<std::int64_t>(value * 1000));
    }

    int _downloads = 0;
    int _uploads = 0;
};

TEST_F(Statistics, TheBackendsTotalsMergeIntoTheDeviceKeepingTheLargerOfEach) {
    Manager().TotalFlaps().SetValue(120);
    Manager().TotalSwishes().SetValue(120);
    SignIn();
    PutOnServer(Account().AccountId, Keys::TotalFlaps, 150);
    PutOnServer(Account().AccountId, Keys::TotalSwishes, 100);
    PutOnServer(Account().AccountId, Keys::TotalEggsHatched, 3);
    // The rows need the account's id and so come after the sign-in. The relaunch makes a manager
    // that has to read the device's 120s back and then merge the rows into them.
    Relaunch();
    Open();
    SignInAndDownload();

    // Flaps are 120 on the device and 150 on the server, swishes 120 and 100: the larger wins on
    // either side. The eggs are known only to the server.
    EXPECT_EQ(Manager().TotalFlaps().Value(), 150);
    EXPECT_EQ(Stored(Keys::TotalFlaps), 150);
    EXPECT_EQ(Manager().TotalSwishes().Value(), 120);
    EXPECT_EQ(Stored(Keys::TotalSwishes), 120);
    EXPECT_EQ(Manager().TotalEggsHatched().Value(), 3);

    // The swishes are ahead of the backend's, and only they make an upload due.
    ASSERT_TRUE(Upload());
    EXPECT_EQ(OnServer(Account().AccountId).at("TotalSwishes"), 120);
    EXPECT_EQ(OnServer(Account().AccountId).at("TotalFlaps"), 150);
    EXPECT_FALSE(Upload());
    EXPECT_EQ(TakeLog("Statistics payload hasn't changed so won't send again."), 1);
}

TEST_F(Statistics, EachCounterIsSentAsTextWithAPointWhateverTheLocaleAndNeverTheEggs) {
    // The locale owns the facet and deletes it, so there is no delete here. The change is global
    // to the process and is undone below, before the server is used.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    Manager().TotalTimeGlidingInSecs().SetValue(45.5f);
    Manager().TotalFlaps().SetValue(12);
    const Json payload =
        ParseJson(StatisticsManager::GenerateStatisticsPayloadForUpload(
                      {&Manager().TotalFlaps(), &Manager().TotalSwishes(), &Manager().TotalTimeGlidingInSecs()})
                      .dump());
    // Counts are written as whole numbers and the gliding time with three decimals. An untouched
    // counter is sent too, as "0".
    EXPECT_EQ(payload, Json({{"TotalFlaps", "12"}, {"TotalSwishes", "0"}, {"TotalTimeGlidingSecs", "45.500"}}));
    EXPECT_EQ(rules::PlayerStatistics::FormatValue(0.1f), "0.100");
    std::locale::global(previous);

    SignIn();
    PutOnServer(Account().AccountId, Keys::TotalEggsHatched, 2);
    SignInAndDownload();
    ASSERT_TRUE(Upload());
    // The eggs stay at the server's 2, since the upload does not name them; the counters at 0 get
    // rows of their own.
    EXPECT_EQ(OnServer(Account().AccountId), Json({{"TotalDiveBombs", 0},
                                                   {"TotalEggsHatched", 2},
                                                   {"TotalFlaps", 12},
                                                   {"TotalFriendlyMatchesPlayed", 0},
                                                   {"TotalSwishes", 0},
                                                   {"TotalTimeGlidingSecs", 45.5}}));
}

TEST_F(Statistics, AnUnchangedPayloadIsNotSentTwiceButOneThatFailedIsSentAgain) {
    SignInAndDownload();
    // Nothing was counted that the backend does not hold already.
    EXPECT_FALSE(Upload());
    Manager().TotalFlaps().IncrementValue(1);
    ASSERT_TRUE(Upload());
    EXPECT_FALSE(Upload());
    // One line for the upload before anything was counted and one for the repeat after the
    // successful upload.
    EXPECT_EQ(TakeLog("Statistics payload hasn't changed so won't send again."), 2);

    // This payload fails on the stopped server and must not be remembered as sent, or the retry
    // after the restart would be skipped as unchanged.
    Manager().TotalFlaps().IncrementValue(1);
    _server.Stop();
    EXPECT_FALSE(Upload());
    EXPECT_EQ(TakeLog("[StatisticsManager] Failed to report progress! Code:90001"), 1);
    ExpectSessionErrors();

    _server.Start();
    SignIn();
    ASSERT_TRUE(Upload());
    EXPECT_EQ(OnServer(Account().AccountId).at("TotalFlaps"), 2);
}

TEST_F(Statistics, ARoundOverWhileSignedOutWarnsAndSendsNothing) {
    Manager().TotalFlaps().IncrementValue(1);
    GameTypeManager::RoundOverEvent.Raise();
    EXPECT_EQ(
        TakeLog("Cannot perform 'SendPlayerStatisticsToServer' - StatisticsManager has not finished initializing."), 1);
    EXPECT_EQ(_uploads, 0);

    SignInAndDownload();
    GameTypeManager::RoundOverEvent.Raise();
    ASSERT_TRUE(WaitFor([&] {
        Step();
        return _uploads == 1;
    }));
    // The flap counted while signed out was kept, and goes up with the first round that ends after
    // the sign-in.
    EXPECT_EQ(OnServer(Account().AccountId).at("TotalFlaps"), 1);
}

TEST_F(Statistics, AnotherAccountStartsFromItsOwnCountersAndTheOldOnesStayWithTheOldAccount) {
    SignInAndDownload();
    const std::string first = Account().AccountId;
    Manager().TotalFlaps().SetValue(120);
    ASSERT_TRUE(Upload());

    // The other account has its 7 on the server before the switch, so the download that follows
    // the recovery finds it.
    const server::ApiClient other = MakeEmailAccount();
    PutOnServer(other.AccountId, Keys::TotalFlaps, 7);
    ASSERT_TRUE(Await(Session().RecoverAccountWithEmailCredentials(Email, Password))->IsAuthenticated);
    ASSERT_TRUE(WaitFor([&] {
        Step();
        return _downloads == 2;
    }));
    // A merge would have kept the larger 120. The change of account drops the device's counters
    // first, so the value is the other account's own.
    EXPECT_EQ(Manager().TotalFlaps().Value(), 7);
    EXPECT_EQ(Stored(Keys::TotalFlaps), 7);

    Manager().TotalFlaps().IncrementValue(1);
    ASSERT_TRUE(Upload());
    EXPECT_EQ(OnServer(other.AccountId).at("TotalFlaps"), 8);
    EXPECT_EQ(OnServer(first).at("TotalFlaps"), 120);
}

TEST_F(Statistics, ADeletedAccountTakesItsCountersWithIt) {
    SignInAndDownload();
    Manager().TotalFlaps().SetValue(120);
    ASSERT_TRUE(Upload());
    Await(Session().DeleteAccountAsync());
    EXPECT_EQ(Manager().TotalFlaps().Value(), 0);

    // What is counted before the next sign-in belongs to the next account.
    Manager().TotalFlaps().IncrementValue(1);
    SignInAndDownload();
    ASSERT_TRUE(Upload());
    // 1 and not 121: the deleted account's flaps went with it, and the flap counted in between was
    // kept.
    EXPECT_EQ(OnServer(Account().AccountId).at("TotalFlaps"), 1);
}

TEST_F(Statistics, TheServerCountsHatchesAndRefusesWhatNoGameReports) {
    SignInAndDownload();
    BuyEggs(2);
    for (const UserItem& egg : Inventory().Eggs())
        Await(Session().OpenEggAsync(Rarity::Common, *egg.ItemId));
    const int before = _downloads;
    // The server counts the hatches itself, so the manager learns of them only by asking again.
    Manager().GetPlayerStatisticsFromServer();
    ASSERT_TRUE(WaitFor([&] {
        Step();
        return _downloads > before;
    }));
    EXPECT_EQ(Manager().TotalEggsHatched().Value(), 2);

    // A bare client signs in as a player of its own and can send reports that the game's manager
    // would not build.
    server::ApiClient player(_server.Url());
    player.SignIn();
    const auto report = [&](const Json& statistics) {
        // The counters travel as JSON text inside the script's data, hence the dump.
        return player.Try("script/run", {{"scriptName", "client/ReportPlayerStatistics"},
                                         {"scriptData", {{"statistics", statistics.dump()}}}});
    };
    ASSERT_EQ(report({{"TotalFlaps", "10"}, {"TotalTimeGlidingSecs", "2.250"}}).Reason(), 0);
    // In turn: a counter that only the server may raise, an unknown name, a negative value, not a
    // number, a value too large for a double, a decimal comma, a number in place of text, and a
    // good entry beside a bad one.
    for (const Json& refused : {Json{{"TotalEggsHatched", "5"}}, Json{{"TotalHugs", "1"}}, Json{{"TotalFlaps", "-1"}},
                                Json{{"TotalFlaps", "nan"}}, Json{{"TotalFlaps", "1e999"}}, Json{{"TotalFlaps", "1,5"}},
                                Json{{"TotalFlaps", 11}}, Json{{"TotalSwishes", "4"}, {"TotalFlaps", "x"}}})
        EXPECT_EQ(report(refused).Reason(), rules::ReasonCode::MalformedRequest) << refused.dump();
    // A lower total is accepted, but the stored 10 stays.
    ASSERT_EQ(report({{"TotalFlaps", "4"}}).Reason(), 0);
    // There is no TotalSwishes row: the report with one bad entry was refused whole, including its
    // valid swishes.
    EXPECT_EQ(OnServer(player.AccountId), Json({{"TotalFlaps", 10}, {"TotalTimeGlidingSecs", 2.25}}));
    EXPECT_EQ(player.Run("client/GetPlayerStatistics").at("statistics"),
              Json({{"TotalFlaps", 10}, {"TotalTimeGlidingSecs", 2.25}}));
}

/// A host's own bird on flat ground, with the history that a guest would keep, and the statistics counting.
class CountedFlight : public BirdTest {
protected:
    CountedFlight() {
        WriteAsset(ManagerTemplate, ManagerQml);
        Instantiate("TestStatistics");
        Step();
        Start({}, {.HistoryLength = 1000});
    }

    static StatisticsManager& Manager() { return *StatisticsManager::Singleton(); }
};

TEST_F(CountedFlight, FlapsGlidesAndDivesCountOnceThoughReplaysAndLookAheadsRunTheirTicksAgain) {
    // Handing the bird back and forth must not subscribe it twice.
    SkimmoNetworkPlayer* player = Bird().ControllingPlayer();
    ASSERT_TRUE(player);
    Bird().UnlinkBirdFromPlayer();
    Bird().LinkBirdToPlayer(*player);
    Bird().LinkBirdToPlayer(*player);

    const int& flapsRaised = Count(Bird().BirdFlappedEvent);
    // Taken before the launch, so that the replay from this tick covers the whole flight.
    const int start = Host().Tick();
    Host().Launch({150, 150}, {5, 0});
    HoldFor(RIGHT_DOWN, 55);
    HoldFor(BOTH_DOWN, 1);
    ASSERT_TRUE(TickUntil([&] { return State() == DIVING; }));
    // Looks 30 ticks ahead in the middle of the dive; nothing that happens in those ticks may be
    // counted.
    Game().QueuePredictiveSimulation(Host().Tick() + 30);
    HoldFor(LEFT_DOWN, 15);
    HoldFor(NONE_DOWN, 1);
    // Only queued here; the Step that follows runs it.
    Game().QueueResimulation(start);
    Host().Step();
    Game().QueuePredictiveSimulation(Host().Tick() + 30);
    Host().Step();

    // One flap was flown and the event was raised twice, which proves that the replay did reach
    // the flap. Without that, the counts below would show nothing.
    EXPECT_EQ(flapsRaised, 2) << "The replay was to flap again.";
    EXPECT_EQ(Manager().TotalFlaps().Value(), 1);
    EXPECT_EQ(Manager().TotalDiveBombs().Value(), 1);
    EXPECT_FLOAT_EQ(Manager().TotalTimeGlidingInSecs().Value(), 0.75f);
    EXPECT_EQ(Stored(Keys::TotalFlaps), 1);
}

} // namespace
} // namespace pw

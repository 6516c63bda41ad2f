/*
 * Puts the servers under simultaneous requests and a kill, then checks that each change happened
 * once and completely. The first two tests race sixteen clients against two servers and count the
 * successes; the last one buys eggs in a loop while the server is killed and restarted. What the
 * clients were told is compared with what the server reports or stores afterwards.
 */
#include "Tests/Server/ServerTest.h"

#include <future>
#include <latch>
#include <thread>

namespace pw::server {

ON_BOTH_DATABASES(Concurrency);

namespace {

/// Sends one request on many connections at once, half to each server, and counts the replies that `won`.
int CountWinners(const TestServer& first, const TestServer& second, const std::string& token,
                 const std::function<bool(ApiClient&)>& won) {
    constexpr int Racers = 16;
    // Declared before the futures because they are destroyed first and wait for their threads,
    // which use the latch by reference. All sixteen must arrive, or the others wait forever.
    std::latch start(Racers);
    std::vector<std::future<bool>> outcomes;
    for (int racer = 0; racer < Racers; ++racer) {
        outcomes.push_back(std::async(std::launch::async, [&, racer] {
            ApiClient client((racer % 2 ? first : second).Url());
            client.Token = token;
            // A first call before the latch, so that reaching the server is already done and the
            // racing requests start as close together as possible.
            client.Try("app/time");
            start.arrive_and_wait();
            return won(client);
        }));
    }
    int winners = 0;
    for (auto& outcome : outcomes)
        winners += outcome.get();
    return winners;
}

} // namespace

TEST_P(Concurrency, OfManyEqualRequestsToTwoServersExactlyOneWins) {
    const TestServer second(Options());
    const auto race = [&](const auto& won) { return CountWinners(_server, second, _player.Token, won); };
    const auto raceScript = [&](const char* script, const Json& data) {
        return race([&](ApiClient& client) {
            const Json response = client.Run(script, data);
            // A script may succeed and still grant nothing, as when progress is reported twice; an
            // empty reward list therefore counts as losing. Scripts that return no such list get
            // null here, which differs from an empty array and counts as winning.
            return !response.contains("error_message") && response.value("new_rewards", Json()) != Json::array();
        });
    };

    for (int round = 0; round < 3; ++round) {
        // A new player each round keeps the indexes below valid: the bought egg is item 0, and the
        // bird hatched from it is bird 1, after the starter.
        _player = NewPlayer();
        // Exactly the price of one egg, so a second purchase could only succeed if two requests
        // spent the same money.
        _server.SetBux(_player.AccountId, EggPrice);
        EXPECT_EQ(1, race([](ApiClient& client) {
                      const int reason =
                          client.Try("items/purchase", {{"defId", "EggCommon"}, {"quantity", 1}}).Reason();
                      EXPECT_THAT(reason, testing::AnyOf(0, ReasonCode::InsufficientFunds));
                      return reason == 0;
                  }));
        EXPECT_EQ(1, raceScript("client/OpenEgg", {{"itemId", _player.Items().at(0)["itemId"]}}));
        EXPECT_EQ(1, raceScript("client/ReRollBird", {{"birdId", _player.Birds().at(1)["id"]}}));
        EXPECT_EQ(1, raceScript("client/ReleaseBird", {{"birdId", _player.Birds().at(1)["id"]}}));
        EXPECT_EQ(1, raceScript("client/WatchAdForBux", nullptr));
        EXPECT_EQ(1, raceScript("client/ReportSinglePlayerProgress",
                                {{"single_player_details", TestAssets::Progress(1, TestAssets::BronzeFlaps)}}));
        // The egg used up the whole starting balance, so 111 is the net result of the later steps.
        // Any step paid twice would change it.
        EXPECT_EQ(Bux(), 111);
    }
}

TEST_P(Concurrency, ManyFirstSignInsOfOneDeviceMakeOneAccount) {
    const TestServer second(Options());
    const std::string secret(64, 's');
    EXPECT_EQ(1, CountWinners(_server, second, "", [&](ApiClient& client) {
                  // Every client has the same secret, so all of them claim to be one device that
                  // has never signed in.
                  client.Secret = secret;
                  return client.SignIn()["newUser"] == "true";
              }));
    // One account belongs to the fixture's player and one to the racing device.
    EXPECT_EQ(std::get<0>(*_server.Connect().SelectOne<int>("SELECT COUNT(*) FROM accounts")), 2);
}

TEST_P(Concurrency, AKillUnderLoadLosesNothingAcknowledgedAndLeavesNothingHalfDone) {
    constexpr int StartingBux = 100'000'000;
    constexpr int EggsPerPurchase = 3;
    struct Shopper {
        ApiClient Client;
        // Counts only eggs from purchases the server has confirmed. Just one thread writes it
        // during a round.
        size_t Eggs = 0;
    };
    std::vector<Shopper> shoppers;
    for (int i = 0; i < 12; ++i) {
        shoppers.push_back({NewPlayer()});
        _server.SetBux(shoppers.back().Client.AccountId, StartingBux);
    }

    for (int round = 0; round < 3; ++round) {
        std::atomic<int> purchases = 0;
        std::vector<std::future<void>> load;
        for (Shopper& shopper : shoppers) {
            load.push_back(std::async(std::launch::async, [&] {
                const Json request{{"defId", "EggCommon"}, {"quantity", EggsPerPurchase}};
                // Runs until the first reply that isn't a success, which is how the kill ends the
                // loop.
                for (; shopper.Client.Try("items/purchase", request).Status == 200; ++purchases)
                    shopper.Eggs += EggsPerPurchase;
            }));
        }
        // Also stops waiting when the first shopper's loop ends early, so a failing server can't
        // hang the test. The check for 150 purchases below then reports it.
        while (purchases < 150 && load.front().wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
        }
        _server.Kill();
        // Destroying these futures waits for their threads, so from here on the egg counts can be
        // read without a lock.
        load.clear();
        ASSERT_GE(purchases, 150);
        _server.Start();

        for (Shopper& shopper : shoppers) {
            // The purchase that was in flight may have been committed without its reply getting out.
            const size_t eggs = shopper.Client.Items().size();
            EXPECT_THAT(eggs, testing::AnyOf(shopper.Eggs, shopper.Eggs + EggsPerPurchase));
            // Based on the eggs found rather than those confirmed: a purchase caught by the kill
            // must have both taken the money and delivered three eggs, or done neither.
            EXPECT_EQ(shopper.Client.SignIn()["currency"]["Bux"]["balance"], StartingBux - eggs * EggPrice);
            // Takes over an unconfirmed purchase, so the next round starts from the true count.
            shopper.Eggs = eggs;
        }
    }
}

} // namespace pw::server

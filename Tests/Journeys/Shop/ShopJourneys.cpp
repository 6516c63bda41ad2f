/*
 * Buys in the shop of a driven game and compares the Bux on screen before and after. The
 * ShopJourney tests each get a fresh server and player. The offers test runs its server on a copy
 * of the store whose offers end soon, and the crash test puts CreditHoldingProxy between game and
 * server, so that the game can be killed after paying and before being credited. Balances are read
 * with BuxOf, which first lets the game run on for a while.
 */
#include "Platform/Core/Files.h"
#include "Tests/Journeys/Support/Eggs.h"
#include "Tests/Journeys/Support/NewPlayer.h"
#include "Tests/Journeys/Support/Ways.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace pw {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

int BuxOf(DrivenGame& game) {
    std::string digits = game.Do("wait 5\n text PlayerInfo/Bux");
    // std::stoi stops at a comma and would read "1,800" as 1, so the separators go first.
    std::erase(digits, ',');
    return std::stoi(digits);
}

/// Passes the game's calls on to the server, and can keep back the one that credits a payment. The game under test
/// stands still between its commands, so this runs on threads of its own.
class CreditHoldingProxy {
public:
    // Takes the port from behind the last colon, so a URL ending in ":8080" gives 8080.
    explicit CreditHoldingProxy(const std::string& serverUrl)
        : _serverPort(std::stoi(serverUrl.substr(serverUrl.rfind(':') + 1))) {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system pick a free one; getsockname then tells which it was, for Url to
        // pass on.
        sockaddr_in address = Loopback(0);
        socklen_t length = sizeof address;
        if (bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(_listener, 16) != 0)
            throw std::runtime_error("The proxy cannot listen.");
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // Started last, since the thread uses the listening socket from its first moment.
        _acceptor = std::thread([this] { Accept(); });
    }

    // The order matters. The flag goes up first so that the loops end, the acceptor is joined
    // before `_pumps` is walked because it may still add to it, and the listener is closed once no
    // thread uses it.
    ~CreditHoldingProxy() {
        _isStopping = true;
        shutdown(_listener, SHUT_RDWR);
        _acceptor.join();
        for (std::thread& thread : _pumps)
            thread.join();
        close(_listener);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

    // Atomic because the test sets this and reads the next one while the pumps do the reverse on
    // their own threads.
    std::atomic<bool> HoldsCredits = true;
    std::atomic<bool> HasHeldACredit = false;

private:
    static sockaddr_in Loopback(int port) {
        return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    }

    void Accept() {
        for (pollfd waiting{.fd = _listener, .events = POLLIN}; !_isStopping;) {
            // The timeout of 100 milliseconds makes the loop look at the stop flag even when
            // nobody connects.
            if (poll(&waiting, 1, 100) <= 0 || _isStopping)
                continue;
            const int game = accept(_listener, nullptr, nullptr);
            if (game < 0)
                continue;
            const int server = socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in address = Loopback(_serverPort);
            // If the server cannot be reached, the game's connection is closed too, and the proxy
            // goes on listening for the next.
            if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                close(game);
                close(server);
                continue;
            }
            // The descriptors are captured by value, and from here on Pump owns both and closes
            // them.
            _pumps.emplace_back([this, game, server] { Pump(game, server); });
        }
    }

    void Pump(int game, int server) {
        pollfd ends[] = {{.fd = game, .events = POLLIN}, {.fd = server, .events = POLLIN}};
        bool isHeld = false;
        for (char buffer[65536]; !_isStopping;) {
            if (poll(ends, 2, 100) <= 0)
                continue;
            // The game's end goes first if both have something; the server's is still ready on the
            // next round. `1 - from` is then the opposite end.
            const int from = ends[0].revents ? 0 : 1;
            const ssize_t count = read(ends[from].fd, buffer, sizeof buffer);
            if (count <= 0)
                break;
            // Once a request to credit is seen, this connection stays held for good: its bytes are
            // still read, but dropped in both directions, so the server does not learn of the
            // payment. Turning HoldsCredits off affects only connections that are not held yet.
            const std::string_view bytes(buffer, count);
            if (from == 0 && HoldsCredits && bytes.find("/v1/store/verify") != bytes.npos)
                isHeld = HasHeldACredit = true;
            if (!isHeld && write(ends[1 - from].fd, buffer, count) != count)
                break;
        }
        close(game);
        close(server);
    }

    int _serverPort;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _isStopping = false;
    std::thread _acceptor;
    /// One for each connection, and only the acceptor adds to them.
    std::vector<std::thread> _pumps;
};

class ShopJourney : public testing::Test {
protected:
    void SetUp() override { ReachLandingMenu(_game); }

    // Ends when the sheet has gone. The wait in BuxOf leaves time for the payment to be credited.
    void Pay(const std::string& tile) { _game.Do("tap " + tile + "\n tap PaymentSheet/Pay\n wait-gone PaymentSheet"); }

    int Bux() { return BuxOf(_game); }

    // Declared before the game, which needs its address at launch and must be gone before the
    // server is.
    server::TestServer _server;
    DrivenGame _game{WithServer(_server)};
};

TEST_F(ShopJourney, TooFewBuxLeadToAPackThatPaysForAnEgg) {
    const int before = Bux();
    _game.Do("tap ShopTab\n tap EggEpic\n tap Footer/text=Buy\n wait-for \"text=Not enough Bux\"\n errors");
    _game.Do("tap Footer/text=OK\n wait-for BuxPack3\n wait 2");
    EXPECT_FALSE(_game.Shows("DialogPopup"));

    Pay("BuxPack3");
    EXPECT_EQ(Bux(), before + 3000);
    _game.Do("tap EggEpic\n tap Footer/text=Buy\n wait-for Footer/text=Hatch");
    // The pack brought 3000 and the egg cost 1200, which leaves 1800 more than at the start.
    EXPECT_EQ(Bux(), before + 1800);
    _game.Do("tap Footer/text=Hatch");
    HatchEgg(_game);

    _game.Do("tap Corner/Next\n tap EmptyNest\n wait-for Shop/DailyRow\n wait 1\n tap HomeTab\n wait-for "
             "SinglePlayerButton");
}

TEST_F(ShopJourney, ADealHatchesTheBirdThatItShowedAndIsSoldOnce) {
    _game.Do("tap ShopTab\n tap MagicEgg[2]\n tap PaymentSheet/Cancel\n wait 1");
    // Cuts off the label, so "Body: Robin" leaves "Robin" to look for in the hatched bird's
    // details.
    const std::string body = _game.Do("text MagicEgg[2]/BodySet").substr(std::string("Body: ").size());
    Pay("MagicEgg[2]");
    HatchEgg(_game);
    EXPECT_THAT(_game.Do("text BirdDetails"), HasSubstr(body));

    _game.Do("tap Corner/Next\n wait-for LegendaryDeal");
    // The deal is spent, so its button must be off when the shop is shown again.
    EXPECT_EQ(_game.Do("get MagicEgg[2] interactable"), "false");
    const std::string set = _game.Do("text LegendaryDeal/SetName");
    // A cancelled payment must leave the deal open, with its Buy button still working.
    _game.Do("tap LegendaryDeal\n tap DealDetails/Buy\n tap PaymentSheet/Cancel");
    Pay("DealDetails/Buy");
    EXPECT_EQ(HatchEgg(_game), set);
    _game.Do("tap Corner/Next\n wait-for DailyRow");
    EXPECT_FALSE(_game.Shows("LegendaryRow"));
}

TEST_F(ShopJourney, SpaceThePiggyBankAndPremiumShowAtOnce) {
    _game.Do("tap SinglePlayerButton\n tap WorldSelectButton[0]\n tap CourseSelectButton[0]\n tap Hole1");
    FinishHole(_game, "Courses/Meadow/FirstFlight/01");
    _game.Do("tap ScoreBoard/Holes\n wait-for HoleSelect");
    // Read after the hole, so that whatever it paid is not taken for something bought.
    const int before = Bux();

    _game.Do("tap AviaryTab\n tap MoreSpace\n wait-for BirdieSpace");
    Pay("BirdieSpace");
    _game.Do("wait-for \"text=5 more birdies\"\n tap Yes");
    Pay("PiggyBank");
    EXPECT_EQ(Bux(), before + 40);
    EXPECT_EQ(_game.Do("get PiggyBank interactable"), "false");

    Pay("AdRemoval");
    _game.Do("wait-for AdRemoval/Bought\n tap VideoBux\n wait-for VideoBux/Cooldown");
    // The piggy bank's 40 and the video's 110 make 150. With AdRemoval bought, no AdCard has to be
    // closed before the video pays.
    EXPECT_EQ(Bux(), before + 150);
    // Slots count from 0, so this asks for the fifteenth, after space for five more was bought.
    _game.Do("tap AviaryTab\n wait-for Slots\n get Slots/BirdiesMenuSlot[14] interactable");
}

TEST_F(ShopJourney, OnlyAPaymentThatGoesThroughIsCredited) {
    const int before = Bux();
    _game.Do("tap ShopTab\n tap BuxPack1\n tap PaymentSheet/Cancel\n wait 1");
    EXPECT_FALSE(_game.Shows("DialogPopup"));
    _game.Do("language de\n tap BuxPack1\n wait-for PaymentSheet");
    EXPECT_EQ(_game.Do("text PaymentSheet/Product"), "Prise Bux");
    _game.Do("key Escape\n wait-gone PaymentSheet\n wait 1\n language en");
    EXPECT_FALSE(_game.Shows("DialogPopup") || _game.Shows("ConfirmationDialog"));
    // A declined payment is explained in a dialog, whereas a cancelled one above shows none.
    _game.Do("tap BuxPack1\n tap PaymentSheet/Decline\n wait-for DialogPopup\n wait 1\n errors\n key Escape");
    _game.Do("tap BuxPack1\n tap PaymentSheet/Defer\n wait-for BuxPack1/Pending");
    EXPECT_EQ(_game.Do("get BuxPack1 interactable"), "false");
    // Cancelled, declined and deferred payments have all been tried by now, and none may have
    // changed the balance.
    EXPECT_EQ(Bux(), before);

    // The deferred payment goes through later without another tap, hence the long timeout.
    _game.Do("timeout 120\n wait-gone BuxPack1/Pending");
    EXPECT_EQ(Bux(), before + 500);
}

TEST_F(ShopJourney, AVideoPaysOnlyIfItIsWatchedAndItsCooldownSurvivesARestart) {
    const int before = Bux();
    // Closing the card before it says Earned pays nothing and starts no cooldown, so the video can
    // be tapped again at once.
    _game.Do("tap ShopTab\n tap VideoBux\n tap AdCard/Close\n wait-for \"text=No Bux this time\"\n tap Footer/text=OK");
    EXPECT_EQ(Bux(), before);
    _game.Do("tap VideoBux\n wait-for AdCard/Earned\n tap AdCard/Close\n wait-for VideoBux/Cooldown");
    EXPECT_EQ(Bux(), before + 110);

    _game.Restart();
    WaitForLandingMenu(_game);
    _game.Do("tap ShopTab\n tap VideoBux\n wait-for VideoBux/Cooldown\n wait 1");
    EXPECT_FALSE(_game.Shows("AdCard"));
}

TEST_F(ShopJourney, OfflineATapOnlyExplainsAndTheShelvesFillOnReconnecting) {
    _server.Stop();
    _game.Restart();
    WaitForLandingMenu(_game);
    _game.Do("tap ShopTab\n wait-for StoreClosed\n tap EggCommon\n wait-for DialogPopup\n wait 1");
    EXPECT_FALSE(_game.Shows("Footer/text=Buy"));

    // The game is not restarted: the dialog's button alone has to bring the shelves back.
    _server.Start();
    _game.Do("tap Footer/CustomButton\n wait-gone StoreClosed\n wait-for LegendaryDeal\n errors");
}

/// The store's data with offers that last only so many seconds.
class ShortOffers : public server::TemporaryFolder {
public:
    explicit ShortOffers(int seconds) {
        for (const char* folder : {"Data", "Courses"})
            std::filesystem::copy(server::ShippedAssets() / folder, Path() / folder,
                                  std::filesystem::copy_options::recursive);
        // The ordered type keeps the store's keys in the order of the file when it is written
        // back.
        nlohmann::ordered_json store = nlohmann::ordered_json::parse(Read("Data/Store.json"));
        store["daily_deal_seconds"] = seconds;
        store["promotion_seconds"] = seconds;
        // A copy keeps the permissions of its original, so a read-only one could not be written
        // over. Removing it first avoids that.
        std::filesystem::remove(Path() / "Data/Store.json");
        Write("Data/Store.json", store.dump());
    }
};

TEST(ShopOffersJourney, AnOfferThatHasEndedCannotBeBoughtAndTheNextVisitBringsNewOnes) {
    constexpr int Seconds = 40;
    const ShortOffers assets(Seconds);
    // A promotion runs from one multiple of its length to the next, so the game starts early in one.
    while (std::chrono::system_clock::now().time_since_epoch() % std::chrono::seconds(Seconds) > 2s)
        std::this_thread::sleep_for(200ms);
    // Started only after the wait above, when about 2 of the 40 seconds have gone at most. That
    // leaves time to reach the shop and open the deal before the promotion ends.
    server::TestServer server({.Assets = assets.Path()});
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game);
    game.Do("tap ShopTab\n wait-for MagicEgg[2]\n tap LegendaryDeal\n wait-for DealDetails/Buy");
    ASSERT_EQ(game.Do("get DealDetails/Buy interactable"), "true");

    // Both were made before this moment.
    std::this_thread::sleep_for(std::chrono::seconds(Seconds + 1));
    // The game stands still between commands while the clock runs on, so it needs the first wait
    // to notice that the offer has ended.
    game.Do("wait 1\n poke DealDetails/Buy\n wait 1");
    EXPECT_FALSE(game.Shows("PaymentSheet"));
    game.Do("tap DealDetails/Close\n wait-gone DealDetails\n poke MagicEgg[0]\n wait 1");
    EXPECT_FALSE(game.Shows("PaymentSheet"));
    EXPECT_EQ(game.Do("get MagicEgg[0] interactable"), "false");

    // Leaving the shop and coming back is what brings new offers; the ended ones stay switched off
    // until then.
    game.Do(
        "tap HomeTab\n wait-gone Shop\n wait 1\n tap ShopTab\n wait-for MagicEgg[2]\n wait-for LegendaryDeal\n wait 1");
    EXPECT_EQ(game.Do("get MagicEgg[0] interactable"), "true");
    EXPECT_EQ(game.Do("get LegendaryDeal interactable"), "true");
}

/// The free-play seconds left, as the game last stored them.
float FreePlayTimeOf(const DrivenGame& game) {
    // A missing file or key throws, so it cannot pass for a time of 0.
    const std::string text = Files::Read(game.DataFolder() / "Preferences.json").value();
    return nlohmann::json::parse(text).at("free_time_key").get<float>();
}

TEST(ShopCrashJourney, AGameKilledBetweenPayingAndCreditingIsCreditedOnceWithItsFreePlayTimeWhenItStartsAgain) {
    server::TestServer server;
    // Declared between the server and the game, so that it outlives the game and goes before the
    // server.
    CreditHoldingProxy proxy(server.Url());
    // The value after `--server` is replaced with the proxy's address, so that the game's calls
    // pass through it.
    std::vector<std::string> options = WithServer(server);
    *(std::ranges::find(options, "--server") + 1) = proxy.Url();
    DrivenGame game(options);
    ReachLandingMenu(game);
    const int before = BuxOf(game);

    // Leaving the app stores the free-play clock.
    game.Do("background\n foreground\n tap ShopTab\n tap BuxPack1\n tap PaymentSheet/Pay");
    game.Do("wait-log \"Processing purchase\"");
    // Each short wait lets the game run a little while the proxy's threads work, for at most 100
    // times 0.1 seconds.
    for (int tries = 0; tries < 100 && !proxy.HasHeldACredit; ++tries)
        game.Do("wait 0.1");
    // Without a held credit the kill would come too early or too late, and the rest would prove
    // nothing.
    ASSERT_TRUE(proxy.HasHeldACredit);
    game.Kill();
    const float freeTime = FreePlayTimeOf(game);

    // Credits must pass before the restart. The first launch has to make up for the lost one, and
    // the second must not credit it again, so both expect the same 500 more.
    proxy.HoldsCredits = false;
    for (int launch = 0; launch < 2; ++launch) {
        game.Restart();
        WaitForLandingMenu(game);
        EXPECT_EQ(BuxOf(game), before + 500);
        // The clock runs down while the game boots, by a few seconds of its stepped time.
        EXPECT_LE(FreePlayTimeOf(game), freeTime + 600);
        // The pack adds 600 seconds, less what the clock loses in booting. From 1000 seconds the
        // result must lie above 1540 and not above 1600; credited twice it would be near 2200.
        EXPECT_GT(FreePlayTimeOf(game), freeTime + 600 - 60) << "launch " << launch;
    }
}

} // namespace
} // namespace pw

/*
 * Runs the shop against a local server and its test store, and checks what is credited, announced
 * or refused, also when the game restarts in the middle of a purchase. The fixture signs in and
 * starts the purchasing manager; each purchase then opens a payment sheet that is answered from
 * _choice, and each completed sale is noted in _sold. Tests that need an altered reply put a proxy
 * in front of the server, set it in LaunchOptions and relaunch before they open the shop again.
 */
#include "Platform/Scene/Template.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/Services/Purchasing/PurchasingManager.h"
#include "Scripts/Services/Purchasing/StorePurchasingException.h"
#include "Tests/Scripts/Backend/PlayerTest.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace pw {
namespace {

/// Passes everything on to the server, but rewrites the reply to one operation. The game sends one request at a time
/// on a connection, so each reply answers the last request.
class RewritingProxy : public QTcpServer {
public:
    // The spaces on both sides make the operation match as the whole path in a request line, so a
    // longer path that starts the same way is left alone.
    RewritingProxy(const std::string& serverUrl, std::string operation, std::function<void(Json& data)> rewrite)
        : _operation(" /v1/" + std::move(operation) + " "), _rewrite(std::move(rewrite)) {
        listen(QHostAddress::LocalHost);
        // The address is captured as a copy, because connections arrive long after serverUrl has
        // gone.
        connect(this, &QTcpServer::newConnection, [this, url = QUrl(QString::fromStdString(serverUrl))] {
            QTcpSocket* game = nextPendingConnection();
            // As a child of the game's socket, this one is deleted together with it.
            auto* server = new QTcpSocket(game);
            // The flag and the buffer belong to one connection. Both handlers capture by copy, so
            // they need shared pointers to see each other's changes.
            auto isRewritten = std::make_shared<bool>(false);
            auto reply = std::make_shared<QByteArray>();
            server->connectToHost(url.host(), url.port());
            connect(game, &QTcpSocket::readyRead, [=, this] {
                const QByteArray request = game->readAll();
                // A long request may arrive in several pieces. Only the piece with the request
                // line sets the flag; the others leave it as it was.
                if (request.contains(" /v1/"))
                    *isRewritten = request.contains(_operation.c_str());
                server->write(request);
            });
            connect(server, &QTcpSocket::readyRead, [=, this] {
                *reply += server->readAll();
                // Ordinary replies are passed on piece by piece. A reply to be rewritten is
                // collected until it is whole, because a changed body needs a new length in the
                // headers, which go first.
                if (!*isRewritten) {
                    game->write(std::exchange(*reply, {}));
                } else if (const auto rewritten = Rewritten(*reply)) {
                    *isRewritten = false;
                    reply->clear();
                    game->write(*rewritten);
                }
            });
        });
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{0}", serverPort()); }

private:
    /// None until the whole reply has come.
    std::optional<QByteArray> Rewritten(const QByteArray& reply) const {
        const qsizetype headersEnd = reply.indexOf("\r\n\r\n");
        if (headersEnd < 0)
            return std::nullopt;
        // Splitting at '\n' leaves a '\r' on each header line but the last, whose line end was cut
        // off with the blank line. The new length line below therefore copies the ending of the
        // old one.
        QByteArrayList headers = reply.left(headersEnd).split('\n');
        const auto length = std::ranges::find_if(
            headers, [](const QByteArray& line) { return line.toLower().startsWith("content-length:"); });
        // Without a length there is no telling when the body ends, so what has come is passed on
        // unchanged.
        if (length == headers.end())
            return reply;
        const qsizetype bodyLength = length->mid(length->indexOf(':') + 1).trimmed().toLongLong();
        // The 4 is the blank line's "\r\n\r\n". With headers of 120 bytes and a body of 50, the
        // reply is whole at 174 bytes.
        if (reply.size() < headersEnd + 4 + bodyLength)
            return std::nullopt;

        Json body = ParseJson(reply.mid(headersEnd + 4, bodyLength).toStdString());
        // The callback changes the data inside body, so the dump below already contains its
        // changes.
        _rewrite(body.at("data"));
        const QByteArray text = QByteArray::fromStdString(body.dump());
        *length = "Content-Length: " + QByteArray::number(text.size()) + (length->endsWith('\r') ? "\r" : "");
        return headers.join('\n') + "\r\n\r\n" + text;
    }

    std::string _operation;
    std::function<void(Json&)> _rewrite;
};

class Purchasing : public PlayerTest {
protected:
    using Manager = PurchasingManager;
    static constexpr const char* Pack = "BuxPack1";
    static constexpr int PackBux = 500;

    Purchasing() {
        // The template must be written before Open creates an instance of it.
        WriteAsset("Templates/TestPurchasing.qml", "WorldObject { PurchasingManager {} }");
        // _choice is read when a sheet opens, so a test can change it between two purchases.
        TestStore::SheetRequested.Subscribe(this,
                                            [this](const auto&, const auto& answer) { answer.SetResult(_choice); });
        // Subscribed before Open, so that a sale left over from an earlier run is noted even if it
        // completes while the manager starts.
        Manager::ItemPurchaseCompletedEvent.Subscribe(this,
                                                      [this](const auto& sale) { _sold.push_back(sale.productId); });
        Open();
    }

    // The manager must exist and a player must be signed in before the products are loaded. Tests
    // call this again after each Relaunch.
    void Open() {
        Instantiate("TestPurchasing");
        SignIn();
        Await(Manager::Singleton()->InitializeAsync());
    }

    static std::string StoreId(const std::string& itemId) {
        return Manager::GetProductWithItemId(itemId).value().BrainCloudProductData.PriceData.ID;
    }
    // Starts a purchase without waiting for it, so that a test can act while it is under way. Buy
    // is the same with the wait, and returns the rewards of the first item.
    static auto Start(const std::string& itemId) { return Manager::Singleton()->PurchaseAsync(StoreId(itemId)); }
    static bool IsDeferred(const std::string& itemId) {
        return StoreInAppPurchasesHandler::IsProductDeferred(StoreId(itemId));
    }
    static int Bux() { return Account().Bux().Balance; }
    Json Buy(const std::string& itemId) { return Await(Start(itemId)).at(0).Rewards; }

    // Really makes the purchase and returns nothing if it succeeds. Only store failures are
    // caught: a cancelled or deferred payment still leaves as TaskCancelled.
    std::optional<PurchaseFailureReason> FailureOf(const std::string& itemId) {
        try {
            Buy(itemId);
        } catch (const StorePurchasingException& error) {
            return error.FailureReason;
        }
        return std::nullopt;
    }

    // Opens the egg named in the rewards and returns its bird in a form that can be compared with
    // the one on offer. On the way it checks that the server refuses to re-roll a bird from the
    // shop.
    Bird Hatch(const Json& rewards) {
        Bird bird = Await(Session().OpenEggAsync(Rarity::Rare, rewards.at("extra").at("bird").at("eggId")));
        EXPECT_THROW(Await(Session().ReRollBirdAsync(Rarity::Rare, *bird.Id)), BrainCloudException);
        // A hatched bird gets its own id, and ids count when birds are compared, so it is emptied
        // here.
        bird.Id = "";
        return bird;
    }

    PaymentChoice _choice = PaymentChoice::Pay;
    std::vector<std::string> _sold;
};

TEST_F(Purchasing, BuxSpacePremiumAndThePiggyBankShowUpAtOnce) {
    Buy(Pack);
    Buy(Pack);
    EXPECT_EQ(Bux(), 2 * PackBux);
    Buy("BirdieSpace");
    EXPECT_EQ(Aviary::Instance->Slots().size(), 15u);
    Buy("AdRemoval");
    EXPECT_TRUE(Account().HasPurchasedPremium);
    EXPECT_EQ(FailureOf("AdRemoval"), PurchaseFailureReason::ProductUnavailable);

    // The piggy bank cannot be bought while it is empty. The two finished holes below fill it.
    EXPECT_EQ(FailureOf("PiggyBank"), PurchaseFailureReason::ProductUnavailable);
    Finish(0, Pars::BronzeFlaps);
    Finish(1, Pars::BronzeFlaps);
    // Taken after the holes, so that the difference of 80 comes from the piggy bank alone.
    const int before = SyncedWealth().Bux;
    Buy("PiggyBank");
    EXPECT_EQ(Bux(), before + 80);
    EXPECT_EQ(Manager::PiggyBank().Bux, 0);
    // The two refused purchases must not appear among the sales.
    EXPECT_THAT(_sold, testing::ElementsAre(Pack, Pack, "BirdieSpace", "AdRemoval", "PiggyBank"));
}

TEST_F(Purchasing, DealsSellOnceAndHatchTheBirdShown) {
    // A copy from before the purchase, to compare the hatched bird with what was offered at that
    // time.
    const DailyDeal deal = Manager::DailyDeals().at(2);
    const Json rewards = Buy(deal.ItemID);
    EXPECT_EQ(Inventory().Eggs().size(), 1u);
    EXPECT_EQ(Hatch(rewards), deal.Bird);
    EXPECT_TRUE(Manager::DailyDeals().at(2).Purchased);
    EXPECT_EQ(FailureOf(deal.ItemID), PurchaseFailureReason::ProductUnavailable);

    const BrainCloudPromotion promotion = Manager::AllEligiblePromotions().at(0);
    EXPECT_TRUE(promotion.IsBundlePromo && promotion.IsActive());
    const BrainCloudProduct& bundle = promotion.RelevantProducts.at(0);
    // The bundle's egg must hatch into exactly the bird its preset_parts describe.
    EXPECT_EQ(Hatch(Buy(bundle.ItemId)), FromJson<Bird>(bundle.CustomData.at("bird").at("preset_parts")));
    EXPECT_TRUE(Manager::HasPurchasedProduct(bundle.ItemId));
    EXPECT_EQ(FailureOf(bundle.ItemId), PurchaseFailureReason::ProductUnavailable);
}

TEST_F(Purchasing, CancellingAndDecliningCreditNothing) {
    _choice = PaymentChoice::Cancel;
    // Cancelling ends the task as cancelled, while a declined payment is a store failure with a
    // reason.
    EXPECT_THROW(Buy(Pack), TaskCancelled);
    _choice = PaymentChoice::Decline;
    EXPECT_EQ(FailureOf(Pack), PurchaseFailureReason::PaymentDeclined);
    EXPECT_FALSE(IsDeferred(Pack));
    EXPECT_EQ(SyncedWealth().Bux, 0);
    EXPECT_THAT(_sold, testing::IsEmpty());
}

TEST_F(Purchasing, ADeferredPaymentOutlastsARestartAndDoesNotEndAnotherPurchase) {
    _choice = PaymentChoice::Defer;
    // For the caller a deferred payment ends like a cancelled one, but the store still holds it,
    // so after the restart the same product is refused as pending.
    EXPECT_THROW(Buy(Pack), TaskCancelled);
    Relaunch();
    Open();
    EXPECT_TRUE(IsDeferred(Pack));
    EXPECT_EQ(FailureOf(Pack), PurchaseFailureReason::ExistingPurchasePending);

    TaskSource<PaymentChoice> sheet;
    // The fixture's handler must go first, or it would answer the sheet at once. The new one keeps
    // the answer back, which holds the AdRemoval purchase open.
    TestStore::SheetRequested.Unsubscribe(this);
    TestStore::SheetRequested.Subscribe(this, [&](const auto&, const auto& answer) { sheet = answer; });
    const auto other = Start("AdRemoval");
    // Only one purchase may be under way at a time.
    EXPECT_THROW(Buy("BirdieSpace"), InvalidOperationException);
    StepSeconds(2 * TestStore::DeferredFor.count());
    ASSERT_TRUE(WaitFor([] { return !IsDeferred(Pack); }));
    EXPECT_EQ(Bux(), PackBux);
    // The deferred pack has been paid and credited in the meantime. Its completion must not be
    // taken for the result of the purchase that is still open.
    EXPECT_FALSE(other.IsCompleted());
    sheet.SetResult(PaymentChoice::Pay);
    EXPECT_EQ(Await(other).at(0).ItemId, "AdRemoval");
    EXPECT_THAT(_sold, testing::ElementsAre(Pack, "AdRemoval"));
}

TEST_F(Purchasing, AGameThatEndsBeforeConfirmingIsCreditedExactlyOnce) {
    // The points at which the game is ended. The second is 2 * 500 Bux because the first round has
    // already credited one pack.
    const std::function<bool()> moments[] = {
        [this] { return TakeLog("Processing purchase") > 0; }, // paid
        [] { return Bux() == 2 * PackBux; },                   // credited
    };
    size_t count = 0;
    for (const auto& hasCome : moments) {
        Start(Pack);
        ASSERT_TRUE(WaitFor(hasCome));
        // Before the restart the sale is not announced yet, after it there is one more: 0 then 1
        // in the first round, 1 then 2 in the second.
        ASSERT_EQ(_sold.size(), count++);
        Relaunch();
        Open();
        ASSERT_TRUE(WaitFor([&] { return _sold.size() == count; }));
    }
    // One more start finds nothing left to credit.
    Relaunch();
    Open();
    EXPECT_EQ(SyncedWealth().Bux, 2 * PackBux);
    EXPECT_EQ(_sold.size(), 2u);
}

TEST_F(Purchasing, AnotherAccountHasItsOwnDealsAndPayments) {
    Buy("MagicEgg1");
    _choice = PaymentChoice::Defer;
    EXPECT_THROW(Buy(Pack), TaskCancelled);
    MakeEmailAccount();
    Await(Session().RecoverAccountWithEmailCredentials(Email, Password));
    // The manager keeps running across the change of account, so it has to load the new player's
    // products and deals.
    Await(Manager::Singleton()->InitializeAsync());
    EXPECT_FALSE(Manager::DailyDeals().at(0).Purchased);
    EXPECT_FALSE(IsDeferred(Pack));

    // Deleting the account empties the deals at once, without another start.
    Await(Session().DeleteAccountAsync());
    EXPECT_THAT(Manager::DailyDeals(), testing::IsEmpty());
}

TEST_F(Purchasing, AProductWithoutPriceDataIsLeftOutWithAWarningAndTheOthersAreSold) {
    const RewritingProxy proxy(_server.Url(), "store/inventory", [](Json& data) {
        for (Json& product : data.at("productInventory")) {
            if (product.at("itemId") == "BuxPack2")
                product.erase("priceData");
        }
    });
    // Set before the relaunch, so that the new run talks to the proxy.
    LaunchOptions::Current.Server = proxy.Url();
    Relaunch();
    Open();
    EXPECT_EQ(TakeLog("Failed to add product 'BuxPack2'! Store-specific ID is null/empty"), 1);
    ASSERT_TRUE(Manager::Singleton()->CanMakePurchases());
    // The product is still known from the server's list, but it has no counterpart in the store.
    EXPECT_FALSE(Manager::GetProductWithItemId("BuxPack2").value().StoreProductData);
    Buy(Pack);
    EXPECT_EQ(Bux(), PackBux);
}

TEST_F(Purchasing, AStoreThatIsOffLogsNoError) {
    const server::TestServer closed({.Assets = _assets.Path(), .Arguments = {"--test-store", "off"}});
    LaunchOptions::Current.Server = closed.Url();
    Relaunch();
    // Open waits for the manager's start, so a store that is off must let it finish normally.
    Open();
    EXPECT_FALSE(Manager::Singleton()->CanMakePurchases());
}

TEST_F(Purchasing, AnUnreadablePromotionEndsTheStartWithAnErrorInsteadOfHoldingItUp) {
    const RewritingProxy proxy(_server.Url(), "store/promotions", [](Json& data) {
        // Added after the valid promotions, with a type that the game does not know.
        data.at("promotions").push_back({{"promotionId", 9}, {"type", "WEEKLY"}});
    });
    LaunchOptions::Current.Server = proxy.Url();
    Relaunch();
    bool isReady = false;
    // Subscribed before Open, or the event could be missed and the check below would prove
    // nothing.
    Manager::StoreInitializedEvent.Subscribe(this, [&] { isReady = true; });
    Open();
    EXPECT_EQ(TakeLog("Unknown name 'WEEKLY'"), 1);
    EXPECT_FALSE(isReady);
    EXPECT_TRUE(Manager::Singleton()->CanMakePurchases()) << "The store itself has started.";
}

TEST_F(Purchasing, ASecondStartWhileOneIsUnderWayJoinsItAndPairsEachProductOnce) {
    Relaunch();
    // Drops the line logged by the fixture's own start, so that the count below covers only the
    // two calls here.
    TakeLog("Initialized Store IAP");
    // The steps of Open are repeated by hand, since Open would wait for the first call to finish
    // before a second could be made.
    Instantiate("TestPurchasing");
    SignIn();
    const auto first = Manager::Singleton()->InitializeAsync();
    const auto second = Manager::Singleton()->InitializeAsync();
    ASSERT_FALSE(first.IsCompleted());
    Await(second);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(TakeLog("Initialized Store IAP"), 1);
    // If both calls had paired the products, the list would be longer than the server's.
    EXPECT_EQ(Manager::AllSkimmoProducts().size(), Manager::Singleton()->AllBrainCloudProducts().size());
    Buy(Pack);
    EXPECT_THAT(_sold, testing::ElementsAre(Pack));
}

} // namespace
} // namespace pw

/*
 * Orders, pays for and verifies products against a running server, then checks what the account
 * was credited with. Order opens an order, Pay turns it into a receipt, and Verify hands that
 * receipt in for the credit, so a test can stop, repeat or tamper between the steps. Order and Pay
 * throw when the server refuses, while Verify returns the reply for the test to judge.
 */
#include "Tests/Server/ServerTest.h"

namespace pw::server {

ON_BOTH_DATABASES(Store);

namespace {

Json Order(ApiClient& player, const std::string& productId) {
    return player.Call("teststore/order", {{"productId", productId}});
}

// The whole order is the request. The receipt arrives as JSON text inside a string and is parsed
// here so that a test can change single fields; Verify turns it back into text.
Json Pay(ApiClient& player, const Json& order) {
    return Json::parse(player.Call("teststore/pay", order).at("receipt").get<std::string>());
}

ApiReply Verify(ApiClient& player, const Json& receipt) {
    return player.Try("store/verify", {{"receipt", receipt.dump()}});
}

// An item that the inventory does not list gives an empty string, not a failure.
std::string StoreIdOf(ApiClient& player, const Json& itemId) {
    const Json inventory = player.Call("store/inventory");
    for (const Json& product : inventory.at("productInventory")) {
        if (product.at("itemId") == itemId)
            return product.at("priceData").at("id");
    }
    return {};
}

Json Deals(ApiClient& player) {
    return player.Call("entity/singleton", {{"entityType", "private"}}).at("data").at("daily_deals");
}

} // namespace

TEST_P(Store, WhatIsSoldOnceIsCreditedOnceHoweverTheAccountsDevicesOrderIt) {
    Report(TestAssets::Progress(9, TestAssets::BronzeFlaps));
    ASSERT_EQ(_player.Call("entity/singleton", {{"entityType", "private"}}).at("data").at("piggy_bank").at("bux"), 360);
    const TestServer tabletsServer(Options());
    ApiClient tablet(tabletsServer.Url());
    // The tablet signs in with the player's secret, so both devices act for one account, each
    // through its own server process.
    tablet.Secret = _player.Secret;
    tablet.SignIn();
    // Both baselines are read after the progress report, so that nothing it brought counts as
    // bought.
    const int buxBefore = Bux();
    const std::size_t itemsBefore = _player.Items().size();

    const Json bundle = _player.Call("store/promotions").at("promotions").at(0).at("prices").at(0).at("itemId");
    const std::string products[] = {"pellowick.premium", "pellowick.piggy", "pellowick.deal.first",
                                    StoreIdOf(_player, bundle)};
    for (const std::string& product : products) {
        SCOPED_TRACE(product);
        std::vector<Json> tabletsOrders;
        // Runs before the payment, after it and after the credit, and expects a refusal each time.
        // An order that gets through fails the check but is still kept and paid for below, so that
        // the totals also show whether it was credited twice.
        const auto tabletOrders = [&] {
            const ApiReply reply = tablet.Try("teststore/order", {{"productId", product}});
            if (reply.Status == 200)
                tabletsOrders.push_back(reply.Body.at("data"));
            EXPECT_EQ(reply.Reason(), ReasonCode::NotForSale);
        };
        const Json order = Order(_player, product);
        tabletOrders();
        const Json receipt = Pay(_player, order);
        tabletOrders();
        EXPECT_EQ(Verify(_player, receipt).Status, 200);
        tabletOrders();
        for (const Json& other : tabletsOrders)
            Verify(tablet, Pay(tablet, other));
    }
    // With the 360 checked above and 500 from the bundle, the balance must rise by exactly 860; a
    // second credit of either would show.
    EXPECT_EQ(Bux(), buxBefore + 360 + 500) << "the piggy bank's and the bundle's";
    EXPECT_EQ(_player.Items().size(), itemsBefore + 2) << "the deal's egg and the bundle's";
    EXPECT_EQ(Deals(_player).at(0).at("purchased"), true);
}

TEST_P(Store, AnUnpaidOrderGivesWayToItsOwnDevicesNextOneAndInTimeToAnothers) {
    const Json closed = Order(_player, "pellowick.premium");
    // The same device's second order closes its first, which can then no longer be paid.
    const Json again = Order(_player, "pellowick.premium");
    EXPECT_EQ(_player.Try("teststore/pay", closed).Reason(), ReasonCode::NoSuchOrder);

    ApiClient tablet(_server.Url());
    tablet.Secret = _player.Secret;
    tablet.SignIn();
    EXPECT_EQ(tablet.Try("teststore/order", {{"productId", "pellowick.premium"}}).Reason(), ReasonCode::NotForSale);
    // Makes every order five minutes older (300000 ms) instead of waiting. The tablet's order,
    // refused just before, is now accepted and closes the player's.
    _server.Connect().Execute("UPDATE orders SET created_at_ms = created_at_ms - 300000");
    const Json tablets = Order(tablet, "pellowick.premium");
    EXPECT_EQ(_player.Try("teststore/pay", again).Reason(), ReasonCode::NoSuchOrder);
    EXPECT_EQ(Verify(tablet, Pay(tablet, tablets)).Body.at("data").at("hasPurchasedPremium"), true);
}

TEST_P(Store, ReplayedForgedAndForeignReceiptsCreditNothing) {
    const Json receipt = Pay(_player, Order(_player, "pellowick.bux.pinch"));
    // Each entry is merged over a copy of the paid receipt: its keys replace those of the same
    // name and the rest stay. The last one is a second order that was never paid for.
    const Json forgeries[] = {{{"signature", std::string(64, '0')}},
                              {{"signature", ""}},
                              {{"productId", "pellowick.bux.chest"}},
                              Order(_player, "pellowick.bux.pinch")};
    for (const Json& change : forgeries) {
        Json forged = receipt;
        forged.update(change);
        EXPECT_EQ(Verify(_player, forged).Reason(), ReasonCode::InvalidReceipt) << change;
    }
    ApiClient thief = NewPlayer();
    EXPECT_EQ(Verify(thief, receipt).Reason(), ReasonCode::InvalidReceipt);
    EXPECT_EQ(thief.Try("teststore/pay", receipt).Reason(), ReasonCode::NoSuchOrder);
    // Nothing has been credited yet, so the 500 below can only come from the genuine receipt.
    EXPECT_EQ(Bux(), 0);

    const Json first = Verify(_player, receipt).Body;
    // Killing the server between the two verifications shows that the credit and its answer
    // outlive the process. The new client brings only the old token and does not sign in again.
    _server.Kill();
    _server.Start();
    ApiClient again(_server.Url());
    again.Token = _player.Token;
    const Json replayed = Verify(again, receipt).Body;
    // The repeat must get the same answer as the first, with a balance of 500 and not 1000.
    EXPECT_EQ(replayed, first);
    EXPECT_EQ(replayed.at("data").at("bux"), 500);
}

TEST_P(Store, APaymentThatEndsAfterItsDealIsHonoured) {
    // Read before the offers change, because Deals asks the server afresh at each call.
    const Json shown = Deals(_player).at(0).at("content").at("bird").at("preset_parts");
    const Json order = Order(_player, "pellowick.deal.first");

    Connection db = _server.Connect();
    Json offers =
        Json::parse(std::get<0>(*db.SelectOne<std::string>("SELECT data FROM entities WHERE type = 'offers'")));
    // A time far in the past ends the current offers at once. The order above was opened while
    // they still ran.
    offers["expire_at"] = 1;
    db.Execute("UPDATE entities SET data = :data WHERE type = 'offers'", offers.dump());
    EXPECT_EQ(_player.Try("teststore/order", {{"productId", "pellowick.deal.second"}}).Reason(),
              ReasonCode::NotForSale);
    // An expiry above 1000 cannot be the 1 written above, so the player is already being shown new
    // deals when the old order is paid.
    EXPECT_GT(Deals(_player).at(0).at("expire_at"), 1000);

    Verify(_player, Pay(_player, order));
    Json hatched = _player.Run("client/OpenEgg", {{"itemId", _player.Items().at(0).at("itemId")}}).at("hatched_bird");
    hatched["id"] = "";
    EXPECT_EQ(hatched, shown);
}

TEST_P(Store, AServerBehindAProxySellsNothing) {
    // Opened on the ordinary server, so that the second one is also tested with an order that
    // already exists, not just with an empty inventory.
    const Json order = Order(_player, "pellowick.bux.pinch");
    const TestServer exposed(Options({"--allow-plain-http"}));
    ApiClient player(exposed.Url());
    player.Token = _player.Token;
    EXPECT_EQ(player.Call("store/inventory").at("productInventory"), Json::array());
    EXPECT_EQ(player.Try("teststore/pay", order).Reason(), ReasonCode::NotForSale);
}

} // namespace pw::server

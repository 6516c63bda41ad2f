/*
 * Checks buying, paging, hatching, re-rolling, releasing and video rewards through a running
 * server, then the bird draw on its own. The Economy tests run once on SQLite and once on
 * Postgres, with a fresh fixture for each. They act through client calls and then read back
 * balance, items or birds, so a wrong side effect shows even where the reply looks right. Two of
 * them edit the database directly to reach states that a client cannot ask for. The Hatchery test
 * needs no server and draws from a seeded generator.
 */
#include "Server/Game/Hatchery.h"
#include "Tests/Server/ServerTest.h"

namespace pw::server {

ON_BOTH_DATABASES(Economy);

TEST_P(Economy, APurchaseSpendsExactlyItsPriceOrNothing) {
    const auto buy = [&](const char* id, int quantity) {
        return _player.Try("items/purchase", {{"defId", id}, {"quantity", quantity}, {"includeDef", true}});
    };
    // 350 buys three eggs at 100 but not four, so the refusals below must leave the whole sum for
    // the purchase of three that follows.
    _server.SetBux(_player.AccountId, 350);
    EXPECT_EQ(buy("EggCommon", 4).Reason(), ReasonCode::InsufficientFunds);
    // Two at 2,000,000,000 cost 4,000,000,000. In a signed 32-bit integer that wraps to
    // -294,967,296, which any balance would seem to cover.
    EXPECT_EQ(buy("EggLegendary", 2).Reason(), ReasonCode::InsufficientFunds) << "the cost overflows 32 bits";
    EXPECT_EQ(buy("EggCommon", -1).Reason(), ReasonCode::MalformedRequest);
    // This item is in the catalog with an empty price, while the next one is not in it at all.
    // Both get the same reason.
    EXPECT_EQ(buy("EggLevelUpReward", 1).Reason(), ReasonCode::NotForSale);
    EXPECT_EQ(buy("Omelette", 1).Reason(), ReasonCode::NotForSale);

    Json data = buy("EggCommon", 3).Body.at("data");
    EXPECT_EQ(data["currencySpent"]["Bux"], 300);
    EXPECT_EQ(data["currencyBalances"]["currencyMap"]["Bux"]["balance"], 50);
    EXPECT_EQ(data["items"].front()["itemData"]["recipeData"]["rarity"], "common");
    EXPECT_EQ(data["items"].front()["itemDef"]["category"], "Eggs");
    EXPECT_EQ(_player.Items().size(), 3u);
    EXPECT_EQ(Bux(), 50);
}

TEST_P(Economy, ACallSentAgainIsAnsweredAsBeforeWhateverTheAccountsOtherDevicesDidMeanwhile) {
    // Shares the fixture's database, so the tablet reaches the same account through another server
    // process. Answers remembered only in one server's memory would fail the test.
    const TestServer tabletsServer(Options());
    ApiClient tablet(tabletsServer.Url());
    tablet.Secret = _player.Secret;
    tablet.SignIn();
    _server.SetBux(_player.AccountId, 3 * EggPrice);
    // Takes the request by value, so the caller's JSON stays without the id.
    const auto withId = [](Json request) {
        request["requestId"] = "5d1ab0c2e86f4f0aa1c3b7e2d9f04a61";
        return request;
    };
    const Json purchase = withId({{"defId", "EggCommon"}, {"quantity", 1}});

    const ApiReply first = _player.Try("items/purchase", purchase);
    ASSERT_EQ(first.Status, 200);
    const std::string egg = tablet.Buy("EggCommon");
    EXPECT_EQ(_player.Try("items/purchase", purchase).Body, first.Body);
    EXPECT_EQ(tablet.Try("items/purchase", purchase).Body, first.Body) << "the same account";

    // Reuses the purchase's request id for another operation. It must run rather than return the
    // stored purchase, so the id alone does not identify a call.
    const ApiReply opened =
        _player.Try("script/run", withId({{"scriptName", "client/OpenEgg"}, {"scriptData", {{"itemId", egg}}}}));
    EXPECT_TRUE(opened.Body.at("data").at("response").contains("hatched_bird")) << opened.Body;
    // Of 300 Bux, the first purchase and the tablet's own took 100 each and the repeats took
    // nothing. Two eggs less the opened one leaves one item.
    EXPECT_EQ(Bux(), EggPrice);
    EXPECT_EQ(_player.Items().size(), 1u);
}

TEST_P(Economy, PagesGiveEveryItemOnceOldestFirst) {
    _server.SetBux(_player.AccountId, 120 * EggPrice);
    Json bought = Json::array();
    for (int purchase = 0; purchase < 2; ++purchase) {
        const Json data =
            _player.Call("items/purchase", {{"defId", "EggCommon"}, {"quantity", 60}, {"includeDef", true}});
        for (const Json& item : data["items"])
            bought.push_back(item);
    }
    // Comparing whole arrays checks the order as well as the content: an item that is skipped,
    // repeated or moved between pages fails here.
    EXPECT_EQ(_player.Items(), bought);

    // The context is JSON inside a string. With two rows a page, the three catalog items make two
    // pages, and an offset of 1 from the returned context leads to the last item alone.
    Json first = _player.Call("catalog/page", {{"context", R"({"pagination":{"rowsPerPage":2,"pageNumber":1}})"}});
    EXPECT_EQ(first["results"]["moreAfter"], true);
    Json last = _player.Call("catalog/page", {{"context", first["context"]}, {"pageOffset", 1}})["results"];
    EXPECT_EQ(last["items"].at(0)["defId"], "EggLevelUpReward");
    EXPECT_EQ(last["moreAfter"], false);
}

TEST_P(Economy, AnEggHatchesKnownPartsAndIsKeptWhenTheAviaryIsFull) {
    const Json property = _player.Call("app/properties", {{"propertyNames", Json::array({"BirdPartsCatalog"})}});
    // The property's value is itself a JSON text and needs a second parse.
    const Json sets = Json::parse(property["BirdPartsCatalog"]["value"].get<std::string>())["sets"];
    // The starter bird holds one slot, so nine hatched birds bring the aviary to ten.
    for (int slot = 1; slot < 10; ++slot) {
        const Bird bird = Bird::Read(HatchBird());
        const Json pool = _player.Call("entity/singleton", {{"entityType", "parts_pool"}})["data"];
        for (const rules::PartType type : rules::PartTypes) {
            EXPECT_TRUE(sets.contains(bird.SetId(type)));
            EXPECT_EQ(pool.at(PartId(bird.SetId(type), type)), "collected");
        }
    }
    EXPECT_EQ(_player.Birds().size(), 10u);
    EXPECT_EQ(_player.Run("client/OpenEgg", {{"itemId", GiveEgg()}}), Refused("no bird slots available"));
    // The nine opened eggs are gone. The one left is the egg just refused, which must not be used
    // up.
    EXPECT_EQ(_player.Items().size(), 1u);
}

TEST_P(Economy, OnlyTheLastBirdCanBeReRolledAndOnlyOnce) {
    const auto reRoll = [&](const Json& bird) { return _player.Run("client/ReRollBird", {{"birdId", bird["id"]}}); };
    const Json refused = Refused("this bird cannot be re-rolled");
    const Json older = HatchBird();
    const Json last = HatchBird();
    // Equipped first, so that the sign-in below can show the replacement taking over as the
    // equipped bird.
    _player.Run("client/EquipBird", {{"birdId", last["id"]}});
    EXPECT_EQ(reRoll(older), refused);
    // A refused attempt on the older bird must not use up the last bird's chance.
    EXPECT_EQ(_player.Call("player/attributes")["attributes"]["rerollBirdId"], last["id"]);

    const Json replacement = reRoll(last).at("hatched_bird");
    EXPECT_EQ(_player.Birds(), Json::array({Bird::Starter().Write(), older, replacement}));
    EXPECT_EQ(_player.SignIn()["equipped_bird"], replacement);
    EXPECT_EQ(reRoll(last), refused);
    EXPECT_EQ(reRoll(replacement), refused);
}

TEST_P(Economy, APromisedBirdHatchesAsShownAndCannotBeReRolled) {
    const Json earlier = HatchBird();
    const std::string egg = GiveEgg();
    Bird promised{.Name = "Deal", .Rarity = rules::PartRarity::Epic};
    promised.SetIds.fill("teapot");
    // The statement has no WHERE clause and changes every item. That is precise enough here,
    // because the earlier egg has hatched and only this one is left.
    _server.Connect().Execute("UPDATE items SET data = :data",
                              Json{{"noReroll", true}, {"bird", promised.Write()}}.dump());

    const Json bird = _player.Run("client/OpenEgg", {{"itemId", egg}}).at("hatched_bird");
    // The id is known only after hatching, so it is copied over before the birds are compared
    // whole.
    promised.Id = bird["id"];
    EXPECT_EQ(bird, promised.Write());
    // The earlier bird could have been re-rolled until this egg was opened. Hatching a promised
    // bird ends that chance without giving a new one.
    for (const Json& id : {bird["id"], earlier["id"]})
        EXPECT_EQ(_player.Run("client/ReRollBird", {{"birdId", id}}), Refused("this bird cannot be re-rolled"));
}

TEST_P(Economy, ReleasingPaysThePartsExperienceButNeverTakesTheEquippedBird) {
    const Json starter{{"birdId", ""}};
    EXPECT_EQ(_player.Run("client/ReleaseBird", starter), Refused("the equipped bird cannot be released"));
    const Json bird = HatchBird();
    EXPECT_EQ(_player.Run("client/EquipBird", {{"birdId", bird["id"]}})["bird"], bird);

    Json released = _player.Run("client/ReleaseBird", starter);
    // 50 experience is exactly the threshold of level 2, so the release also brings that level's
    // egg as a second reward.
    EXPECT_EQ(released["new_xp_total"], 50);
    EXPECT_EQ(released["new_rewards"].at(0), Json::parse(R"({"xp": 50, "bux": 0})"));
    EXPECT_EQ(released["new_rewards"].at(1)["items"][0]["defId"], "EggLevelUpReward");
    EXPECT_EQ(_player.Run("client/ReleaseBird", starter), Refused("no such bird"));
    EXPECT_EQ(_player.Birds(), Json::array({bird}));
}

TEST_P(Economy, VideoBuxWaitForTheCooldown) {
    // The server's time is in milliseconds and the next watch time in seconds.
    const double now = _player.Call("app/time")["server_time"].get<double>() / 1000;
    const Json first = _player.Run("client/WatchAdForBux", nullptr);
    EXPECT_EQ(first["bux_added"], 110);
    EXPECT_THAT(first["next_watch_time"].get<double>(), testing::AllOf(testing::Gt(now), testing::Lt(now + 86400)));
    EXPECT_EQ(_player.Run("client/WatchAdForBux"), Refused("the next video is not ready yet"));
    EXPECT_EQ(_player.SignIn()["ad_manager_details"]["timestampNextBuxAdWatch"], first["next_watch_time"]);

    // The wait was shown to be under a day, so moving it back by 86,400 seconds puts it in the
    // past. The total of 220 is two payments of 110, with nothing for the refused call.
    _server.Connect().Execute("UPDATE accounts SET next_video_at = next_video_at - 86400");
    EXPECT_EQ(_player.Run("client/WatchAdForBux")["bux"], 220);
}

TEST(Hatchery, BirdsFollowTheEggsOddsAndFavourDiscoveredParts) {
    const Content content(TestAssets().Path());
    PartsPool pool;
    pool.Discover("toucan/body");
    // A fixed seed repeats the same draws on each run with the same library.
    std::mt19937_64 random(1);
    std::map<rules::PartRarity, int> rarities;
    std::map<std::string, int> bodies;
    for (int draw = 0; draw < 4000; ++draw) {
        const Bird bird = DrawBird(content, {.BirdOdds = {0, 3, 1, 0}}, pool, random);
        ++rarities[bird.Rarity];
        ++bodies[bird.SetId(rules::PartType::Body)];
        rules::PartRarity best{};
        for (const std::string& partId : bird.PartIds())
            best = std::max(best, content.FindPart(partId)->Rarity);
        ASSERT_EQ(best, bird.Rarity);
    }
    // Checked before the lookups below, since operator[] would add a missing rarity and change the
    // size.
    EXPECT_EQ(rarities.size(), 2u);
    // Odds of 3 to 1 give a quarter of 4000 draws, or 1000. The standard deviation is about 27, so
    // 120 leaves a wide margin.
    EXPECT_NEAR(rarities[rules::PartRarity::Epic], 1000, 120);
    EXPECT_GT(bodies["toucan"], 2 * bodies["flamingo"]);
}

} // namespace pw::server

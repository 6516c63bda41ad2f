/*
 * Checks what buying, hatching, re-rolling, releasing and video rewards do to the player's Bux,
 * birds, eggs and XP. Each test starts signed in to a real server, acts through the session, and
 * compares the game's own state with the reply, with the events raised, or with what a new sync
 * brings. Balances, XP and the premium flag are set on the server's side where a test needs an
 * exact starting point.
 */
#include "Platform/Core/Application.h"
#include "Scripts/Rules/ReasonCode.h"
#include "Tests/Scripts/Backend/PlayerTest.h"

namespace pw {
namespace {

using namespace rules::ReasonCode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Economy : public PlayerTest {
protected:
    // SignIn contains an ASSERT, which returns from the function it stands in and so can't be used
    // in a constructor.
    void SetUp() override { SignIn(); }
};

TEST_F(Economy, BuyingTakesTheBuxAndListsEveryPageOfTheInventory) {
    std::vector<PurchaseItemWithBuxDetails> purchases;
    Session().ItemPurchasedWithBuxEvent.Subscribe(this, [&](const auto& details) { purchases.push_back(details); });

    std::vector<std::string> bought = BuyEggs(100);
    std::ranges::copy(BuyEggs(20, "EggRare"), std::back_inserter(bought));
    std::vector<std::string> listed;
    for (const UserItem& egg : Inventory().Eggs())
        listed.push_back(egg.ItemId.value());
    // All 120 eggs must be listed, in the order in which they were bought. A lost page, or pages
    // joined in the wrong order, would show here.
    EXPECT_EQ(listed, bought);
    EXPECT_EQ(Inventory().Items().back().ItemData["recipeData"]["rarity"], "rare");

    const int price = Inventory().Items().back().ItemDefinition.BuxPrice();
    // Leaves exactly 7 Bux after one more egg, too few for the next.
    _server.SetBux(Account().AccountId, price + 7);
    Await(Session().PurchaseItemWithBux("EggRare", 1));
    EXPECT_THAT(purchases.back(), testing::FieldsAre("EggRare", 1, price, 7));

    EXPECT_EQ(ReasonOf(Session().PurchaseItemWithBux("EggRare", 1)), InsufficientFunds);
    // The two calls of BuyEggs and the single purchase make three. The refused purchase raises no
    // event and leaves the player signed in.
    EXPECT_EQ(purchases.size(), 3u);
    EXPECT_EQ(Account().Bux().Balance, 7);
    EXPECT_TRUE(Session().IsAuthenticated());
}

TEST_F(Economy, ABirdIsHatchedEquippedReRolledAndReleased) {
    const Bird first = Await(Session().OpenEggAsync(Rarity::Legendary, BuyEggs(1, "EggLegendary")[0]));
    EXPECT_TRUE(Inventory().Eggs().empty());
    EXPECT_EQ(first.GetWings()->PoolStatus(), PoolStatus::Collected);
    EXPECT_TRUE(BirdPartCatalog::HasNewPartsPending());

    Await(Session().EquipBirdAsync(first));
    const Bird second = Await(Session().ReRollBirdAsync(Rarity::Legendary, *first.Id));
    // The re-roll replaces the equipped bird, so the equipped one has to change with it and not go
    // on naming a bird that is gone.
    EXPECT_EQ(Account().EquippedBird, second);
    EXPECT_THAT(Birds(), ElementsAre(Bird::DefaultBird, second));
    EXPECT_THAT([&] { Await(Session().ReRollBirdAsync(Rarity::Legendary, *second.Id)); },
                ThrowsMessage<BrainCloudException>(HasSubstr("error message: this bird cannot be re-rolled")));
    // An equipped bird can't be released, which is why the default bird is equipped before the
    // release further down.
    EXPECT_THROW(Await(Session().ReleaseBird(second)), BrainCloudException);

    // So close to a level that the release reaches it, and both sides award its egg.
    const int xp = XPLevel::GetLevel(2)->Experience - 1;
    _server.Connect().Execute("UPDATE accounts SET xp = :xp", xp);
    SignIn();
    Await(Session().EquipBirdAsync(Bird::DefaultBird));
    Await(Session().ReleaseBird(second));
    EXPECT_THAT(Birds(), ElementsAre(Bird::DefaultBird));
    // Taken before the next sync, so that the game's own sum and the server's are reached
    // separately and then compared.
    const Wealth local = CurrentWealth();
    EXPECT_EQ(local.Xp, xp + second.XpValue());
    EXPECT_FALSE(local.Eggs.empty());
    EXPECT_EQ(SyncedWealth(), local);
}

TEST_F(Economy, OnlyAFullAviaryIsAnnouncedAsOne) {
    int noSlots = 0;
    Session().TriedOpeningEggButNoSlotsFreeEvent.Subscribe(this, [&] { ++noSlots; });
    const std::vector<std::string> eggs = BuyEggs(rules::StartingAviarySlots);
    // The default bird takes one slot, so hatching all eggs but the first fills the aviary exactly
    // and leaves one egg to try.
    for (const std::string& egg : eggs | std::views::drop(1))
        Await(Session().OpenEggAsync(Rarity::Common, egg));

    // The aviary is already full here, yet an empty id and an egg that has been opened fail for
    // reasons of their own and must not be announced as a lack of slots.
    EXPECT_THROW(Await(Session().OpenEggAsync(Rarity::Common, "")), ArgumentException);
    EXPECT_THROW(Await(Session().OpenEggAsync(Rarity::Common, eggs[1])), BrainCloudException);
    EXPECT_EQ(noSlots, 0);
    EXPECT_THROW(Await(Session().OpenEggAsync(Rarity::Common, eggs[0])), NoBirdSlotsAvailableException);
    EXPECT_EQ(noSlots, 1);
    EXPECT_EQ(Inventory().Eggs().size(), 1u);
}

TEST_F(Economy, AHatchSucceedsThoughTheReloadAfterItFails) {
    const std::vector<std::string> eggs = BuyEggs(2);
    Await(Session().OpenEggAsync(Rarity::Common, eggs[0]));
    ASSERT_FALSE(Aviary::IsOutOfSync || BirdPartCatalog::PartsPoolIsOutOfSync);

    // The event comes after the hatch's reply but before the reloads, so killing the server here
    // makes just those fail.
    Session().HatchedEggEvent.Subscribe(this, [&] { _server.Kill(); });
    EXPECT_TRUE(Await(Session().OpenEggAsync(Rarity::Common, eggs[1])).Id);
    EXPECT_TRUE(Aviary::IsOutOfSync && BirdPartCatalog::PartsPoolIsOutOfSync);
    // One for the aviary and one for the pool of parts.
    EXPECT_EQ(TakeLog("A reload from the backend failed"), 2);
    ExpectSessionErrors();
    TakeLog("could not be reached");
}

TEST_F(Economy, AnErrorInApplyingAReplyFailsTheOperation) {
    const std::string egg = BuyEggs(1)[0];
    // With the local inventory emptied, the reply names an egg that can't be found, so applying it
    // throws. The server has hatched the bird all the same, and a reload brings it.
    Inventory().SetItems({});
    EXPECT_THROW(Await(Session().OpenEggAsync(Rarity::Common, egg)), MissingReferenceException);
    EXPECT_TRUE(WaitFor([] { return Birds().size() == 2; }));
}

TEST_F(Economy, VideoBuxComeOncePerCooldownAndPremiumIsNoticed) {
    const RewardBuxForAdViewResult result = Await(Session().RewardBuxForAdView());
    EXPECT_EQ(result.buxAdded, 110);
    EXPECT_EQ(result.totalBux, 110);
    // The next watch time is in seconds and the server's time in milliseconds, hence the factor.
    EXPECT_GT(result.nextWatchTime * 1000, Await(Session().GetServerTime()));
    EXPECT_THAT([&] { Await(Session().RewardBuxForAdView()); },
                ThrowsMessage<BrainCloudException>(HasSubstr("not ready yet")));

    _server.Connect().Execute("UPDATE accounts SET has_premium = :premium", true);
    Await(Session().RefreshPlayerAttributes());
    Relaunch();
    EXPECT_TRUE(Account().HasPurchasedPremium);
}

TEST_F(Economy, TheServersCataloguesEqualTheShippedOnesAndAreCached) {
    // nlohmann::json sorts the keys of an object, so the comparison doesn't depend on the order of
    // the sets.
    const auto setsInAnyOrder = [] { return nlohmann::json(ToJson(BirdPartCatalog::GlobalPartSets())); };
    const nlohmann::json shippedSets = setsInAnyOrder();
    const int topLevel = XPLevel::GetMaxLevel().Level;
    int itemChanges = 0;
    ItemCatalog::ItemCatalogUpdatedEvent.Subscribe(this, [&] { ++itemChanges; });

    Await(WhenAll(ItemCatalog::LoadCloudItemCatalogAsync(), BirdPartCatalog::LoadCloudPartsCatalogAsync(),
                  XPLevel::ReadCloudXPLevelsMetaDataAsync()));
    Relaunch();
    EXPECT_EQ(TakeLog("Loaded cached Item Catalog"), 1);
    EXPECT_EQ(itemChanges, 0);
    EXPECT_TRUE(std::filesystem::exists(Application::PersistentDataPath() / "PartsCatalogCache.json"));
    EXPECT_EQ(setsInAnyOrder(), shippedSets);
    // Compares addresses: birds point to their parts, so loading a catalogue has to keep the
    // existing part objects.
    EXPECT_EQ(&BirdPartCatalog::GetPart("canary-a/wings"), Bird::DefaultBird.GetWings());
    EXPECT_EQ(XPLevel::GetMaxLevel().Level, topLevel);
}

} // namespace
} // namespace pw

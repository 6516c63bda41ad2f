/*
 * Puts a line between game and server that loses a single reply, and checks that the purchase or
 * hatch behind it still succeeds, and happens once.
 */
#include "Tests/Scripts/Backend/PlayerTest.h"
#include "Tests/Scripts/Backend/ServerLine.h"

namespace pw {
namespace {

using DroppedConnection = PlayerTest;

TEST_F(DroppedConnection, APurchaseOrAHatchWhoseReplyIsLostHappensOnceAndSucceeds) {
    ServerLine proxy(_server.Url());
    // Has to come before the sign-in, so that the session runs through the line.
    Session().BC->Init(proxy.Url(), "1.0.0");
    SignIn();
    _server.SetBux(Account().AccountId, 1000);

    proxy.DropsNextReply = true;
    const UserItem egg = Await(Session().PurchaseItemWithBux("EggCommon", 1)).at(0);
    // A repeated purchase would have taken the price twice and listed two eggs.
    EXPECT_EQ(Account().Bux().Balance, 1000 - egg.ItemDefinition.BuxPrice());
    EXPECT_EQ(Inventory().Eggs().size(), 1u);

    proxy.DropsNextReply = true;
    const Bird hatched = Await(Session().OpenEggAsync(Rarity::Common, *egg.ItemId));
    EXPECT_THAT(Birds(), testing::ElementsAre(Bird::DefaultBird, hatched));
}

} // namespace
} // namespace pw

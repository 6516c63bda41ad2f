#include "Tests/Journeys/Support/Eggs.h"
#include "Tests/Journeys/Support/NewPlayer.h"
#include "Tests/Journeys/Support/Ways.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::HasSubstr;

class ShopJourney : public testing::Test {
protected:
    void SetUp() override { ReachLandingMenu(_game); }

    void Pay(const std::string& tile) { _game.Do("tap " + tile + "\n tap PaymentSheet/Pay\n wait-gone PaymentSheet"); }

    int Bux() {
        std::string digits = _game.Do("wait 5\n text PlayerInfo/Bux");
        std::erase(digits, ',');
        return std::stoi(digits);
    }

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
    EXPECT_EQ(Bux(), before + 1800);
    _game.Do("tap Footer/text=Hatch");
    HatchEgg(_game);

    _game.Do("tap Corner/Next\n tap EmptyNest\n wait-for Shop/DailyRow\n tap HomeTab\n wait-for SinglePlayerButton");
}

TEST_F(ShopJourney, ADealHatchesTheBirdThatItShowedAndIsSoldOnce) {
    _game.Do("tap ShopTab\n tap MagicEgg[2]\n tap PaymentSheet/Cancel\n wait 1");
    const std::string body = _game.Do("text MagicEgg[2]/BodySet").substr(std::string("Body: ").size());
    Pay("MagicEgg[2]");
    HatchEgg(_game);
    EXPECT_THAT(_game.Do("text BirdDetails"), HasSubstr(body));

    _game.Do("tap Corner/Next\n wait-for LegendaryDeal");
    EXPECT_EQ(_game.Do("get MagicEgg[2] interactable"), "false");
    const std::string set = _game.Do("text LegendaryDeal/SetName");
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
    const int before = Bux();

    _game.Do("tap AviaryTab\n tap MoreSpace\n wait-for BirdieSpace");
    Pay("BirdieSpace");
    _game.Do("wait-for \"text=5 more birdies\"\n tap Yes");
    Pay("PiggyBank");
    EXPECT_EQ(Bux(), before + 40);
    EXPECT_EQ(_game.Do("get PiggyBank interactable"), "false");

    Pay("AdRemoval");
    _game.Do("wait-for AdRemoval/Bought\n tap VideoBux\n wait-for VideoBux/Cooldown");
    EXPECT_EQ(Bux(), before + 150);
    _game.Do("tap AviaryTab\n wait-for Slots\n get Slots/BirdiesMenuSlot[14] interactable");
}

TEST_F(ShopJourney, OnlyAPaymentThatGoesThroughIsCredited) {
    const int before = Bux();
    _game.Do("tap ShopTab\n tap BuxPack1\n tap PaymentSheet/Cancel\n wait 1");
    EXPECT_FALSE(_game.Shows("DialogPopup"));
    _game.Do("tap BuxPack1\n tap PaymentSheet/Decline\n wait-for DialogPopup\n wait 1\n errors\n key Escape");
    _game.Do("tap BuxPack1\n tap PaymentSheet/Defer\n wait-for BuxPack1/Pending");
    EXPECT_EQ(_game.Do("get BuxPack1 interactable"), "false");
    EXPECT_EQ(Bux(), before);

    _game.Do("timeout 120\n wait-gone BuxPack1/Pending");
    EXPECT_EQ(Bux(), before + 500);
}

TEST_F(ShopJourney, AVideoPaysOnlyIfItIsWatchedAndItsCooldownSurvivesARestart) {
    const int before = Bux();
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

    _server.Start();
    _game.Do("tap Footer/CustomButton\n wait-gone StoreClosed\n wait-for LegendaryDeal\n errors");
}

} // namespace
} // namespace pw

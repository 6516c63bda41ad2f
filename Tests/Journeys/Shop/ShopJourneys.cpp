#include "Tests/Journeys/Support/Eggs.h"
#include "Tests/Journeys/Support/NewPlayer.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

class ShopJourney : public testing::Test {
protected:
    void SetUp() override { ReachLandingMenu(_game); }

    int Bux() {
        std::string digits = _game.Do("wait 5\n text PlayerInfo/Bux");
        std::erase(digits, ',');
        return std::stoi(digits);
    }

    server::TestServer _server;
    DrivenGame _game{WithServer(_server)};
};

TEST_F(ShopJourney, TooFewBuxAreRefusedAndEnoughBuyAnEgg) {
    _game.Do("tap ShopTab\n tap EggEpic\n tap Footer/text=Buy\n wait-for \"text=Not enough Bux\"\n errors");
    _game.Do("tap Footer/text=OK\n wait-for VideoBux\n wait 2");
    EXPECT_FALSE(_game.Shows("DialogPopup"));

    _server.Connect().Execute("UPDATE accounts SET bux = 3000");
    _game.Do("tap EggEpic\n tap Footer/text=Buy\n wait-for Footer/text=Hatch");
    EXPECT_EQ(Bux(), 1800);
    _game.Do("tap Footer/text=Hatch");
    HatchEgg(_game);

    _game.Do("tap Corner/Next\n tap EmptyNest\n wait-for Shop/BuxRow\n tap HomeTab\n wait-for SinglePlayerButton");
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

TEST_F(ShopJourney, OfflineATapOnlyExplains) {
    _server.Stop();
    _game.Restart();
    WaitForLandingMenu(_game);
    _game.Do("tap ShopTab\n tap EggCommon\n wait-for DialogPopup\n wait 1");
    EXPECT_FALSE(_game.Shows("Footer/text=Buy"));
}

} // namespace
} // namespace pw

/*
 * Hatches eggs in their scene against a running server and compares what the player sees with what
 * the server holds. The fixture signs in through a local relay, so a test can kill the server or
 * lose only its answers. A test buys eggs, opens the scene with Enter, taps the egg and uses the
 * corner buttons; these helpers wait for the pending replies first and then for the animations.
 * After a failure the tests come back to the scene to see that neither egg nor bird was lost.
 */
#include "Platform/Core/PendingReply.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/App/GameApp.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/Services/Ads/SkimmoAdsManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Dialogs/DialogPopup.h"
#include "Scripts/UI/Eggs/EggOpenMenu.h"
#include "Scripts/UI/Eggs/EggStage.h"
#include "Tests/ScreenSupport/ScreenTest.h"
#include "Tests/ServerSupport/TestServer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::ElementsAre;
using Rarity = rules::PartRarity;

/// The way to the server, which can break just as the server answers.
class FlakyLine : public QTcpServer {
public:
    explicit FlakyLine(const std::string& serverUrl) {
        listen(QHostAddress::LocalHost);
        // The port is read once, so a server that is started again has to be reached on the same
        // one.
        connect(this, &QTcpServer::newConnection, [this, port = QUrl(serverUrl.c_str()).port()] {
            QTcpSocket* game = nextPendingConnection();
            // Owned by the game's socket, so the two ends are deleted together.
            auto* server = new QTcpSocket(game);
            server->connectToHost(QHostAddress::LocalHost, port);
            // Covers a refused connection as well as one the server closes: the game sees its own
            // line drop.
            connect(server, &QTcpSocket::errorOccurred, game, &QTcpSocket::disconnectFromHost);
            connect(game, &QTcpSocket::readyRead, server, [=] { server->write(game->readAll()); });
            connect(server, &QTcpSocket::readyRead, game, [=, this] {
                // The request has already reached the server by now. Passing on at most 20 bytes
                // and hanging up leaves its work done but its answer unreadable. The flag is
                // looked at for each reply, so a test can switch it in the middle of a connection.
                game->write(server->read(LosesReplies ? 20 : server->bytesAvailable()));
                if (LosesReplies)
                    game->disconnectFromHost();
            });
        });
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{0}", serverPort()); }

    bool LosesReplies = false;
};

/// The egg scene, for a player who is signed in to a real server. A blank scene stands for the main menu.
class Eggs : public ScreenTest {
protected:
    Eggs() {
        WriteAsset("Scenes/SkimmoMainMenuScene.qml", "Scene {}");
        // Set before the session manager exists, so that it connects through the relay and not
        // straight to the server.
        LaunchOptions::Current.Server = _line.Url();
        GameApp::CreatePersistentObjects();
        Instantiate("App/SessionManager");
        // The inventory and the aviary are static, and those of the last test belong to another
        // account.
        UserItemInventory::Forget();
        Aviary::Forget();
        Await(WhenAll(BirdPartCatalog::LoadCachedPartsCatalogAsync(), SkimmoAccountDetails::InitStaticDataAsync(),
                      SkimmoSinglePlayerDetails::InitStaticDataAsync(), ItemCatalog::LoadCachedItemCatalogAsync(),
                      XPLevel::Initialize()));
        SignIn();
    }

    // The flag is static and one test turns it off.
    ~Eggs() override { SkimmoAdsManager::RemoteConfigAdsEnabled = true; }

    static SkimmoClientSessionManager& Session() { return *SkimmoClientSessionManager::Singleton(); }
    void SignIn() { ASSERT_TRUE(Await(Session().AuthenticatePlayer())->IsAuthenticated); }

    /// Yields the egg's id.
    std::string Buy(const std::string& definitionId) {
        // Filled up before each purchase, so earlier ones cannot leave the player short.
        _server.SetBux(Session().AccountDetails().AccountId, 5000);
        return Await(Session().PurchaseItemWithBux(definitionId, 1)).at(0).ItemId.value();
    }

    size_t EggsOnServer() { return _server.Connect().Select<std::string>("SELECT id FROM items").size(); }

    std::vector<Bird> BirdsOnServer() {
        // Asks the session for the aviary anew and does not use the scene's own picture of it.
        const Aviary aviary = Await(Session().GetAviary());
        std::vector<Bird> birds;
        for (const Aviary::Slot& slot : aviary.Slots()) {
            if (slot.Bird)
                birds.push_back(*slot.Bird);
        }
        return birds;
    }

    static bool IsInScene() { return Scenes::Get(EggOpenMenu::SceneName); }
    RectItem& Corner(std::string_view name) { return Find("Corner").FindDescendant(name)->Require<RectItem>(); }
    bool Shows(std::string_view name) { return Find(name).IsActiveInHierarchy(); }
    const Bird& Hatchling() { return Find("Hatchling").GetComponentInChildren<BirdiesMenuSlot>()->CurrentBird(); }

    /// Lets the backend answer, and then the animations run.
    void Settle(double seconds = 1.5) {
        // Gives the tap a frame in which to send its request. Without it there might be nothing
        // pending yet and the wait would end at once.
        Step();
        ASSERT_TRUE(WaitFor([] { return !PendingReply::Any(); }));
        StepSeconds(seconds);
    }

    // Takes either the id of an egg to open or a bool; the tests pass true to ask for a level up
    // egg and false for the ordinary queue.
    template <class Target>
    void Enter(const Target& target) {
        ASSERT_TRUE(EggOpenMenu::TryNavigateToScene(target));
        ASSERT_TRUE(WaitFor([] { return IsInScene() && !TransitionManager::IsTransitioning(); }));
        Settle();
    }

    void Press(std::string_view cornerButton) {
        // A hidden button fails here, where its name is known, and not later through a tap that
        // did nothing.
        ASSERT_TRUE(Corner(cornerButton).IsActiveInHierarchy());
        Tap(Corner(cornerButton).WorldRect().Center());
        Settle();
    }

    void TapEgg() {
        Tap("Egg");
        Settle(5);
    }

    void HatchToDetails() {
        TapEgg();
        Press("Next");
    }

    server::TestServer _server;
    FlakyLine _line{_server.Url()};
};

TEST_F(Eggs, HatchOneAfterAnotherWithTheirRaritysEffectsUntilTheNestIsEmpty) {
    // With no ads and no premium there is no way to pay for a re-roll, so its button has to stay
    // hidden below.
    SkimmoAdsManager::RemoteConfigAdsEnabled = false;
    for (const char* egg : {"EggCommon", "EggRare", "EggEpic", "EggLegendary"})
        Buy(egg);
    Enter(false);
    int left = 4;
    for (const char* skin : {"common", "rare", "epic", "legend"}) {
        EXPECT_EQ(Find<SkeletonRenderer>("Egg").Figure().SkinName(), skin);
        EXPECT_EQ(Find<Label>("EggCount").Text(), std::to_string(left--));
        // Two taps in a row on the same egg may hatch only one: the count goes from 4 to 3, not to
        // 2.
        Tap("Egg");
        TapEgg();
        EXPECT_EQ(Hatchling(), BirdsOnServer().back());
        EXPECT_EQ(Find<Label>("EggCount").Text(), std::to_string(left));
        for (const auto& [name, least] :
             {std::pair{"EpicParticles", Rarity::Epic}, {"LegendaryParticles", Rarity::Legendary}}) {
            const auto systems = Find("EggOpenMenu").FindDescendant(name)->GetComponentsInChildren<ParticleSystem>();
            // Goes by the bird's rarity and not the egg's: an epic bird sets off the epic
            // particles alone, a legendary one both.
            EXPECT_EQ(!systems.back()->Particles.empty(), Hatchling().Rarity >= least) << name;
        }
        Press("Next");
        EXPECT_FALSE(Corner("ReRoll").IsActiveInHierarchy()) << "Nothing could pay for it.";
        PressKey(Qt::Key_Escape);
        Settle();
    }
    EXPECT_TRUE(Shows("EmptyNest"));
    PressKey(Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(IsInScene());
}

TEST_F(Eggs, AReRolledTargetEggStaysUntilItsNewBirdIsSeenAndIsNotReRolledAgain) {
    Session().AccountDetails().HasPurchasedPremium = true;
    Buy("EggCommon");
    // The id picks the epic egg, although the common one was bought first.
    Enter(Buy("EggEpic"));
    HatchToDetails();
    const Bird first = Hatchling();
    Press("ReRoll");
    Settle(5);
    ASSERT_TRUE(IsInScene());
    const Bird second = Hatchling();
    EXPECT_NE(second, first);
    // The account's starting bird and the second one: the re-roll has replaced the first and not
    // added to it.
    EXPECT_THAT(BirdsOnServer(), ElementsAre(testing::_, second));
    // The server itself refuses a second re-roll, whatever the buttons show.
    EXPECT_THROW(Await(Session().ReRollBirdAsync(Rarity::Epic, *second.Id)), BrainCloudException);

    Press("Next");
    EXPECT_FALSE(Corner("ReRoll").IsActiveInHierarchy());
    Press("Equip");
    EXPECT_EQ(Session().AccountDetails().EquippedBird, second);
    EXPECT_FALSE(IsInScene());

    Enter(false);
    // The common egg that was passed over is still waiting.
    EXPECT_EQ(Find<Label>("EggCount").Text(), "1");
    EXPECT_TRUE(Shows("EggCounter"));
}

TEST_F(Eggs, WithoutPremiumAReRollTakesAVideoWatchedToItsEnd) {
    // Starts a re-roll, lets the video run for that long and then tries to close it. The longer
    // wait at the end leaves time for a new bird to hatch.
    const auto watchFor = [&](float seconds) {
        Press("ReRoll");
        StepSeconds(seconds);
        PressKey(Qt::Key_Escape);
        Settle();
        Settle(5);
    };
    Buy("EggCommon");
    Buy("EggCommon");
    Enter(false);
    HatchToDetails();
    Instantiate("Ads/AdsManager");
    // The ads manager has only just been created, and this press brings up a dialog in place of a
    // video.
    Press("ReRoll");
    ASSERT_TRUE(DialogPopup::Instance()->IsActive());
    DialogPopup::Instance()->Pop();
    Settle();
    Press("Next");

    HatchToDetails();
    const Bird first = Hatchling();
    // Closed almost at once, so the bird stays as it is. The 6 seconds further down are enough to
    // earn the new one.
    watchFor(0.1f);
    EXPECT_EQ(BirdsOnServer().back(), first);
    watchFor(6);
    EXPECT_NE(Hatchling(), first);
    EXPECT_EQ(BirdsOnServer().back(), Hatchling());
}

TEST_F(Eggs, AFullAviaryKeepsTheEggAndSaysWhy) {
    // Counts from 1 because the account starts with a bird, which leaves one slot fewer to fill.
    for (int birds = 1; birds < rules::StartingAviarySlots; ++birds)
        Await(Session().OpenEggAsync(Rarity::Common, Buy("EggCommon")));
    Enter(Buy("EggRare"));
    TapEgg();
    EXPECT_TRUE(Shows("NoEmptySlots"));
    EXPECT_TRUE(Shows("EggAdded"));
    Press("Close");

    Enter(false);
    TapEgg();
    EXPECT_TRUE(Shows("NoEmptySlots"));
    // The note that the egg was added belongs to an egg opened by its id; coming back for the same
    // egg through the queue does not show it.
    EXPECT_FALSE(Shows("EggAdded"));
    EXPECT_EQ(Find<Label>("EggCount").Text(), "1");
    EXPECT_EQ(EggsOnServer(), 1u);
}

TEST_F(Eggs, AnEggOutlastsAServerThatDiesBeforeTheTap) {
    Buy("EggCommon");
    Enter(false);
    _server.Kill();
    TapEgg();
    EXPECT_TRUE(Shows("UnknownError"));
    // One entry for the lost session and one for the failed hatching.
    EXPECT_EQ(TakeLog("no longer authenticated") + TakeLog("Failed to hatch egg"), 2);
    Press("Close");

    Enter(false);
    TapEgg();
    // This time the game already knows that it is offline, so it asks the player to get online and
    // no longer reports an unknown error.
    EXPECT_TRUE(Shows("GetOnline"));
    Press("Close");

    _server.Start();
    SignIn();
    Enter(false);
    TapEgg();
    // The server has kept the egg through its death, and it hatches as usual after a new sign-in.
    EXPECT_THAT(BirdsOnServer(), ElementsAre(testing::_, Hatchling()));
}

TEST_F(Eggs, ABirdWhoseHatchingWasNeverAnsweredTurnsUpInPlaceOfItsEgg) {
    Buy("EggCommon");
    // Loads the aviary before the hatching, so that the local copy lacks the bird the server is
    // about to add.
    Await(Aviary::LoadCloudAviaryAsync());
    Enter(false);
    _line.LosesReplies = true;
    TapEgg();
    EXPECT_TRUE(Shows("UnknownError"));
    EXPECT_EQ(TakeLog("no longer authenticated") + TakeLog("Failed to hatch egg"), 2);
    // The game cannot tell whether the egg hatched, so it marks its copy as stale and has to load
    // it again.
    EXPECT_TRUE(Aviary::IsOutOfSync);
    Press("Close");

    _line.LosesReplies = false;
    SignIn();
    Enter(false);
    EXPECT_TRUE(Shows("EmptyNest"));
    // The starting bird and the one whose answer was lost. Its egg is gone, hence the empty nest.
    EXPECT_EQ(BirdsOnServer().size(), 2u);
}

TEST_F(Eggs, AMissingTargetClosesTheSceneAndAnOddEggIsShownAsCommon) {
    Enter(true);
    EXPECT_FALSE(IsInScene());
    EXPECT_EQ(TakeLog("there are no Level Up eggs"), 1);

    Buy("EggEpic");
    _server.Connect().Execute("UPDATE items SET data = :data", R"({"recipeData": {"rarity": 9}, "noReroll": true})");
    // The row was changed behind the game's back, so the local list must be fetched again to show
    // it.
    UserItemInventory::MarkInventoryOutOfSync();
    // Premium would allow a re-roll, so a missing button can only be due to the egg's noReroll.
    Session().AccountDetails().HasPurchasedPremium = true;
    Enter(false);
    EXPECT_EQ(TakeLog("Unknown egg rarity '9'"), 1);
    EXPECT_EQ(Find<SkeletonRenderer>("Egg").Figure().SkinName(), "common");
    HatchToDetails();
    EXPECT_TRUE(Corner("Equip").IsActiveInHierarchy());
    EXPECT_FALSE(Corner("ReRoll").IsActiveInHierarchy());
}

TEST_F(Eggs, AnEggWonOfflineLooksAsItsKindUntilTheServerHasListedIt) {
    for (const auto& [kind, rarity] : {std::pair{"EggLevelUpReward", Rarity::Common},
                                       {"EggRare", Rarity::Rare},
                                       {"EggEpic", Rarity::Epic},
                                       {"EggLegendary", Rarity::Legendary}}) {
        // Such an item has not come from the server, so its rarity has to follow from its
        // definition id.
        UserItemInventory::Singleton().AwardLocalItem(kind, 1);
        EXPECT_EQ(EggQueue::GetEggRarity(UserItemInventory::Singleton().Items().back()), rarity) << kind;
    }
    // Drops the four eggs above, so that the scene opens on the rare one awarded next.
    UserItemInventory::Forget();

    _server.Kill();
    UserItemInventory::Singleton().AwardLocalItem("EggRare", 1);
    Enter(false);
    EXPECT_EQ(TakeLog("no longer authenticated"), 1);
    EXPECT_EQ(Find<SkeletonRenderer>("Egg").Figure().SkinName(), "rare");
    TapEgg();
    EXPECT_TRUE(Shows("GetOnline"));
}

TEST_F(Eggs, LevelUpEggsGoFirstAndTheRestKeepTheirOrder) {
    for (const char* egg : {"EggRare", "EggLevelUpReward", "EggCommon", "EggLevelUpReward"})
        UserItemInventory::Singleton().AwardLocalItem(egg, 1);
    std::vector<std::string> order;
    for (const UserItem& egg : EggQueue().GetAvailableEggs())
        order.push_back(egg.DefinitionId);
    // Rare, level up, common, level up go in. The two level up eggs move to the front, and rare
    // stays ahead of common.
    EXPECT_THAT(order, ElementsAre("EggLevelUpReward", "EggLevelUpReward", "EggRare", "EggCommon"));
}

} // namespace
} // namespace pw

/*
 * Checks that playing without a server loses nothing, and that a later sign-in brings game and
 * server to the same state. The tests stop or kill the server, finish holes, and note the wealth
 * earned; then they relaunch, start the server again, and expect the same wealth from a sync.
 * Others finish a hole while a sign-in is under way, look at the request that carries the offline
 * progress, or damage the caches before a launch.
 */
#include "Platform/Core/Application.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/KeyValueStore.h"
#include "Platform/Core/PendingReply.h"
#include "Scripts/Rules/ReasonCode.h"
#include "Tests/Scripts/Backend/PlayerTest.h"
#include "Tests/Scripts/Backend/ServerLine.h"

namespace pw {
namespace {

using namespace rules::ReasonCode;
using Offline = PlayerTest;

TEST_F(Offline, AFirstRunWithoutAServerPlaysAndLaterReachesItWithTheSameRewards) {
    _server.Stop();
    EXPECT_EQ(TrySignIn(), Unreachable);
    ExpectSessionErrors();
    EXPECT_EQ(Birds(), std::vector{Bird::DefaultBird});
    EXPECT_NE(Account().EquippedBird.GetBody(), nullptr);

    Account().PlayerName = "Wren";
    Account().TutorialProgress.CompleteTutorial("welcome");
    for (int hole = 0; hole < 18; ++hole)
        Finish(hole, hole < 9 ? Pars::SuperFlaps : Pars::BronzeFlaps, hole == 4);
    // Hole 9 is played again with a better result than its bronze, and hole 18 is finished one
    // flap above bronze, so improvements and misses count too.
    Finish(9, Pars::SilverFlaps);
    Finish(18, Pars::BronzeFlaps + 1);
    const Wealth earned = CurrentWealth();
    // Makes sure that the holes really led to level-ups and to both kinds of egg; without them the
    // comparisons below would prove little.
    ASSERT_GT(earned.Level, 2);
    ASSERT_TRUE(earned.Eggs.contains("EggRare") && earned.Eggs.contains("EggLevelUpReward"));
    const std::string part = SkimmoAccountDetails::RewardsMap.XpLevelRewards.at(2).DiscoveredPartIds.at(0);

    Relaunch();
    EXPECT_EQ(CurrentWealth(), earned);
    EXPECT_EQ(Progress().GetTotalStars(), 18);
    EXPECT_EQ(BirdPartCatalog::GetPoolStatus(part), PoolStatus::Discovered);
    EXPECT_TRUE(Account().TutorialProgress.IsTutorialComplete("welcome"));
    const Json progress = ToJson(Progress());

    _server.Start();
    // The first sign-in that succeeds. The server works out the rewards from the progress sent
    // with it, and must arrive at what the game gave on its own.
    EXPECT_EQ(SyncedWealth(), earned);
    EXPECT_EQ(ToJson(Progress()), progress);
    EXPECT_EQ(Account().PlayerName, "Wren");
    Await(BirdPartCatalog::LoadCloudPartsPoolAsync());
    EXPECT_EQ(BirdPartCatalog::GetPoolStatus(part), PoolStatus::Discovered);

    // Reports the same progress a second time, then repeats hole 0 with its ghost hole found.
    // Neither may add to the wealth.
    Await(Session().ReportSinglePlayerProgress(ToJson(Progress())));
    EXPECT_FALSE(UserItemInventory::IsOutOfSync);
    Finish(0, Pars::SuperFlaps, true);
    EXPECT_EQ(SyncedWealth(), earned);

    // The tutorial report runs in the background. It has to arrive before the next sign-in, whose
    // payload is checked for it.
    EXPECT_TRUE(WaitFor([&] { return TakeLog("Successfully reported tutorial progress") > 0; }));
    SignIn();
    EXPECT_EQ(Session().AccountPayload()["tutorial_progress"]["completed"], Json::array({"welcome"}));
}

TEST_F(Offline, LosingTheServerFailsWhatNeedsItAndLosesNothing) {
    SignIn();
    const std::string id = Account().AccountId;
    const std::vector<std::string> eggs = BuyEggs(2);
    const Bird hatched = Await(Session().OpenEggAsync(Rarity::Common, eggs[0]));
    int noSlots = 0;
    Session().TriedOpeningEggButNoSlotsFreeEvent.Subscribe(this, [&] { ++noSlots; });

    _server.Kill();
    // Finished after the server is gone, so the reward exists only on the device until the sync at
    // the end.
    Finish(0, Pars::GoldFlaps);
    const Wealth before = CurrentWealth();
    EXPECT_EQ(ReasonOf(Session().OpenEggAsync(Rarity::Common, eggs[1])), Unreachable);
    EXPECT_EQ(ReasonOf(Session().DeleteAccountAsync()), Unreachable);
    EXPECT_THROW(Await(Session().LogoutAsync(true)), Exception);
    EXPECT_EQ(Await(Session().GetAccountIdentitiesAsync()), std::nullopt);
    // A hatch that fails for want of a server must not be announced as a full aviary.
    EXPECT_EQ(noSlots, 0);
    EXPECT_EQ(Session().CurrentSessionStatus()->ErrorCode, Unreachable);
    // The failed calls must not leave a reply that is still waited for.
    EXPECT_FALSE(PendingReply::Any());
    ExpectSessionErrors();

    Relaunch();
    EXPECT_EQ(Account().AccountId, id);
    EXPECT_EQ(CurrentWealth(), before);
    EXPECT_THAT(Birds(), testing::ElementsAre(Bird::DefaultBird, hatched));
    EXPECT_EQ(hatched.GetBody()->PoolStatus(), PoolStatus::Collected);

    _server.Start();
    EXPECT_EQ(SyncedWealth(), before);
    EXPECT_EQ(Account().AccountId, id);
}

TEST_F(Offline, AHoleFinishedDuringASignInIsKept) {
    // Started but not awaited, so the hole is finished while the sign-in is still under way. The
    // server's answer must not overwrite it.
    const auto signingIn = Session().AuthenticatePlayer();
    Finish(0, Pars::GoldFlaps);
    const Wealth earned = CurrentWealth();
    Await(signingIn);
    EXPECT_EQ(Progress().GetTotalStars(), 1);
    EXPECT_EQ(CurrentWealth(), earned);
    EXPECT_EQ(SyncedWealth(), earned);
}

TEST_F(Offline, WhatWasPlayedHereTravelsWithTheSignInAsIndentedText) {
    const ServerLine line(_server.Url());
    Session().BC->Init(line.Url(), "1.0.0");
    Account().PlayerName = "Wren";
    Finish(0, Pars::GoldFlaps);
    SignIn();

    const Json extra = ParseJson(line.BodyOf("auth/anonymous")).at("extraJson");
    // The details are a string that itself holds JSON, so they are parsed a second time. Writing
    // them out again with an indent of 2 must give the same text, character for character.
    const std::string details = extra.at("offline_account_details");
    EXPECT_EQ(details, ParseJson(details).dump(2));
    EXPECT_EQ(ParseJson(details).at("player_name"), "Wren");
}

TEST_F(Offline, DamagedCachesAndAccountCountAsMissing) {
    const char* caches[] = {"PartsCatalogCache.json", "PartsPoolCache.json", "AviaryCache.json",
                            "ItemCatalogCache.json", "UserInventoryCache.json"};
    // The first is cut off in the middle of a key and can't be parsed. The second is valid JSON,
    // but its members have the wrong types.
    for (const char* damage : {R"({"slots": [{"bi)", R"({"sets": 1, "slots": 1, "items": [7], "currency": []})"}) {
        for (const char* cache : caches)
            Files::WriteAtomically(Application::PersistentDataPath() / cache, damage);
        // The account details live in the preferences and not in a cache file, so they are damaged
        // separately.
        PreferencesStore().SetString("account_details", damage);

        Relaunch();
        // Five caches and the account details make six messages, each thing reported once.
        EXPECT_EQ(TakeLog("is unreadable"), std::ssize(caches) + 1) << damage;
        EXPECT_EQ(Birds(), std::vector{Bird::DefaultBird});
        EXPECT_EQ(Bird::DefaultBird.GetBody()->PoolStatus(), PoolStatus::Collected);
        EXPECT_NE(ItemCatalog::Singleton().TryGetDefinition("EggCommon"), nullptr);
        EXPECT_EQ(CurrentWealth(), Wealth{.Level = 1});
    }
}

} // namespace
} // namespace pw

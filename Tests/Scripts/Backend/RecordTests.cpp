/*
 * Records are read from JSON text and written back, or changed through their own methods, and the
 * tests pin down what happens to missing, null, duplicate and mistyped values. Holes, items,
 * server replies, the level table, finished tutorials and the parts pool each have a test. Several
 * of them rely on static catalogs or on stored preferences, so a test first puts that state where
 * it needs it. Log lines that a case is expected to cause are counted with TakeLog.
 */
#include "Platform/Core/Application.h"
#include "Platform/Core/KeyValueStore.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using Records = EngineTest;

TEST_F(Records, AHolesMirroredKeysWinAndSurviveWriting) {
    // The record and the star rank stand both at the top and inside the mode score. The top ones,
    // 4 and 3, replace the inner 9 and 2, while the last seen rank has no twin and stays 1.
    const auto hole = FromJson<HoleDetails>(ParseJson(R"({"lowest_flaps_record": 4, "star_rank": 3,
        "lowest_flaps_mode_score": {"flap_count": 9, "star_rank": 2, "last_seen_star_rank": 1}})"));
    EXPECT_EQ(DumpJson(ToJson(hole)),
              R"({"lowest_flaps_mode_score":{"flap_count":4,"star_rank":3,"last_seen_star_rank":1},)"
              R"("race_mode_score":{"finish_time":null,"star_rank":0,"last_seen_star_rank":0},)"
              R"("lowest_flaps_record":4,"star_rank":3})");
    // A hole without a record reads as the largest int, so whatever is played first is lower.
    EXPECT_EQ(ToJson(FromJson<HoleDetails>(Json::object()))["lowest_flaps_record"], 2147483647);
}

TEST_F(Records, ItemsStackOnlyWhereTheirDefinitionDoes) {
    // A category that is null is accepted, as for Seed, but one that is absent makes awarding the
    // item throw.
    ItemCatalog::SetSingleton(FromJson<ItemCatalog>(ParseJson(R"({"items": [{"defId": "Uncategorised"},
        {"defId": "Seed", "category": null, "stackable": true}, {"defId": "Egg", "category": "Eggs"}]})")));
    UserItemInventory inventory;
    for (const char* id : {"Seed", "Egg", "Seed"})
        inventory.AwardLocalItem(id, 2);
    EXPECT_THROW(inventory.AwardLocalItem("Uncategorised", 1), MissingReferenceException);
    EXPECT_THROW(inventory.AwardLocalItem("Seed", 0), ArgumentOutOfRangeException);
    // Two awards of two seeds stack to one entry of 4, while two eggs become two entries of 1. The
    // text is definition, item id, version and quantity, and a local item has no id and version 0.
    EXPECT_EQ(inventory.ToString(), "Seed:.0 (4), Egg:.0 (1), Egg:.0 (1)");
    EXPECT_EQ(inventory.Eggs().at(1).ItemDefinition.BuxPrice(), 2147483647);

    const auto read = [](const char* text) { return FromJson<UserItem>(ParseJson(text)).ToString(); };
    // Egg is not stackable, so its quantity of 5 is read as 1, and the version comes from the
    // definition. In the next case the item brings its own version, 3, and keeps its 5.
    EXPECT_EQ(read(R"({"itemId": "a", "quantity": 5, "itemDef": {"defId": "Egg", "version": 2}})"), "Egg:a.2 (1)");
    EXPECT_EQ(read(R"({"quantity": 5, "version": 3, "itemDef": {"defId": "S", "stackable": true}})"), "S:.3 (5)");
    EXPECT_THROW(read(R"({"quantity": 1})"), ArgumentException);
    EXPECT_THROW(read(R"({"itemDef": {}})"), ArgumentOutOfRangeException);
}

TEST_F(Records, RepliesAreReadByPathAndFailuresTellTheirCodes) {
    const BrainCloudResponse response(R"({"status": 200, "data": {"response": {"code": "AB", "none": null}}})");
    EXPECT_EQ(response.TrySelectTokenFromResponse<std::string>("code"), "AB");
    // A null, a missing key and a path that goes on below a string all give no value. A value of
    // the wrong type, as in the next check, throws instead.
    for (const char* absent : {"none", "other", "code.deeper"})
        EXPECT_FALSE(response.TrySelectTokenFromResponse<int>(absent).has_value()) << absent;
    EXPECT_THROW(response.TrySelectTokenFromResponse<int>("code"), JsonException);
    EXPECT_THROW(response.SelectTokenFromData("other"), JsonException);

    const char* refusal = R"({"status": 403, "reason_code": 40303, "status_message": "Too late."})";
    EXPECT_STREQ(BrainCloudException("Failed", refusal, "Host").what(), "ERROR 403-40303 (Host) Failed: Too late.");
    // Codes missing from the reply are shown as 0 and the missing message as nothing.
    EXPECT_STREQ(BrainCloudException("Failed", "{}", "Host").what(), "ERROR 0-0 (Host) Failed: ");
    EXPECT_EQ(TakeLog("Maybe their response API changed?"), 3);
}

TEST_F(Records, ALevelTableWithoutItsArrayFailsEveryLoadAndIsLoadedOnlyOnce) {
    WriteAsset("Data/Levels.json", R"({"levels": []})");
    const Task<> first = XPLevel::Initialize("Levels.json");
    // The file is mended before the first task is awaited, yet the old failure is expected: the
    // first load has read the file already, and later calls hand out its result whatever name they
    // pass.
    WriteAsset("Data/Levels.json", R"({"xp_levels": [{"level": 1, "experience": 0}]})");
    for (const Task<>& load : {first, XPLevel::Initialize("Levels.json"), XPLevel::Initialize()}) {
        EXPECT_THAT([&] { Await(load); }, testing::ThrowsMessage<JsonException>(
                                              "Input data file 'Levels.json' is missing the 'xp_levels' array!"));
    }
    EXPECT_FALSE(XPLevel::IsInitialized());
    EXPECT_TRUE(XPLevel::Levels().Rows.empty());
}

TEST_F(Records, TutorialsDoneOnThisDeviceAreKeptAndReportedOnlyWhenTheListsDiffer) {
    // The list is split at its commas. Pieces that are empty or blank are dropped, but the others
    // keep their spaces, so " b " is known and "b" is not.
    PreferencesStore().SetString(SkimmoTutorialProgress::TUTORIAL_PROGRESS_PREFS_KEY, ",a,, b ,  ,c,");
    SkimmoTutorialProgress progress;
    EXPECT_TRUE(progress.IsTutorialComplete("a") && progress.IsTutorialComplete(" b ") &&
                progress.IsTutorialComplete("c"));
    EXPECT_FALSE(progress.IsTutorialComplete("b") || progress.IsTutorialComplete(""));

    progress.CompleteTutorial("a");
    // Completing a known tutorial does not write at all, which is why the untidy text is still
    // there. The new "d" rewrites the list without its blank pieces.
    EXPECT_EQ(PreferencesStore().GetString(SkimmoTutorialProgress::TUTORIAL_PROGRESS_PREFS_KEY), ",a,, b ,  ,c,");
    progress.CompleteTutorial("d");
    EXPECT_EQ(PreferencesStore().GetString(SkimmoTutorialProgress::TUTORIAL_PROGRESS_PREFS_KEY), "a, b ,c,d");

    using Ids = SkimmoTutorialProgress::Ids;
    // Each case is the local list, the cloud list and whether to send. Order does not matter, but
    // a different count does, even if it comes from a duplicate or a blank id.
    const std::tuple<Ids, Ids, bool> cases[] = {
        {{}, {}, false},   {{"a"}, {"a", "a"}, true}, {{"a", "b"}, {"b", "c"}, true}, {{"a", "b"}, {"b", "a"}, false},
        {{}, {" "}, true},
    };
    for (const auto& [local, cloud, shouldSend] : cases)
        EXPECT_EQ(SkimmoTutorialProgress::ShouldSendProgressToServer(local, cloud), shouldSend) << local.size();

    Await(progress.SendProgressToServer());
    EXPECT_EQ(TakeLog("Player is not authenticated so skipped cloud call to save tutorial progress."), 1);
}

TEST_F(Records, ThePartsPoolStartsWithTheStarterBirdAndDiscoveringNeverTakesAPartBack) {
    using enum PoolStatus;
    BirdPartCatalog::ForgetPartsPool();
    int updates = 0;
    BirdPartCatalog::PartsPoolUpdatedEvent.Subscribe(this, [&] { ++updates; });
    const std::filesystem::path cache =
        Application::PersistentDataPath() / BirdPartCatalog::LocalPartsPoolCacheFileName;

    Await(BirdPartCatalog::DiscoverPartIds({"owl/body", "canary-a/wings"}));
    EXPECT_EQ(BirdPartCatalog::GetPoolStatus("owl/body"), Discovered);
    // The wings belong to the starter bird and are collected from the start, so discovering them
    // does not lower their status.
    EXPECT_EQ(BirdPartCatalog::GetPoolStatus("canary-a/wings"), Collected);
    EXPECT_EQ(updates, 1);
    std::filesystem::remove(cache);
    // Nothing is discovered, so no update is raised, but the cache file is written again.
    Await(BirdPartCatalog::DiscoverPartIds({}));
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(std::filesystem::exists(cache));

    EXPECT_EQ(BirdPartCatalog::TryGetPoolStatus("newt/trail"), std::nullopt);
    // Asking for an unknown part gives nothing the first time and enters it as undiscovered,
    // without raising an update.
    EXPECT_EQ(BirdPartCatalog::TryGetPoolStatus("newt/trail"), Undiscovered);
    EXPECT_EQ(updates, 1);

    BirdPartCatalog::ProcessPool({{"owl/body", Collected}, {"newt/trail", Discovered}});
    EXPECT_EQ(updates, 2);
    BirdPartCatalog::ProcessPool({{"newt/trail", Discovered}, {"owl/body", Collected}});
    EXPECT_EQ(updates, 3) << "The same parts in another order count as a change.";
    BirdPartCatalog::ProcessPool({{"newt/trail", Discovered}, {"owl/body", Collected}});
    EXPECT_EQ(updates, 3);
    // ProcessPool replaces the whole pool, so a starter part that is not in the new list is no
    // longer collected.
    EXPECT_EQ(BirdPartCatalog::GetPoolStatus("canary-a/body"), Undiscovered);
}

} // namespace
} // namespace pw

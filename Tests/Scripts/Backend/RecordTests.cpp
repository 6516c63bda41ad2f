#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Tests/Support/EngineTest.h"

namespace pw {
namespace {

using Records = EngineTest;

TEST_F(Records, AHolesMirroredKeysWinAndSurviveWriting) {
    const auto hole = FromJson<HoleDetails>(ParseJson(R"({"lowest_flaps_record": 4, "star_rank": 3,
        "lowest_flaps_mode_score": {"flap_count": 9, "star_rank": 2, "last_seen_star_rank": 1}})"));
    EXPECT_EQ(DumpJson(ToJson(hole)),
              R"({"lowest_flaps_mode_score":{"flap_count":4,"star_rank":3,"last_seen_star_rank":1},)"
              R"("race_mode_score":{"finish_time":null,"star_rank":0,"last_seen_star_rank":0},)"
              R"("lowest_flaps_record":4,"star_rank":3})");
    EXPECT_EQ(ToJson(FromJson<HoleDetails>(Json::object()))["lowest_flaps_record"], 2147483647);
}

TEST_F(Records, ItemsStackOnlyWhereTheirDefinitionDoes) {
    ItemCatalog::SetSingleton(FromJson<ItemCatalog>(ParseJson(R"({"items": [{"defId": "Uncategorised"},
        {"defId": "Seed", "category": null, "stackable": true}, {"defId": "Egg", "category": "Eggs"}]})")));
    UserItemInventory inventory;
    for (const char* id : {"Seed", "Egg", "Seed"})
        inventory.AwardLocalItem(id, 2);
    EXPECT_THROW(inventory.AwardLocalItem("Uncategorised", 1), MissingReferenceException);
    EXPECT_THROW(inventory.AwardLocalItem("Seed", 0), ArgumentOutOfRangeException);
    EXPECT_EQ(inventory.ToString(), "Seed:.0 (4), Egg:.0 (1), Egg:.0 (1)");
    EXPECT_EQ(inventory.Eggs().at(1).ItemDefinition.BuxPrice(), 2147483647);

    const auto read = [](const char* text) { return FromJson<UserItem>(ParseJson(text)).ToString(); };
    EXPECT_EQ(read(R"({"itemId": "a", "quantity": 5, "itemDef": {"defId": "Egg", "version": 2}})"), "Egg:a.2 (1)");
    EXPECT_EQ(read(R"({"quantity": 5, "version": 3, "itemDef": {"defId": "S", "stackable": true}})"), "S:.3 (5)");
    EXPECT_THROW(read(R"({"quantity": 1})"), ArgumentException);
    EXPECT_THROW(read(R"({"itemDef": {}})"), ArgumentOutOfRangeException);
}

TEST_F(Records, RepliesAreReadByPathAndFailuresTellTheirCodes) {
    const BrainCloudResponse response(R"({"status": 200, "data": {"response": {"code": "AB", "none": null}}})");
    EXPECT_EQ(response.TrySelectTokenFromResponse<std::string>("code"), "AB");
    for (const char* absent : {"none", "other", "code.deeper"})
        EXPECT_FALSE(response.TrySelectTokenFromResponse<int>(absent).has_value()) << absent;
    EXPECT_THROW(response.TrySelectTokenFromResponse<int>("code"), JsonException);
    EXPECT_THROW(response.SelectTokenFromData("other"), JsonException);

    const char* refusal = R"({"status": 403, "reason_code": 40303, "status_message": "Too late."})";
    EXPECT_STREQ(BrainCloudException("Failed", refusal, "Host").what(), "ERROR 403-40303 (Host) Failed: Too late.");
    EXPECT_STREQ(BrainCloudException("Failed", "{}", "Host").what(), "ERROR 0-0 (Host) Failed: ");
    EXPECT_EQ(TakeLog("Maybe their response API changed?"), 3);
}

} // namespace
} // namespace pw

/*
 * Supplies the data and helpers that the server tests share. The constructor of the assets writes
 * its files before the fixture's server is built from them, which relies on the order of the
 * fixture's members. The helpers then act through the signed-in player.
 */
#include "Tests/Server/ServerTest.h"

namespace pw::server {

ServerTest::RoundAssets::RoundAssets() {
    Write("Data/XPLevelsMetaData.json", R"({"xp_levels": [
        {"level": 1, "experience": 0}, {"level": 2, "experience": 50}, {"level": 3, "experience": 100}]})");
    // Each reward fills its own digit: a balance of 11 means one bronze and one silver reward.
    Write("Data/ProgressRewards.json", R"({
        "hole_rewards": {"bronze": {"bux": 1, "xp": 10}, "silver": {"bux": 10}, "gold": {"bux": 100},
                         "super": {"bux": 1000}},
        "course_rewards": {"bronze": {"bux": 10000}, "silver": {}, "gold": {}, "super": {"bux": 100000},
                           "ghost_hole": {"bux": 1000000}},
        "xp_level_rewards": {
            "2": {"items": [{"defId": "EggLevelUpReward", "quantity": 1}],
                  "discovered_part_ids": ["robin/body", "canary-a/wings"]},
            "3": {"items": [{"defId": "EggLevelUpReward", "quantity": 1}]}}})");
    // One legendary egg's price still fits in a signed 32-bit integer, but two do not.
    Write("Data/BaseItemCatalog.json", R"({"items": [
        {"defId": "EggCommon", "category": "Eggs", "buyPrice": {"Bux": 100}, "stackable": false},
        {"defId": "EggLegendary", "category": "Eggs", "buyPrice": {"Bux": 2000000000}, "stackable": false},
        {"defId": "EggLevelUpReward", "category": "Eggs", "buyPrice": {}, "stackable": false}]})");
}

// Servers made from these options share the fixture's database and assets, and so its accounts.
TestServerOptions ServerTest::Options(std::vector<std::string> arguments) const {
    return {.Database = _database, .Assets = _assets.Path(), .Arguments = std::move(arguments)};
}

ApiClient ServerTest::NewPlayer() {
    ApiClient player(_server.Url());
    player.SignIn();
    return player;
}

std::string ServerTest::GiveEgg() {
    // Sets the balance rather than adding to it, so the purchase leaves zero and any earlier Bux
    // are lost.
    _server.SetBux(_player.AccountId, EggPrice);
    return _player.Buy("EggCommon");
}

Json ServerTest::Report(const Json& details) {
    // at() throws if the script refused the report, so a refusal cannot pass for an empty list of
    // rewards.
    return _player.Run("client/ReportSinglePlayerProgress", {{"single_player_details", details}}).at("new_rewards");
}

} // namespace pw::server

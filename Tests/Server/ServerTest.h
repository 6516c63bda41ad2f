#pragma once

#include "Scripts/Rules/ReasonCode.h"
#include "Tests/ServerSupport/ApiClient.h"
#include "Tests/ServerSupport/TestAssets.h"
#include "Tests/ServerSupport/TestServer.h"

#include <gmock/gmock.h>

namespace pw::server {

namespace ReasonCode = rules::ReasonCode;

/// A server and one signed-in player, with an economy in round numbers.
class ServerTest : public testing::TestWithParam<DatabaseKind> {
protected:
    static constexpr int EggPrice = 100;

    /// Every kind of reward has its own decimal digit of Bux, so that a balance tells what was paid.
    struct RoundAssets : TestAssets {
        RoundAssets();
    };

    ServerTest() { _player.SignIn(); }

    TestServerOptions Options(std::vector<std::string> arguments = {}) const;
    ApiClient NewPlayer();
    int Bux() { return _player.SignIn()["currency"]["Bux"]["balance"]; }
    /// Returns the item's id.
    std::string GiveEgg();
    Json HatchBird() { return _player.Run("client/OpenEgg", {{"itemId", GiveEgg()}}).at("hatched_bird"); }
    Json Report(const Json& details);

    RoundAssets _assets;
    std::shared_ptr<TestDatabase> _database = std::make_shared<TestDatabase>(GetParam());
    TestServer _server{Options()};
    ApiClient _player{_server.Url()};
};

inline Json Refused(std::string_view message) {
    return {{"error_message", message}};
}

#define ON_BOTH_DATABASES(Suite)                                                                                       \
    using Suite = ServerTest;                                                                                          \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        Server, Suite, testing::Values(DatabaseKind::Sqlite, DatabaseKind::Postgres),                                  \
        [](const auto& info) { return info.param == DatabaseKind::Sqlite ? "Sqlite" : "Postgres"; })

} // namespace pw::server

#pragma once

#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Tests/ServerSupport/ApiClient.h"
#include "Tests/ServerSupport/TestAssets.h"
#include "Tests/ServerSupport/TestServer.h"
#include "Tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace pw {

/// The game's session, launched but not signed in, and a real server. Both play the courses of `TestAssets`.
class PlayerTest : public EngineTest {
protected:
    using Pars = server::TestAssets;
    using Rarity = BirdPart::PartRarity;

    static constexpr const char* Email = "pip@example.org";
    static constexpr const char* Password = "correct-horse-battery";

    /// What the game and the server must agree on.
    struct Wealth {
        int Xp = 0;
        int Level = 0;
        int Bux = 0;
        std::multiset<std::string> Eggs;

        bool operator==(const Wealth&) const = default;
        friend void PrintTo(const Wealth& wealth, std::ostream* out) {
            *out << fmt::format("xp {}, level {}, bux {}, eggs {}", wealth.Xp, wealth.Level, wealth.Bux,
                                fmt::join(wealth.Eggs, " "));
        }
    };

    PlayerTest();

    static SkimmoClientSessionManager& Session() { return *SkimmoClientSessionManager::Singleton(); }
    static SkimmoAccountDetails& Account() { return Session().AccountDetails(); }
    static SkimmoSinglePlayerDetails& Progress() { return Account().SinglePlayerDetails; }
    static UserItemInventory& Inventory() { return UserItemInventory::Singleton(); }
    static std::vector<Bird> Birds();
    static Wealth CurrentWealth();

    /// Holes count on through the courses, from 0.
    static void Finish(int hole, int flaps, bool didFindGhostHole = false);

    /// A new run of the game, on what the last one left in the data folder.
    void Relaunch(const std::function<void()>& whileStopped = {});
    /// The status's error code.
    int TrySignIn();
    void SignIn() { ASSERT_EQ(TrySignIn(), 0); }
    /// As the server has it.
    Wealth SyncedWealth();
    /// Gives the signed-in player Bux, and buys with them. Yields the items' ids.
    std::vector<std::string> BuyEggs(int count, const std::string& definitionId = "EggCommon");
    /// Makes another player, who has `Email` and `Password`, a name and one finished hole.
    server::ApiClient MakeEmailAccount();
    /// Claims the errors that a lost session logs.
    void ExpectSessionErrors();

    /// The reason code with which the operation fails.
    template <class T>
    int ReasonOf(const Task<T>& operation) {
        try {
            Await(operation);
        } catch (const BrainCloudException& error) {
            return error.ReasonCode;
        }
        ADD_FAILURE() << "The operation succeeded.";
        return -1;
    }

    server::TestAssets _assets;
    server::TestServer _server{{.Assets = _assets.Path()}};

private:
    void Launch();
};

} // namespace pw

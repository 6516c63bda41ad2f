#include "Platform/Core/Json.h"
#include "Tests/Journeys/Support/DrivenGame.h"
#include "Tests/Journeys/Support/Ways.h"
#include "Tests/ServerSupport/TestServer.h"

#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>

namespace pw {
namespace {

/// The Superstar that a hole's course gives it.
int SuperstarOf(const std::string& levelKey) {
    const std::filesystem::path hole = server::ShippedAssets() / (levelKey + ".hole");
    const Json course = Json::parse(std::ifstream(hole.parent_path() / "course.json"));
    for (const Json& entry : course.at("holes")) {
        if (entry.at("file") == hole.filename().string())
            return entry.at("pars").at(0);
    }
    throw std::invalid_argument(levelKey + " is in no course");
}

/// The game scores the stored way of each hole as its course's Superstar: the pars that the hole tool set from its own
/// replay of the way hold in the real game too, swishes and all. One hole of each world, from its later courses.
TEST(WayJourney, AStoredWayScoresItsSuperstarInTheGame) {
    for (const char* levelKey :
         {"Courses/Meadow/HoneyHive/06", "Courses/Dunes/Thermals/08", "Courses/Frost/Snowflakes/09",
          "Courses/Cavern/Wormholes/05", "Courses/Ember/LastNest/09"}) {
        DrivenGame game({"--hole", levelKey, "--port", "0"});
        FinishHole(game, levelKey);
        game.Do("wait-for Results\n wait 1");
        const int superstar = SuperstarOf(levelKey);
        EXPECT_EQ(game.Do("text Results/Flaps"), fmt::format("{0} flap{1}", superstar, superstar == 1 ? "" : "s"))
            << levelKey;
    }
}

} // namespace
} // namespace pw

/*
 * Finishes a hole by replaying strokes stored beside the level. StoredStrokes picks the line for
 * the wanted cup, and FinishHole sends it as one command and throws unless the reply ends in
 * FINISHED.
 */
#include "Tests/Journeys/Support/Ways.h"

#include "Tests/Journeys/Support/DrivenGame.h"
#include "Tests/ServerSupport/TestServer.h"
#include "Tools/Holes/Way.h"

#include <fmt/format.h>

#include <fstream>

namespace pw {
namespace {

std::string StoredStrokes(const std::string& levelKey, Cup cup) {
    const std::string heading = cup == Cup::Real ? "cup " : "ghost ";
    std::ifstream file(server::ShippedAssets() / (levelKey + ".way"));
    for (std::string line; std::getline(file, line);) {
        // The first line with the heading wins, and the heading is cut off: "cup R6 -40" gives "R6
        // -40".
        if (line.starts_with(heading))
            return line.substr(heading.size());
    }
    throw std::invalid_argument("No such way is stored for " + levelKey);
}

} // namespace

void FinishHole(DrivenGame& game, const std::string& levelKey, Cup cup) {
    const std::string flight = game.Do(fmt::format("fly @{0} {1}", holes::WayStartTick, StoredStrokes(levelKey, cup)));
    if (!flight.ends_with("FINISHED"))
        throw std::runtime_error("The way through " + levelKey + " misses the cup: " + flight);
}

} // namespace pw

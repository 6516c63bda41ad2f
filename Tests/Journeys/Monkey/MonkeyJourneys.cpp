#include "Tests/Journeys/Monkey/Monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace pw {
namespace {

/// A short run by default. A soak sets more actions, and a failure's seed replays it:
///     PELLOWICK_MONKEY_SEED=1234 PELLOWICK_MONKEY_ACTIONS=5000 bin/MonkeyJourneys
unsigned FromEnvironment(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value && *value ? static_cast<unsigned>(std::stoul(value)) : fallback;
}

constexpr unsigned ShortRun = 500;

TEST(Monkey, NothingThatAPlayerDoesCrashesTheGameOrKeepsThemFromTheMainMenu) {
    const unsigned seed = FromEnvironment("PELLOWICK_MONKEY_SEED", std::random_device()());
    const unsigned actions = FromEnvironment("PELLOWICK_MONKEY_ACTIONS", ShortRun);
    std::cout << "The monkey's seed is " << seed << std::endl;
    Monkey monkey(seed);
    monkey.Play(static_cast<int>(actions));
    std::cout << monkey.Summary() << std::endl;
}

} // namespace
} // namespace pw

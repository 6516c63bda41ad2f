/*
 * Logs three times what a `LogWatch` keeps, then checks that old harmless entries are gone while
 * errors from both ends remain.
 */
#include "Tools/Drive/LogWatch.h"

#include <gtest/gtest.h>

namespace pw::drive {
namespace {

TEST(LogWatch, KeepsTheLatestInformationAndEveryErrorOfALongRun) {
    LogWatch log(false);
    Log::Error("{0}", "early error");
    Log::Info("{0}", "first information");
    Log::Warning("{0}", "first warning");
    for (std::size_t entry = 0; entry < 3 * LogWatch::KeptEntries; ++entry)
        Log::Info("entry {0}", entry);
    Log::Error("{0}", "late error");

    EXPECT_EQ(log.Claim("first information"), std::nullopt);
    EXPECT_EQ(log.Claim("first warning"), std::nullopt);
    // The oldest of the last `KeptEntries` informations, so this checks the very edge of what is
    // kept.
    EXPECT_EQ(log.Claim(fmt::format("entry {0}", 2 * LogWatch::KeptEntries)),
              fmt::format("entry {0}", 2 * LogWatch::KeptEntries));
    EXPECT_EQ(log.ClaimErrors(), (std::vector<std::string>{"early error", "late error"}));
}

} // namespace
} // namespace pw::drive

#include "Tools/Holes/LeastFirst.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace pw::holes {
namespace {

/// A candidate whose promise worsens by a step for each one already taken from its cell, as the search's birds do.
struct Candidate {
    float Promise;
    int Cell;
};

struct Crowds {
    std::vector<int> Taken = std::vector<int>(16);

    float Score(const Candidate& candidate) const {
        return candidate.Promise + 0.12f * static_cast<float>(Taken.at(candidate.Cell));
    }
};

/// What the search did before: a scan of all that are left for each one it takes.
std::vector<int> TakenByScan(const std::vector<Candidate>& candidates, std::size_t count) {
    Crowds crowds;
    std::vector<int> left(candidates.size()), taken;
    std::iota(left.begin(), left.end(), 0);
    while (taken.size() < count && !left.empty()) {
        const auto best =
            std::ranges::min_element(left, {}, [&](int index) { return crowds.Score(candidates[index]); });
        ++crowds.Taken.at(candidates[*best].Cell);
        taken.push_back(*best);
        left.erase(best);
    }
    return taken;
}

std::vector<int> TakenByHeap(std::vector<Candidate> candidates, std::size_t count) {
    Crowds crowds;
    std::vector<Candidate*> items;
    for (Candidate& candidate : candidates)
        items.push_back(&candidate);
    std::vector<int> taken;
    TakeLeastFirst(
        items, count, [&](const Candidate* candidate) { return crowds.Score(*candidate); },
        [&](Candidate* candidate) {
            ++crowds.Taken.at(candidate->Cell);
            taken.push_back(static_cast<int>(candidate - candidates.data()));
        });
    return taken;
}

/// Promises a whole number of crowd steps apart tie exactly with those that a crowd has worsened, so the order of
/// equals is tried as well as the order of the rest.
std::vector<Candidate> Drawn(int count, int cells, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<Candidate> candidates;
    for (int index = 0; index < count; ++index) {
        const float steps = static_cast<float>(random() % 4);
        candidates.push_back({static_cast<float>(random() % 3) + 0.12f * steps, static_cast<int>(random() % cells)});
    }
    return candidates;
}

TEST(LeastFirst, TakesInTheOrderOfAScanOfAllThatAreLeft) {
    struct Case {
        const char* Name;
        std::vector<Candidate> Candidates;
        std::size_t Count;
    };
    const std::vector<Case> cases{
        {"all equal, in one cell", std::vector<Candidate>(30, {1, 0}), 30},
        {"a crowded cell gives way to the next best", {{0, 0}, {0, 0}, {0, 0}, {0.2f, 1}, {0.3f, 2}, {0.1f, 0}}, 6},
        {"fewer wanted than there are", Drawn(200, 3, 1), 50},
        {"more wanted than there are", Drawn(60, 5, 2), 100},
        {"many ties over many cells", Drawn(2000, 16, 3), 1500},
        {"none", {}, 10},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        EXPECT_EQ(TakenByHeap(each.Candidates, each.Count), TakenByScan(each.Candidates, each.Count));
    }
}

} // namespace
} // namespace pw::holes

/*
 * Feeds the summary with random results. Once the ready state is active it presents a finished
 * match of eight birds, and `Present` can be invoked from QML for other cases.
 */
#include "Scripts/UI/MatchSummary/MatchSummaryTestScene.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/Random.h"

namespace pw {

PW_QML_TYPE(MatchSummaryTestScene)

SkimmoMatchResult MatchSummaryMockDataGenerator::CreateMockData(int numPlayers, int numRounds) {
    SkimmoMatchResult match{.GameType = SkimmoGameType::Race};
    std::vector<int> totals(numPlayers);
    for (int number = 1; number <= numRounds; ++number) {
        RoundResult& round = match.RoundResults[number];
        round.Round = number;
        for (ObjectId id = 0; id < totals.size(); ++id) {
            const int score = Random::Range(0, numPlayers);
            // The sum runs on through the rounds: scores of 3 and then 5 give totals of 3 and 8.
            totals[id] += score;
            round.BirdResults[id] = {
                .NetworkId = id, .FlapCount = Random::Range(1, 30), .RoundScore = score, .TotalScore = totals[id]};
        }
    }
    return match;
}

void MatchSummaryTestScene::Present(int numPlayers, bool isGameOver) {
    // Comes first, because `OnMatchResultsChanged` starts the summary from this flag, and without
    // game rules it leaves the flag as it is.
    _summary->SetGameOver(isGameOver);
    // Even the shorter match has two rounds, so there is an earlier standing for the podiums to
    // move from.
    _summary->OnMatchResultsChanged(MatchSummaryMockDataGenerator::CreateMockData(numPlayers, isGameOver ? 4 : 2));
}

Routine MatchSummaryTestScene::PresentWhenReady() {
    do
        co_await NextFrame();
    while (!_readyState->IsStateActive);
    Present(8, true);
}

} // namespace pw

#include "moc_MatchSummaryTestScene.cpp"

#pragma once

#include "Scripts/Framework/StateMachine/FSM_State.h"
#include "Scripts/UI/MatchSummary/MatchSummaryUi.h"

namespace pw {

namespace MatchSummaryMockDataGenerator {

/// A race of the birds 0 to `numPlayers` - 1 over the rounds 1 to `numRounds`, with random scores and flaps.
SkimmoMatchResult CreateMockData(int numPlayers, int numRounds);

} // namespace MatchSummaryMockDataGenerator

/// For development: plays the summary on made-up results.
class MatchSummaryTestScene : public Component {
    Q_OBJECT
    /// The state that the app enters once it is initialised.
    Q_PROPERTY(pw::FSM_State* readyState MEMBER _readyState REQUIRED)
    Q_PROPERTY(pw::MatchSummaryUi* summary MEMBER _summary REQUIRED)

public:
    Q_INVOKABLE void Present(int numPlayers, bool isGameOver);

protected:
    void OnStarted() override { PresentWhenReady(); }

private:
    Routine PresentWhenReady();

    Ref<FSM_State> _readyState;
    Ref<MatchSummaryUi> _summary;
};

} // namespace pw
